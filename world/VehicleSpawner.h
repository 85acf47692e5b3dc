#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Spawns the reward vehicles near the player. Lives on a scene object the hub points at; the hub sets the
// template and keeps `player` on whatever body the player controls.
//
// So far the fields the hub writes; the spawn-position search and the queue arrive with the spawner's work.
class VehicleSpawner final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> vehiclePrefab;  // the template to spawn next
    engine::Ref<engine::Transform> player;          // the body to spawn near

    // Creates vehiclePrefab at a clear position near the player.
    void SpawnVehicle();
    // Moves the vehiclePrefab object itself to a clear bike position near the player.
    void SpawnBike();

    static void Describe(engine::TypeTable<VehicleSpawner>& table);
};
