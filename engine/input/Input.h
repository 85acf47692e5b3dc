#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string_view>

namespace engine {

// The game's view of keys, mouse, touches and the named axes of the running engine, as of this frame's input
// step (before Update). "Down" and "up" are true only in the frame the change happened. Positions are screen
// pixels from the bottom-left corner.
//
// Reading an axis or button name that the axis table does not have logs one error and reads as 0 / false.
class Input final {
public:
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    // 0 left, 1 right, 2 middle.
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static Vector3 mousePosition();
    [[nodiscard]] static Vector2 mouseScrollDelta();
    [[nodiscard]] static bool mousePresent() { return true; }
    // Any key or mouse button held, or gone down this frame.
    [[nodiscard]] static bool anyKey();
    [[nodiscard]] static bool anyKeyDown();

    // Smoothed value in -1..1 for button axes; movement and sticks as read.
    [[nodiscard]] static float GetAxis(std::string_view name);
    // -1, 0 or 1 for button axes, without smoothing.
    [[nodiscard]] static float GetAxisRaw(std::string_view name);
    [[nodiscard]] static bool GetButton(std::string_view name);
    [[nodiscard]] static bool GetButtonDown(std::string_view name);
    [[nodiscard]] static bool GetButtonUp(std::string_view name);
    static void ResetInputAxes();

    [[nodiscard]] static int touchCount();
    // A default touch (with a contract error) for an index outside 0..touchCount-1.
    [[nodiscard]] static Touch GetTouch(int index);
};

}  // namespace engine
