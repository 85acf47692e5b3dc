#include "addon/abilities/qvWallRun.h"

#include "addon/core/ChainedAction.h"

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

void qvWallRun::CheckChainedAction() {
    if (allowFromGrapplingHook) {
        ChainedAction::InterruptGrapplingHook(*this);
    }
    if (allowFromGrapplingRope) {
        ChainedAction::InterruptGrapplingRope(*this);
    }
}

void qvWallRun::Describe(TypeTable<qvWallRun>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvWallRun::isAvailable);
    table.Field("allowFromGrapplingRope", &qvWallRun::allowFromGrapplingRope);
    table.Field("allowFromGrapplingHook", &qvWallRun::allowFromGrapplingHook);
    table.Operation("ExitActionState", &qvWallRun::ExitActionState);
    table.Operation("CheckChainedAction", &qvWallRun::CheckChainedAction);
}
