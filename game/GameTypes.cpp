#include "game/GameTypes.h"

#include "addon/abilities/AbilityTypes.h"
#include "addon/core/AddonCoreTypes.h"
#include "addon/vehicles/VehicleTypes.h"
#include "engine/core/TypeInfo.h"
#include "packages/thirdperson/ThirdPersonTypes.h"
#include "services/ServicesTypes.h"

// Registers every game folder's component classes with the engine. The start-up code calls this once, after the
// engine's own types. Base classes first: the add-on core, the controller chain, then the abilities and vehicles built on them.
void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterAddonCoreTypes(registry);
    RegisterServicesTypes(registry);
    RegisterThirdPersonTypes(registry);
    RegisterAbilityTypes(registry);
    RegisterAddonVehicleTypes(registry);
}
