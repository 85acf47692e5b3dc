#include "addon/vehicles/qvVehicleRider.h"

#include "addon/vehicles/qvVehicleAssistant.h"

using namespace engine;

void qvVehicleRider::Interrupt() {
    isOnAction = false;
    vehicleAssistant.Reset();
}

void qvVehicleRider::Describe(TypeTable<qvVehicleRider>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvVehicleRider::isAvailable);
    table.Field("vehicleAssistant", &qvVehicleRider::vehicleAssistant);
    table.Operation("Interrupt", &qvVehicleRider::Interrupt);
}
