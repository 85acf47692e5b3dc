#include "addon/vehicles/qvMotorcycleRider.h"

using namespace engine;

void qvMotorcycleRider::ExitByForce(bool /*byDamage*/) {
    isOnAction = false;
}

void qvMotorcycleRider::Describe(TypeTable<qvMotorcycleRider>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvMotorcycleRider::isAvailable);
    table.Operation("ExitByForce", &qvMotorcycleRider::ExitByForce);
}
