#include "world/DolphinController.h"

#include "hero/TouchJoystick.h"
#include "world/SceneJoystick.h"

using namespace engine;

void DolphinController::Start() {
    joystick = TakeSceneJoystick();
}

void DolphinController::Describe(TypeTable<DolphinController>& table) {
    table.Field("joystick", &DolphinController::joystick);
}
