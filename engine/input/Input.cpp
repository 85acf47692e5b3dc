#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool IsMouseButton(int button) {
    return button >= 0 && button <= 6;
}

template <typename T>
T ValueOrReport(std::optional<T> value, std::string_view kind, std::string_view name) {
    if (!value) {
        InputSystem::Get().ReportMissingName(kind, name);
    }
    return value.value_or(T{});
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return InputSystem::Get().GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::Get().GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::Get().GetKeyUp(key);
}

bool Input::GetMouseButton(int button) {
    return IsMouseButton(button) && GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button) {
    return IsMouseButton(button) && GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    return IsMouseButton(button) && GetKeyUp(MouseKey(button));
}

Vector3 Input::mousePosition() {
    Vector2 position = InputSystem::Get().GetMousePosition();
    return {position.x, position.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() {
    return InputSystem::Get().GetMouseScrollDelta();
}

bool Input::anyKey() {
    return InputSystem::Get().IsAnyKeyHeld();
}

bool Input::anyKeyDown() {
    return InputSystem::Get().IsAnyKeyDown();
}

float Input::GetAxis(std::string_view name) {
    return ValueOrReport(InputSystem::Get().TryGetAxis(name), "axis", name);
}

float Input::GetAxisRaw(std::string_view name) {
    return ValueOrReport(InputSystem::Get().TryGetAxisRaw(name), "axis", name);
}

bool Input::GetButton(std::string_view name) {
    return ValueOrReport(InputSystem::Get().TryGetButton(name), "button", name);
}

bool Input::GetButtonDown(std::string_view name) {
    return ValueOrReport(InputSystem::Get().TryGetButtonDown(name), "button", name);
}

bool Input::GetButtonUp(std::string_view name) {
    return ValueOrReport(InputSystem::Get().TryGetButtonUp(name), "button", name);
}

void Input::ResetInputAxes() {
    InputSystem::Get().ResetAxes();
}

int Input::touchCount() {
    return static_cast<int>(InputSystem::Get().GetTouches().size());
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = InputSystem::Get().GetTouches();
    if (!Check(index >= 0 && index < static_cast<int>(touches.size()), "Input.GetTouch: index outside touchCount")) {
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

}  // namespace engine
