#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}

// The minimap: a top view centred on its target. Lives on the minimap object of the gameplay scene; the hub and
// the car entry point it at whatever the player controls. Headless, it only keeps the target.
class bl_MiniMap final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;

    void SetTarget(engine::Ref<engine::Transform> target);

    static void Describe(engine::TypeTable<bl_MiniMap>& table);
};
