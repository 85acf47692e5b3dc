#include "packages/minimap/bl_MiniMap.h"

#include "engine/core/Transform.h"

using namespace engine;

void bl_MiniMap::SetTarget(Ref<Transform> target) {
    Target = target;
}

void bl_MiniMap::Describe(TypeTable<bl_MiniMap>& table) {
    table.Field("Target", &bl_MiniMap::Target);
    table.Operation("SetTarget", &bl_MiniMap::SetTarget);
}
