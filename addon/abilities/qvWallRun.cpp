#include "addon/abilities/qvWallRun.h"

using namespace engine;

bool qvWallRun::JumpInput() {
    return false;
}

bool qvWallRun::WallRunStartCondition() const {
    return false;
}

void qvWallRun::ExitActionState(bool /*triggeredByJoystick*/) {
    isOnAction = false;
}

void qvWallRun::Describe(TypeTable<qvWallRun>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvWallRun::isAvailable);
    table.Operation("ExitActionState", &qvWallRun::ExitActionState);
}
