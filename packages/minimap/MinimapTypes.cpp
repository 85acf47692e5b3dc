/*
 * Adds the map component and its item component to the type registry under their class names.
 */
#include "packages/minimap/MinimapTypes.h"

#include "engine/core/TypeTable.h"
#include "packages/minimap/bl_MiniMap.h"
#include "packages/minimap/bl_MiniMapItem.h"

void RegisterMinimapTypes(engine::TypeRegistry& registry) {
    registry.Add<bl_MiniMap>("bl_MiniMap");
    registry.Add<bl_MiniMapItem>("bl_MiniMapItem");
}
