#include "game/GameTypes.h"

#include "addon/abilities/AbilityTypes.h"
#include "addon/core/AddonCoreTypes.h"
#include "addon/vehicles/VehicleTypes.h"
#include "engine/core/TypeInfo.h"
#include "frontend/FrontendTypes.h"
#include "gameplay/GameplayTypes.h"
#include "hero/HeroTypes.h"
#include "packages/car/CarTypes.h"
#include "packages/minimap/MinimapTypes.h"
#include "packages/thirdperson/ThirdPersonTypes.h"
#include "packages/traffic/TrafficTypes.h"
#include "services/ServicesTypes.h"
#include "world/WorldTypes.h"

// Registers every game folder's component classes with the engine. The start-up code calls this once, after the
// engine's own types. Base classes first: the packages, the add-on core with the controller chain, the abilities
// and vehicles built on them, then the game's own folders that refer to all of these.
void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterMinimapTypes(registry);
    RegisterTrafficTypes(registry);
    RegisterCarTypes(registry);
    RegisterThirdPersonTypes(registry);
    RegisterAddonCoreTypes(registry);
    RegisterServicesTypes(registry);
    RegisterAbilityTypes(registry);
    RegisterAddonVehicleTypes(registry);
    RegisterHeroTypes(registry);
    RegisterWorldTypes(registry);
    RegisterGameplayTypes(registry);
    RegisterFrontendTypes(registry);
}
