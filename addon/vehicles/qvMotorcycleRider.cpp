#include "addon/vehicles/qvMotorcycleRider.h"

#include "addon/abilities/ChainedAction.h"

using namespace engine;

void qvMotorcycleRider::ExitByForce(bool byDamage) {
    ExitEntry(byDamage);
    ExitActionState(byDamage);
}

void qvMotorcycleRider::ExitEntry(bool byRagdoll) {
    if (riderState == MotorcycleRidingState::None || riderState == MotorcycleRidingState::GetOff) {
        return;
    }
    riderState = byRagdoll ? MotorcycleRidingState::None : MotorcycleRidingState::GetOff;
}

void qvMotorcycleRider::ExitActionState(bool /*byRagdoll*/) {
    if (!isOnAction) {
        return;
    }
    isOnAction = false;
    riderState = MotorcycleRidingState::None;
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
    table.Operation("ExitEntry", &qvMotorcycleRider::ExitEntry);
    table.Operation("ExitActionState", &qvMotorcycleRider::ExitActionState);
    table.Operation("CheckChainedAction", &qvMotorcycleRider::CheckChainedAction);
}
