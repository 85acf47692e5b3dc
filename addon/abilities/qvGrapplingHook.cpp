#include "addon/abilities/qvGrapplingHook.h"

#include "addon/core/ChainedAction.h"

using namespace engine;

void qvGrapplingHook::Interrupt() {
    isOnAction = false;
    isOnMoveAction = false;
}

void qvGrapplingHook::CheckChainedAction() {
    if (allowFromWallRun) {
        ChainedAction::EndWallRun(*this);
    }
}

void qvGrapplingHook::Describe(TypeTable<qvGrapplingHook>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvGrapplingHook::isAvailable);
    table.Field("allowFromWallRun", &qvGrapplingHook::allowFromWallRun);
    table.Field("noDamageOnAction", &qvGrapplingHook::noDamageOnAction);
    table.Field("noActiveRagdollWhileAction", &qvGrapplingHook::noActiveRagdollWhileAction);
    table.Operation("Interrupt", &qvGrapplingHook::Interrupt);
    table.Operation("CheckChainedAction", &qvGrapplingHook::CheckChainedAction);
}
