#include "addon/abilities/qvLandingRoll.h"

#include "addon/core/ChainedAction.h"

using namespace engine;

void qvLandingRoll::StartAction() {
    if (isOnAction) {
        return;
    }
    isOnAction = true;
    CheckChainedAction();
}

void qvLandingRoll::CheckChainedAction() {
    ChainedAction::EndWallRun(*this);
}

void qvLandingRoll::Describe(TypeTable<qvLandingRoll>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvLandingRoll::isAvailable);
    table.Field("noDamageWhileAction", &qvLandingRoll::noDamageWhileAction);
    table.Field("noActiveRagdollWhileAction", &qvLandingRoll::noActiveRagdollWhileAction);
    table.Field("maxActionGroundDistance", &qvLandingRoll::maxActionGroundDistance);
    table.Operation("StartAction", &qvLandingRoll::StartAction);
    table.Operation("CheckChainedAction", &qvLandingRoll::CheckChainedAction);
}
