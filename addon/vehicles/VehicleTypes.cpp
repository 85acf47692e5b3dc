#include "addon/vehicles/VehicleTypes.h"

#include "addon/vehicles/qvVWDeadExplosion.h"
#include "engine/core/TypeInfo.h"

void RegisterAddonVehicleTypes(engine::TypeRegistry& registry) {
    registry.Add<qvVWDeadExplosion>("qvVWDeadExplosion");
}
