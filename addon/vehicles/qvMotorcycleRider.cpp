#include "addon/vehicles/qvMotorcycleRider.h"

#include "addon/abilities/ChainedAction.h"

using namespace engine;

void qvMotorcycleRider::ExitByForce(bool /*byDamage*/) {
    isOnAction = false;
}

void qvMotorcycleRider::CheckChainedAction() {
    ChainedAction::InterruptGrapplingHook(*this);
    if (allowFromWallRun) {
        ChainedAction::EndWallRun(*this);
    }
}

void qvMotorcycleRider::Describe(TypeTable<qvMotorcycleRider>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvMotorcycleRider::isAvailable);
    table.Field("allowFromWallRun", &qvMotorcycleRider::allowFromWallRun);
    table.Operation("ExitByForce", &qvMotorcycleRider::ExitByForce);
    table.Operation("CheckChainedAction", &qvMotorcycleRider::CheckChainedAction);
}
