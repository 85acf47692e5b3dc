#include "packages/minimap/MinimapTypes.h"

#include "engine/core/TypeTable.h"
#include "packages/minimap/bl_MiniMap.h"

void RegisterMinimapTypes(engine::TypeRegistry& registry) {
    registry.Add<bl_MiniMap>("bl_MiniMap");
}
