/*
 * Forwards device input from the window or tests to the InputSystem of the running engine. Key,
 * mouse, stick and touch calls add entries to its queue, which the next input step applies, while
 * the named-axis calls write or remove an override directly. Mouse buttons travel as key codes, so
 * they share the key path after a range check.
 */
#include "engine/input/InputDriver.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Relies on the mouse key codes being consecutive: button 2 becomes the code two after Mouse0.
// Callers check the 0..6 range first.
KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

void InputDriver::PressKey(KeyCode key) {
    InputSystem::Get().QueueKey(key, true);
}

void InputDriver::ReleaseKey(KeyCode key) {
    InputSystem::Get().QueueKey(key, false);
}

void InputDriver::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void InputDriver::PressMouseButton(int button) {
    if (!Check(button >= 0 && button <= 6, "InputDriver.PressMouseButton: buttons are 0..6")) {
        return;
    }
    PressKey(MouseKey(button));
}

void InputDriver::ReleaseMouseButton(int button) {
    if (!Check(button >= 0 && button <= 6, "InputDriver.ReleaseMouseButton: buttons are 0..6")) {
        return;
    }
    ReleaseKey(MouseKey(button));
}

void InputDriver::SetMousePosition(Vector2 position) {
    InputSystem::Get().QueueMousePosition(position);
}

void InputDriver::MoveMouse(Vector2 delta) {
    InputSystem::Get().QueueMouseMove(delta);
}

void InputDriver::ScrollMouse(Vector2 delta) {
    InputSystem::Get().QueueScroll(delta);
}

void InputDriver::SetJoystickAxis(int axis, float value) {
    InputSystem::Get().QueueJoystickAxis(axis, value);
}

void InputDriver::BeginTouch(int fingerId, Vector2 position) {
    InputSystem::Get().QueueTouch(fingerId, position, TouchPhase::Began);
}

void InputDriver::MoveTouch(int fingerId, Vector2 position) {
    InputSystem::Get().QueueTouch(fingerId, position, TouchPhase::Moved);
}

// The empty position is only a filler, since ApplyTouch does not read it for a lift or a cancel;
// the touch keeps its last position.
void InputDriver::EndTouch(int fingerId) {
    InputSystem::Get().QueueTouch(fingerId, {}, TouchPhase::Ended);
}

void InputDriver::CancelTouch(int fingerId) {
    InputSystem::Get().QueueTouch(fingerId, {}, TouchPhase::Canceled);
}

void InputDriver::SetAxis(std::string name, float value) {
    InputSystem::Get().SetAxisOverride(std::move(name), value);
}

void InputDriver::ClearAxis(std::string_view name) {
    InputSystem::Get().ClearAxisOverride(name);
}

}  // namespace engine
