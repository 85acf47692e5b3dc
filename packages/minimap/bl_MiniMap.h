#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class bl_MiniMapItem;

// The minimap: a top view centred on its target, drawn as icons on a UI panel. Lives on the minimap object of the
// gameplay scene; the hub and the car entry point it at whatever the player controls. Items register themselves
// with the first minimap in the scene; each late step puts their icons where they stand relative to the target,
// held at the panel's edge when they are further away than the panel shows.
class bl_MiniMap final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::RectTransform> MapPanel;  // where the icons go; its size is the map's size in pixels
    float WorldSize = 200.0f;                     // meters across the panel

    void SetTarget(engine::Ref<engine::Transform> target);
    // Items call these on enable and disable.
    void AddItem(engine::Ref<bl_MiniMapItem> item);
    void RemoveItem(engine::Ref<bl_MiniMapItem> item);

    // Where `world` shows on the panel, in pixels from its centre; north (world +z) is up. Zero without a target.
    [[nodiscard]] engine::Vector2 GetMapPosition(engine::Vector3 world) const;
    [[nodiscard]] const std::vector<engine::Ref<bl_MiniMapItem>>& GetItems() const { return items_; }

    static void Describe(engine::TypeTable<bl_MiniMap>& table);

protected:
    void LateUpdate() override;

private:
    std::vector<engine::Ref<bl_MiniMapItem>> items_;
};
