#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TrafficLane;

// The traffic system's anchor: traffic is kept alive around `player`. Lives on the traffic manager object of the
// gameplay scene; the hub and the car entry keep `player` on whatever the player controls.
//
// Every checkInterval seconds it drops the cars it spawned that fell behind beyond despawnDistance, and while it
// has fewer than maxCars it puts one more on a lane waypoint between spawnMinDistance and spawnMaxDistance from
// the player, where the road is clear: on its lanes and on every lane their exits lead into, so a street joined
// to the network gets traffic of its own. Cars placed in the scene by hand are never its business.
class TrafficFollower final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> player;
    std::vector<engine::Ref<TrafficLane>> lanes;
    std::vector<engine::Ref<engine::GameObject>> carTemplates;  // taken in turn
    int maxCars = 0;                                            // cars of its own at once; 0 spawns none
    float spawnMinDistance = 30.0f;                             // meters from the player
    float spawnMaxDistance = 90.0f;
    float despawnDistance = 120.0f;
    float checkInterval = 1.0f;                                // seconds
    engine::LayerMask blockingLayers{~((1 << 2) | (1 << 5))};  // what makes a spawn spot taken
    std::vector<engine::Ref<engine::GameObject>> spawnedCars;  // its own live cars, oldest first

    // One round of despawning and spawning now; the per-frame step calls it every checkInterval.
    void CheckTraffic();

    static void Describe(engine::TypeTable<TrafficFollower>& table);

protected:
    void Update() override;

private:
    void DespawnFarCars(const engine::Transform& target);
    // Puts one car on the first clear waypoint in range; false when none is clear.
    bool SpawnCar(const engine::Transform& target);
    [[nodiscard]] bool IsSpotClear(const engine::Transform& waypoint) const;
    // Its lanes, then the lanes reached through their exits, each once, in the order they are reached.
    [[nodiscard]] std::vector<TrafficLane*> GatherNetwork() const;

    float sinceCheck_ = 0.0f;
    int nextTemplate_ = 0;
    int nextLane_ = 0;
};
