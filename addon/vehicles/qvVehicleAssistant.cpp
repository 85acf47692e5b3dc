#include "addon/vehicles/qvVehicleAssistant.h"

using namespace engine;

void qvVehicleAssistant::Describe(TypeTable<qvVehicleAssistant>& table) {
    table.Base<qvHealthController>();
    table.Field("vehicleType", &qvVehicleAssistant::vehicleType);
}
