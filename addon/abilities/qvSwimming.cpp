#include "addon/abilities/qvSwimming.h"

#include "addon/core/ChainedAction.h"

#include "engine/core/Debug.h"

using namespace engine;

void qvSwimming::ExitWater() {
    Debug::Log("ExitWater()");
    isOnAction = false;
    SwimMode = SwimModeAnimatorState::None;
}

void qvSwimming::CheckChainedAction() {
    ChainedAction::EndWallRun(*this);
    if (allowFromGrapplingHook) {
        ChainedAction::InterruptGrapplingHook(*this);
    }
    if (allowFromGrapplingRope) {
        ChainedAction::InterruptGrapplingRope(*this);
    }
    ChainedAction::EndSoftFlying(*this);
}

void qvSwimming::Describe(TypeTable<qvSwimming>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvSwimming::isAvailable);
    table.Field("allowFromGrapplingRope", &qvSwimming::allowFromGrapplingRope);
    table.Field("allowFromGrapplingHook", &qvSwimming::allowFromGrapplingHook);
    table.Operation("ExitWater", &qvSwimming::ExitWater);
    table.Operation("CheckChainedAction", &qvSwimming::CheckChainedAction);
}
