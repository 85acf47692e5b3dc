#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}

// Hides a parked bike once the player is further than distanceThreshold. Switched off, its own step no longer
// runs, so the bike stays hidden until something shows it again (the hub does before it places a bike).
class BikeManager final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> player;
    float distanceThreshold = 50.0f;  // meters

    static void Describe(engine::TypeTable<BikeManager>& table);

protected:
    void Start() override;
    void Update() override;
};
