#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <string>
#include <string_view>

namespace engine {

class VirtualAxis;
class VirtualButton;

// The virtual-input layer shared by on-screen controls and code: named axes that a joystick writes and named
// buttons that on-screen buttons press, read the way real axes and buttons are.
//
// Reading a name that no virtual axis or button has reads the real axis or button of that name (Input),
// silently, and 0 / false when the axis table has no such name either. Setting a virtual button or axis that
// is not registered registers it first. The layer lives as long as the engine, across scene loads.
class CrossPlatformInputManager final {
public:
    // Registering a name that is already registered logs an error and returns an empty Ref.
    static Ref<VirtualAxis> RegisterVirtualAxis(std::string name);
    static Ref<VirtualButton> RegisterVirtualButton(std::string name);
    // Refs to an unregistered axis or button read empty from then on.
    static void UnRegisterVirtualAxis(std::string_view name);
    static void UnRegisterVirtualButton(std::string_view name);
    [[nodiscard]] static bool AxisExists(std::string_view name);
    [[nodiscard]] static bool ButtonExists(std::string_view name);
    // The registered axis, or an empty Ref.
    [[nodiscard]] static Ref<VirtualAxis> VirtualAxisReference(std::string_view name);

    [[nodiscard]] static float GetAxis(std::string_view name);
    [[nodiscard]] static float GetAxisRaw(std::string_view name);
    [[nodiscard]] static bool GetButton(std::string_view name);
    [[nodiscard]] static bool GetButtonDown(std::string_view name);
    [[nodiscard]] static bool GetButtonUp(std::string_view name);

    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name);
    static void SetAxisPositive(std::string_view name);
    static void SetAxisNegative(std::string_view name);
    static void SetAxisZero(std::string_view name);
    static void SetAxis(std::string_view name, float value);

    [[nodiscard]] static Vector3 mousePosition();
};

}  // namespace engine
