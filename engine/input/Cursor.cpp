#include "engine/input/Cursor.h"

#include "engine/input/InputSystem.h"

namespace engine {

bool Cursor::visible() {
    return InputSystem::Get().IsCursorVisible();
}

void Cursor::SetVisible(bool visible) {
    InputSystem::Get().SetCursorVisible(visible);
}

CursorLockMode Cursor::lockState() {
    return InputSystem::Get().GetCursorLockMode();
}

void Cursor::SetLockState(CursorLockMode mode) {
    InputSystem::Get().SetCursorLockMode(mode);
}

}  // namespace engine
