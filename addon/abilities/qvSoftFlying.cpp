#include "addon/abilities/qvSoftFlying.h"

#include "addon/core/ChainedAction.h"

using namespace engine;

void qvSoftFlying::ExitActionState() {
    isOnAction = false;
}

void qvSoftFlying::CheckChainedAction() {
    if (allowFromWallRun) {
        ChainedAction::EndWallRun(*this);
    }
}

void qvSoftFlying::Describe(TypeTable<qvSoftFlying>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvSoftFlying::isAvailable);
    table.Field("allowFromWallRun", &qvSoftFlying::allowFromWallRun);
    table.Operation("ExitActionState", &qvSoftFlying::ExitActionState);
    table.Operation("CheckChainedAction", &qvSoftFlying::CheckChainedAction);
}
