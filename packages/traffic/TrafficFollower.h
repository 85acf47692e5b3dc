#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}

// The traffic system's anchor: traffic is kept alive around `player`. Lives on the traffic manager object of the
// gameplay scene; the hub and the car entry keep `player` on whatever the player controls.
class TrafficFollower final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> player;

    static void Describe(engine::TypeTable<TrafficFollower>& table);
};
