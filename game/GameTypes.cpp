#include "game/GameTypes.h"

#include "addon/core/AddonCoreTypes.h"
#include "engine/core/TypeInfo.h"
#include "gameplay/GameplayTypes.h"
#include "hero/HeroTypes.h"
#include "packages/car/CarTypes.h"
#include "packages/minimap/MinimapTypes.h"
#include "packages/traffic/TrafficTypes.h"
#include "services/ServicesTypes.h"
#include "world/WorldTypes.h"

// Registers every game folder's component classes with the engine. The start-up code calls this once, after the
// engine's own types. Packages first: the game's classes refer to theirs.
void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterMinimapTypes(registry);
    RegisterTrafficTypes(registry);
    RegisterCarTypes(registry);
    RegisterAddonCoreTypes(registry);
    RegisterServicesTypes(registry);
    RegisterHeroTypes(registry);
    RegisterWorldTypes(registry);
    RegisterGameplayTypes(registry);
}
