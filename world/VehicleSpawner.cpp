/*
 * Puts cars and bikes near the player at the first of three spots that a sphere test finds free,
 * and clears cars away by two routes. SpawnVehicle and SpawnBike share ResolveSpawnParts and
 * FirstClear, and give up without changing anything when either comes back with nothing. The
 * vehicles queue joins the two removals: SpawnVehicle appends to it and trims it to maxVehicles,
 * while the routine begun in Start sweeps it by distance.
 */
#include "world/VehicleSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "gameplay/PlayerSkinsHandler.h"

using namespace engine;

namespace {

constexpr float kBlockRadius = 1.0f;         // meters around a spot that must be free
constexpr float kCarLift = 2.0f;             // meters above the player's feet that a car is dropped from
constexpr float kBikeDistance = 2.0f;        // meters ahead that a bike is placed
constexpr float kRemovalStartDelay = 20.0f;  // seconds after start before far cars are removed

}  // namespace

void VehicleSpawner::Awake() {
    Instance = Ref<VehicleSpawner>(this);
}

void VehicleSpawner::Start() {
    // Without a hub or a selected hero, player keeps the value it already had.
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (GameObject* hero = hub != nullptr ? hub->SelectedPlayer.Resolve() : nullptr) {
        player = Ref<Transform>(hero->GetTransform());
    }
    StartRoutine(StartDelayRoutine(kRemovalStartDelay));
}

Routine VehicleSpawner::StartDelayRoutine(float delaySeconds) {
    co_await WaitSeconds(delaySeconds);
    StartRoutine(ManageVehicles());
}

Routine VehicleSpawner::ManageVehicles() {
    while (true) {
        // The check comes before the wait, so the first one runs as soon as the start delay ends.
        // checkInterval is read again each round, so a changed value counts from the next wait.
        RemoveFarVehicles();
        co_await WaitSeconds(checkInterval);
    }
}

// Looked at n times for the n entries the queue holds now, oldest first. A destroyed car's entry is dropped when
// met; left in place it would be looked at every time and shield the cars behind it for the whole round.
void VehicleSpawner::RemoveFarVehicles() {
    const Transform* near = player.Resolve();
    // The count is fixed up front because kept cars return to the back; looping until the queue is
    // empty would not end. A full round also preserves the order: with A, B, C and only B too far,
    // A goes to the back, B is destroyed, C follows, leaving A, C.
    const std::size_t count = vehicles.size();
    for (std::size_t i = 0; i < count && !vehicles.empty(); ++i) {
        const Ref<GameObject> oldest = vehicles.front();
        vehicles.pop_front();
        GameObject* car = oldest.Resolve();
        if (car == nullptr) {
            continue;
        }
        // With no player to measure from, cars are kept and just the dead entries go.
        if (near != nullptr &&
            Vector3::Distance(car->GetTransform().GetPosition(), near->GetPosition()) > maxDistance) {
            Object::Destroy(Ref<Object>(car));
            continue;
        }
        vehicles.push_back(oldest);
    }
}

void VehicleSpawner::SpawnVehicle() {
    const std::optional<SpawnParts> parts = ResolveSpawnParts("SpawnVehicle");
    if (!parts.has_value()) {
        return;
    }
    const Vector3 spot = GetClearSpawnPosition(*parts->near);
    if (spot == Vector3::zero) {
        return;
    }

    // A template kept switched off in the scene still gives a car the player can see.
    GameObject& copy = Instantiate(*parts->vehicle, spot, Quaternion::identity);
    copy.SetActive(true);
    // Appending before trimming makes the new car the last candidate: with maxVehicles 4, a fifth
    // car makes the size 5 and the front entry is dropped.
    vehicles.emplace_back(copy);
    DropOldestBeyondMaximum();
}

void VehicleSpawner::SpawnBike() {
    const std::optional<SpawnParts> parts = ResolveSpawnParts("SpawnBike");
    if (!parts.has_value()) {
        return;
    }
    const Vector3 spot = GetClearSpawnPositionBike(*parts->near);
    if (spot == Vector3::zero) {
        return;
    }

    // The bike is not queued, so neither the car limit nor the distance check removes it.
    parts->vehicle->GetTransform().SetPosition(spot);
}

bool VehicleSpawner::IsPositionBlocked(Vector3 position) const {
    return Physics::CheckSphere(position, kBlockRadius, obstacleLayer);
}

Vector3 VehicleSpawner::GetClearSpawnPosition(const Transform& near) const {
    // The offsets follow the player's own axes. For a player at (10, 0, 10) with forward (0, 0,
    // 1), up (0, 1, 0) and right (1, 0, 0), the defaults give (10, 2, 15), then (7, 2, 15) and
    // (13, 2, 15).
    const Vector3 ahead = near.GetPosition() + near.GetForward() * spawnDistance + near.GetUp() * kCarLift;
    return FirstClear(ahead, near.GetRight() * sideOffset);
}

Vector3 VehicleSpawner::GetClearSpawnPositionBike(const Transform& near) const {
    // There is no lift here, so the test sphere is centred at the player's own height and reaches
    // 1 meter below it.
    const Vector3 ahead = near.GetPosition() + near.GetForward() * kBikeDistance;
    return FirstClear(ahead, near.GetRight() * sideOffset);
}

std::optional<VehicleSpawner::SpawnParts> VehicleSpawner::ResolveSpawnParts(std::string_view operation) const {
    // The vehicle is resolved first so that the warning about the player can name it.
    GameObject* vehicle = vehiclePrefab.Resolve();
    if (vehicle == nullptr) {
        Debug::LogWarning("VehicleSpawner.{}: vehiclePrefab is unset or destroyed", operation);
        return std::nullopt;
    }
    const Transform* near = player.Resolve();
    if (near == nullptr) {
        Debug::LogWarning("VehicleSpawner.{}: player is unset or destroyed, so '{}' is not placed", operation,
                          vehicle->GetName());
        return std::nullopt;
    }
    return SpawnParts{vehicle, near};
}

// Straight ahead first, then to the left, then to the right.
Vector3 VehicleSpawner::FirstClear(Vector3 ahead, Vector3 side) const {
    for (const Vector3 candidate : {ahead, ahead - side, ahead + side}) {
        if (!IsPositionBlocked(candidate)) {
            return candidate;
        }
    }
    return Vector3::zero;
}

void VehicleSpawner::DropOldestBeyondMaximum() {
    // The cast keeps the comparison signed; unsigned, a negative maxVehicles would turn into a
    // huge limit. The empty test then ends the loop, since 0 > -1 stays true. Entries of destroyed
    // cars count towards the size until popped.
    while (static_cast<int>(vehicles.size()) > maxVehicles && !vehicles.empty()) {
        const Ref<GameObject> oldest = vehicles.front();
        vehicles.pop_front();
        if (GameObject* car = oldest.Resolve()) {
            Object::Destroy(Ref<Object>(car));
        }
    }
}

void VehicleSpawner::Describe(TypeTable<VehicleSpawner>& table) {
    table.Field("vehiclePrefab", &VehicleSpawner::vehiclePrefab);
    table.Field("player", &VehicleSpawner::player);
    table.Field("maxDistance", &VehicleSpawner::maxDistance);
    table.Field("maxVehicles", &VehicleSpawner::maxVehicles);
    table.Field("checkInterval", &VehicleSpawner::checkInterval);
    table.Field("spawnDistance", &VehicleSpawner::spawnDistance);
    table.Field("sideOffset", &VehicleSpawner::sideOffset);
    table.Field("obstacleLayer", &VehicleSpawner::obstacleLayer);
    table.Operation("SpawnVehicle", &VehicleSpawner::SpawnVehicle);
    table.Operation("SpawnBike", &VehicleSpawner::SpawnBike);
    table.Operation("StartDelayRoutine", &VehicleSpawner::StartDelayRoutine);
    table.Operation("ManageVehicles", &VehicleSpawner::ManageVehicles);
    table.Operation("RemoveFarVehicles", &VehicleSpawner::RemoveFarVehicles);
}
