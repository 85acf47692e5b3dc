#include "world/RobotController.h"

#include "engine/core/GameObject.h"
#include "hero/TouchJoystick.h"

using namespace engine;

void RobotController::Describe(TypeTable<RobotController>& table) {
    table.Field("robot", &RobotController::robot);
    table.Field("guns", &RobotController::guns);
    table.Field("joystick", &RobotController::joystick);
}
