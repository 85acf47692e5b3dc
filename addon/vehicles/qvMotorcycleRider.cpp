#include "addon/vehicles/qvMotorcycleRider.h"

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

void qvMotorcycleRider::Describe(TypeTable<qvMotorcycleRider>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvMotorcycleRider::isAvailable);
    table.Operation("ExitByForce", &qvMotorcycleRider::ExitByForce);
    table.Operation("ExitEntry", &qvMotorcycleRider::ExitEntry);
    table.Operation("ExitActionState", &qvMotorcycleRider::ExitActionState);
}
