#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <deque>
#include <optional>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Places the vehicles the player unlocks next to the player: cars are new copies of a template at a free spot
// ahead, kept in a queue whose oldest car goes when it is full; bikes are scene objects moved to a free spot just
// ahead. Lives on a scene object the hub points at; the hub sets the template before each call and keeps `player`
// on whatever body the player controls. From 20 s after its start, once a second, it removes the cars that are
// farther than maxDistance from the player.
class VehicleSpawner final : public engine::Behaviour {
public:
    static inline engine::Ref<VehicleSpawner> Instance;  // the newest spawner; empty until one is made

    engine::Ref<engine::GameObject> vehiclePrefab;         // the car template to copy, or the bike object to move
    engine::Ref<engine::Transform> player;                 // the body to spawn near; the hub's hero at start
    float maxDistance = 100.0f;                            // meters: cars farther from the player are removed
    int maxVehicles = 4;                                   // most cars kept
    float checkInterval = 1.0f;                            // seconds between removal checks
    float spawnDistance = 5.0f;                            // meters ahead that a car is placed
    float sideOffset = 3.0f;                               // meters sideways of the second and third spots
    engine::LayerMask obstacleLayer;                       // layers that make a spot blocked; empty blocks nothing
    std::deque<engine::Ref<engine::GameObject>> vehicles;  // spawned cars, oldest first

    // Copies vehiclePrefab, unrotated, to the first clear car spot and queues the copy.
    void SpawnVehicle();
    // Moves the vehiclePrefab object itself to the first clear bike spot; its rotation is kept.
    void SpawnBike();

    // Waits `delaySeconds`, then runs ManageVehicles.
    engine::Routine StartDelayRoutine(float delaySeconds);
    // The removal check at once and then every checkInterval, for the life of the component.
    engine::Routine ManageVehicles();
    // One removal check over the queue as it stands: far cars are destroyed, near ones go to the back, and
    // entries whose car is already gone (a wreck explosion) are dropped.
    void RemoveFarVehicles();

    // True when a collider of obstacleLayer lies within 1 meter of the position.
    [[nodiscard]] bool IsPositionBlocked(engine::Vector3 position) const;

    static void Describe(engine::TypeTable<VehicleSpawner>& table);

protected:
    void Awake() override;
    void Start() override;

private:
    struct SpawnParts {
        engine::GameObject* vehicle = nullptr;  // valid for the calling operation only
        const engine::Transform* near = nullptr;
    };
    // The template and the player a spawn needs; logs which is missing, naming `operation`.
    [[nodiscard]] std::optional<SpawnParts> ResolveSpawnParts(std::string_view operation) const;
    // The first clear candidate, or the zero vector when all three are blocked. A candidate at the world origin
    // therefore reads as no spot at all.
    [[nodiscard]] engine::Vector3 GetClearSpawnPosition(const engine::Transform& near) const;
    [[nodiscard]] engine::Vector3 GetClearSpawnPositionBike(const engine::Transform& near) const;
    [[nodiscard]] engine::Vector3 FirstClear(engine::Vector3 ahead, engine::Vector3 side) const;
    void DropOldestBeyondMaximum();
};
