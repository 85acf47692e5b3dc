#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Waypoint;
class WaypointArea;

// Fills the streets around the player with pedestrians: a pool of AI characters made once, a minute into the
// scene, and once a second idle ones are put on the free waypoints nearest the player and those too far away are
// hidden. The pedestrians walk their waypoint area by themselves. One in the scene; the hub and the traffic-car
// entry keep `player` on whatever body the player drives.
class PedestrianManager final : public engine::Behaviour {
public:
    static inline engine::Ref<PedestrianManager> instance;  // the newest manager; empty until one is made

    std::vector<engine::Ref<engine::GameObject>> pedestrianPrefabs;
    int poolSize = 50;
    std::vector<engine::Ref<WaypointArea>> waypointAreas;
    engine::Ref<engine::Transform> player;
    float activationDistance = 50.0f;  // meters
    float checkInterval = 1.0f;        // seconds
    float minSpawnDistance = 2.0f;     // meters
    std::vector<engine::Ref<engine::GameObject>> pooledPedestrians;
    std::vector<engine::Ref<Waypoint>> allWaypoints;

    // Waits `seconds`, makes the pool and the waypoint list, then checks every checkInterval for good.
    engine::Routine StartDelay(float seconds);
    engine::Routine CheckDistances();
    // One check: hide the far, place the idle. Public for tests and bindings.
    void CheckOnce();

    [[nodiscard]] engine::Ref<engine::GameObject> GetRandomPrefab() const;
    [[nodiscard]] std::vector<engine::Ref<engine::Transform>> GetNearbyWaypoints() const;
    [[nodiscard]] std::pair<engine::Ref<engine::Transform>, engine::Ref<WaypointArea>> GetNearestWaypointAndArea(
        engine::Vector3 position, const std::vector<engine::Ref<engine::Transform>>& waypoints) const;
    [[nodiscard]] bool IsPositionOccupied(engine::Vector3 position) const;

    static void Describe(engine::TypeTable<PedestrianManager>& table);

protected:
    void Awake() override;
    void Start() override;

private:
    void MakePool();
    void HideFarPedestrians(engine::Vector3 playerPosition);
    void PlaceIdlePedestrians(engine::Vector3 playerPosition);
};
