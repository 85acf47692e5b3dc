/*
 * Keeps a list of item references and, on every LateUpdate, passes itself to the items that still
 * resolve, which call back into GetMapPosition to learn where their icon goes. That projection
 * takes the ground-plane offset from Target, scales it from WorldSize to the panel's size and
 * clamps it to the edges.
 */
#include "packages/minimap/bl_MiniMap.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "packages/minimap/bl_MiniMapItem.h"

#include <algorithm>

using namespace engine;

void bl_MiniMap::SetTarget(Ref<Transform> target) {
    Target = target;
}

void bl_MiniMap::AddItem(Ref<bl_MiniMapItem> item) {
    if (!item.IsValid() || std::find(items_.begin(), items_.end(), item) != items_.end()) {
        return;
    }
    items_.push_back(item);
}

void bl_MiniMap::RemoveItem(Ref<bl_MiniMapItem> item) {
    std::erase(items_, item);
}

Vector2 bl_MiniMap::GetMapPosition(Vector3 world) const {
    const Transform* target = Target.Resolve();
    const RectTransform* panel = MapPanel.Resolve();
    if (target == nullptr || WorldSize <= 0.0f) {
        return Vector2{};
    }
    // Without a panel the scale falls back to one pixel per meter.
    const Vector2 size = panel != nullptr ? panel->GetSizeDelta() : Vector2{WorldSize, WorldSize};
    const Vector3 offset = world - target->GetPosition();
    const Vector2 position{offset.x / WorldSize * size.x, offset.z / WorldSize * size.y};
    // With WorldSize 200 and a panel 100 wide, an offset of 50 m gives 25 pixels, while 150 m
    // gives 75 and is held at 50.
    return Vector2{Mathf::Clamp(position.x, -size.x * 0.5f, size.x * 0.5f),
                   Mathf::Clamp(position.y, -size.y * 0.5f, size.y * 0.5f)};
}

void bl_MiniMap::LateUpdate() {
    std::erase_if(items_, [](const Ref<bl_MiniMapItem>& item) { return !item.IsValid(); });
    for (const Ref<bl_MiniMapItem>& item : items_) {
        if (bl_MiniMapItem* resolved = item.Resolve()) {
            resolved->PlaceIcon(*this);
        }
    }
}

void bl_MiniMap::Describe(TypeTable<bl_MiniMap>& table) {
    table.Field("Target", &bl_MiniMap::Target);
    table.Field("MapPanel", &bl_MiniMap::MapPanel);
    table.Field("WorldSize", &bl_MiniMap::WorldSize);
    table.Operation("SetTarget", &bl_MiniMap::SetTarget);
}
