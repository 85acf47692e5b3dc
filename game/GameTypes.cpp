#include "game/GameTypes.h"

#include "addon/core/AddonCoreTypes.h"
#include "engine/core/TypeInfo.h"
#include "frontend/FrontendTypes.h"
#include "services/ServicesTypes.h"

// Registers every game folder's component classes with the engine. The start-up code calls this once, after the
// engine's own types.
void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterAddonCoreTypes(registry);
    RegisterServicesTypes(registry);
    RegisterFrontendTypes(registry);
}
