#include "addon/vehicles/VehicleTypes.h"

#include "addon/vehicles/qvMotorcycleRider.h"
#include "addon/vehicles/qvVWDeadExplosion.h"
#include "addon/vehicles/qvVWLauncher.h"
#include "addon/vehicles/qvVehicleAssistant.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/TypeInfo.h"

void RegisterAddonVehicleTypes(engine::TypeRegistry& registry) {
    registry.Add<qvVehicleAssistant>("qvVehicleAssistant");
    registry.Add<qvVehicleRider>("qvVehicleRider");
    registry.Add<qvMotorcycleRider>("qvMotorcycleRider");
    registry.Add<qvVWDeadExplosion>("qvVWDeadExplosion");
    registry.Add<qvVWLauncher>("qvVWLauncher");
}
