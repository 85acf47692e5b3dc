/*
 * Hands out the shared stick, treating one that was destroyed like one never set.
 */
#include "world/SceneJoystick.h"

#include "engine/core/Debug.h"
#include "hero/TouchJoystick.h"

using namespace engine;

Ref<TouchJoystick> TakeSceneJoystick() {
    if (TouchJoystick::Instance.Resolve() == nullptr) {
        Debug::LogError("Joystick instance is not found.");
        return {};
    }
    return TouchJoystick::Instance;
}
