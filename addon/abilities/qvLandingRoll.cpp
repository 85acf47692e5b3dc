#include "addon/abilities/qvLandingRoll.h"

using namespace engine;

void qvLandingRoll::StartAction() {
    isOnAction = true;
}

void qvLandingRoll::Describe(TypeTable<qvLandingRoll>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvLandingRoll::isAvailable);
    table.Field("noDamageWhileAction", &qvLandingRoll::noDamageWhileAction);
    table.Field("noActiveRagdollWhileAction", &qvLandingRoll::noActiveRagdollWhileAction);
    table.Field("maxActionGroundDistance", &qvLandingRoll::maxActionGroundDistance);
    table.Operation("StartAction", &qvLandingRoll::StartAction);
}
