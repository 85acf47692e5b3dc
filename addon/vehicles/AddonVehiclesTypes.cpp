/*
 * Adds qvVWDeadExplosion to the given registry, using its class name as the key.
 */
#include "addon/vehicles/AddonVehiclesTypes.h"

#include "addon/vehicles/qvVWDeadExplosion.h"
#include "engine/core/TypeTable.h"

void RegisterAddonVehiclesTypes(engine::TypeRegistry& registry) {
    registry.Add<qvVWDeadExplosion>("qvVWDeadExplosion");
}
