#include "engine/input/CrossPlatformInputManager.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualButton.h"

namespace engine {
namespace {

VirtualAxis& FindOrRegisterAxis(std::string_view name) {
    InputSystem& input = InputSystem::Get();
    Ref<VirtualAxis> axis = input.FindVirtualAxis(name);
    if (!axis) {
        axis = input.RegisterVirtualAxis(std::string(name));
    }
    return *axis;
}

VirtualButton& FindOrRegisterButton(std::string_view name) {
    InputSystem& input = InputSystem::Get();
    Ref<VirtualButton> button = input.FindVirtualButton(name);
    if (!button) {
        button = input.RegisterVirtualButton(std::string(name));
    }
    return *button;
}

// A registered virtual axis answers; otherwise the real axis of that name does, silently.
float ReadAxis(std::string_view name, float (VirtualAxis::*virtualRead)() const,
               std::optional<float> (InputSystem::*realRead)(std::string_view) const) {
    InputSystem& input = InputSystem::Get();
    if (VirtualAxis* axis = input.FindVirtualAxis(name).Resolve()) {
        return (axis->*virtualRead)();
    }
    return (input.*realRead)(name).value_or(0.0f);
}

bool ReadButton(std::string_view name, bool (VirtualButton::*virtualRead)() const,
                std::optional<bool> (InputSystem::*realRead)(std::string_view) const) {
    InputSystem& input = InputSystem::Get();
    if (VirtualButton* button = input.FindVirtualButton(name).Resolve()) {
        return (button->*virtualRead)();
    }
    return (input.*realRead)(name).value_or(false);
}

}  // namespace

Ref<VirtualAxis> CrossPlatformInputManager::RegisterVirtualAxis(std::string name) {
    return InputSystem::Get().RegisterVirtualAxis(std::move(name));
}

Ref<VirtualButton> CrossPlatformInputManager::RegisterVirtualButton(std::string name) {
    return InputSystem::Get().RegisterVirtualButton(std::move(name));
}

void CrossPlatformInputManager::UnRegisterVirtualAxis(std::string_view name) {
    InputSystem::Get().UnregisterVirtualAxis(name);
}

void CrossPlatformInputManager::UnRegisterVirtualButton(std::string_view name) {
    InputSystem::Get().UnregisterVirtualButton(name);
}

bool CrossPlatformInputManager::AxisExists(std::string_view name) {
    return InputSystem::Get().FindVirtualAxis(name).IsValid();
}

bool CrossPlatformInputManager::ButtonExists(std::string_view name) {
    return InputSystem::Get().FindVirtualButton(name).IsValid();
}

Ref<VirtualAxis> CrossPlatformInputManager::VirtualAxisReference(std::string_view name) {
    return InputSystem::Get().FindVirtualAxis(name);
}

float CrossPlatformInputManager::GetAxis(std::string_view name) {
    return ReadAxis(name, &VirtualAxis::GetValue, &InputSystem::TryGetAxis);
}

float CrossPlatformInputManager::GetAxisRaw(std::string_view name) {
    return ReadAxis(name, &VirtualAxis::GetValueRaw, &InputSystem::TryGetAxisRaw);
}

bool CrossPlatformInputManager::GetButton(std::string_view name) {
    return ReadButton(name, &VirtualButton::GetButton, &InputSystem::TryGetButton);
}

bool CrossPlatformInputManager::GetButtonDown(std::string_view name) {
    return ReadButton(name, &VirtualButton::GetButtonDown, &InputSystem::TryGetButtonDown);
}

bool CrossPlatformInputManager::GetButtonUp(std::string_view name) {
    return ReadButton(name, &VirtualButton::GetButtonUp, &InputSystem::TryGetButtonUp);
}

void CrossPlatformInputManager::SetButtonDown(std::string_view name) {
    FindOrRegisterButton(name).Pressed();
}

void CrossPlatformInputManager::SetButtonUp(std::string_view name) {
    FindOrRegisterButton(name).Released();
}

void CrossPlatformInputManager::SetAxisPositive(std::string_view name) {
    FindOrRegisterAxis(name).Update(1.0f);
}

void CrossPlatformInputManager::SetAxisNegative(std::string_view name) {
    FindOrRegisterAxis(name).Update(-1.0f);
}

void CrossPlatformInputManager::SetAxisZero(std::string_view name) {
    FindOrRegisterAxis(name).Update(0.0f);
}

void CrossPlatformInputManager::SetAxis(std::string_view name, float value) {
    FindOrRegisterAxis(name).Update(value);
}

Vector3 CrossPlatformInputManager::mousePosition() {
    return Input::mousePosition();
}

}  // namespace engine
