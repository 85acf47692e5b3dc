#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputAxisTable.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class VirtualAxis;
class VirtualButton;

// Keys, mouse, touches, the named axes and the virtual-input layer of the running engine. Device changes fed by
// the driver (InputDriver) wait in a queue and are applied in the input step, before Update, so every script
// reads the same keys, edges and axis values for the whole frame. Made by the first use of Input,
// InputDriver or CrossPlatformInputManager; the axis table comes from settings/input.json then.
class InputSystem final : public EngineSystem {
public:
    static constexpr int kJoystickAxisCount = 28;

    InputSystem();
    ~InputSystem() override;

    // The running engine's input, added to it on first use.
    [[nodiscard]] static InputSystem& Get();

    [[nodiscard]] int GetPriority() const override { return -200; }
    void OnInput() override;

    // Keys and mouse buttons as of this frame's input step.
    [[nodiscard]] bool GetKey(KeyCode key) const;
    [[nodiscard]] bool GetKeyDown(KeyCode key) const;
    [[nodiscard]] bool GetKeyUp(KeyCode key) const;
    [[nodiscard]] bool IsAnyKeyHeld() const;
    [[nodiscard]] bool IsAnyKeyDown() const;
    [[nodiscard]] Vector2 GetMousePosition() const { return mousePosition_; }
    [[nodiscard]] Vector2 GetMouseDelta() const { return mouseDelta_; }
    [[nodiscard]] Vector2 GetMouseScrollDelta() const { return scrollDelta_; }
    [[nodiscard]] const std::vector<Touch>& GetTouches() const { return touches_; }

    // Named axes and buttons. Nothing for a name the table does not have; these log nothing.
    [[nodiscard]] std::optional<float> TryGetAxis(std::string_view name) const;
    [[nodiscard]] std::optional<float> TryGetAxisRaw(std::string_view name) const;
    [[nodiscard]] std::optional<bool> TryGetButton(std::string_view name) const;
    [[nodiscard]] std::optional<bool> TryGetButtonDown(std::string_view name) const;
    [[nodiscard]] std::optional<bool> TryGetButtonUp(std::string_view name) const;
    // Logs an error the first time a missing axis or button name is read, not on every frame after.
    void ReportMissingName(std::string_view kind, std::string_view name);
    // Puts every axis back to 0 until its buttons are pressed again.
    void ResetAxes();

    [[nodiscard]] const InputAxisTable& GetAxisTable() const { return table_; }
    void SetAxisTable(InputAxisTable table);

    // Device changes, applied in order at the next input step.
    void QueueKey(KeyCode key, bool down);
    void QueueMousePosition(Vector2 position);
    void QueueMouseMove(Vector2 delta);
    void QueueScroll(Vector2 delta);
    void QueueJoystickAxis(int axis, float value);
    void QueueTouch(int fingerId, Vector2 position, TouchPhase phase);
    // Holds a named axis at a value (raw and smoothed) until cleared, whatever its buttons say.
    void SetAxisOverride(std::string name, float value);
    void ClearAxisOverride(std::string_view name);

    // The virtual-input layer. Registering a name twice logs an error and returns an empty Ref.
    Ref<VirtualAxis> RegisterVirtualAxis(std::string name);
    Ref<VirtualButton> RegisterVirtualButton(std::string name);
    void UnregisterVirtualAxis(std::string_view name);
    void UnregisterVirtualButton(std::string_view name);
    [[nodiscard]] Ref<VirtualAxis> FindVirtualAxis(std::string_view name) const;
    [[nodiscard]] Ref<VirtualButton> FindVirtualButton(std::string_view name) const;

    // Cursor state for the window.
    [[nodiscard]] bool IsCursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
    [[nodiscard]] CursorLockMode GetCursorLockMode() const { return cursorLock_; }
    void SetCursorLockMode(CursorLockMode mode) { cursorLock_ = mode; }

private:
    struct KeyState {
        bool held = false;
        int downFrame = -1;
        int upFrame = -1;
    };
    struct AxisState {
        float value = 0.0f;  // smoothed, before invert and dead zone
        float raw = 0.0f;
    };
    struct QueuedChange;

    [[nodiscard]] const KeyState* FindKey(KeyCode key) const;
    void ApplyKey(KeyCode key, bool down, int frame);
    void ApplyTouch(const QueuedChange& change, float deltaTime);
    void AgeTouches();
    void UpdateAxes(float deltaTime);
    void UpdateButtonAxis(const InputAxisSettings& axis, AxisState& state, float deltaTime) const;
    [[nodiscard]] float ReadMovement(int axisIndex) const;
    [[nodiscard]] float Output(const InputAxisSettings& axis, float value) const;
    [[nodiscard]] std::optional<float> TryGetAxisReading(std::string_view name, float AxisState::*reading) const;
    [[nodiscard]] std::optional<bool> TryGetButtonEdge(std::string_view name,
                                                       const std::function<bool(KeyCode)>& test) const;

    // Axis names resolved once per table: the indices of the axes of each name, in table order.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    [[nodiscard]] const std::vector<std::size_t>* FindAxesNamed(std::string_view name) const;

    InputAxisTable table_;
    std::vector<AxisState> axisStates_;  // parallel to table_.GetAxes()
    std::unordered_map<std::string, std::vector<std::size_t>, NameHash, std::equal_to<>> axesByName_;
    std::map<std::string, float, std::less<>> axisOverrides_;
    std::array<KeyState, kKeyCodeLimit> keys_{};
    std::array<float, kJoystickAxisCount> joystickAxes_{};
    std::vector<QueuedChange> queue_;
    std::vector<Touch> touches_;
    std::vector<int> endingTouches_;  // fingers lifted in the frame they touched down: they end a frame later
    Vector2 mousePosition_;
    Vector2 lastFrameMousePosition_;
    Vector2 mouseDelta_;
    Vector2 scrollDelta_;
    std::map<std::string, std::unique_ptr<VirtualAxis>, std::less<>> virtualAxes_;
    std::map<std::string, std::unique_ptr<VirtualButton>, std::less<>> virtualButtons_;
    std::set<std::string, std::less<>> reportedMissing_;
    bool cursorVisible_ = true;
    CursorLockMode cursorLock_ = CursorLockMode::None;
};

}  // namespace engine
