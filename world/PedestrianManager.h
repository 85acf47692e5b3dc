#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}

// Fills the streets around the player with pedestrians. One in the scene; the hub keeps `player` on whatever
// body the player controls.
//
// So far the followed transform; the pedestrians themselves arrive with the population work.
class PedestrianManager final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> player;

    static void Describe(engine::TypeTable<PedestrianManager>& table);
};
