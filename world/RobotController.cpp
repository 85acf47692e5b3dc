#include "world/RobotController.h"

#include "engine/core/GameObject.h"
#include "hero/TouchJoystick.h"
#include "world/SceneJoystick.h"

using namespace engine;

void RobotController::Start() {
    joystick = TakeSceneJoystick();
}

void RobotController::Describe(TypeTable<RobotController>& table) {
    table.Field("robot", &RobotController::robot);
    table.Field("guns", &RobotController::guns);
    table.Field("joystick", &RobotController::joystick);
}
