#include "addon/core/AddonCoreTypes.h"

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

void RegisterAddonCoreTypes(engine::TypeRegistry& registry) {
    registry.Add<qvBehaviour>("qvBehaviour");
}
