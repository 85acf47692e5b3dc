/*
 * Keeps a fixed pool of pedestrians and shows them only around the player. After a start delay it
 * creates the pool inactive and gathers the waypoints of all areas, then repeats a check for as
 * long as the routine runs. Each check first hides pedestrians that are too far away, then puts
 * idle ones on nearby waypoints and hands them the matching area. Being active is the only mark
 * that a pooled pedestrian is in use.
 */
#include "world/PedestrianManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/AIController.h"
#include "packages/thirdperson/Waypoint.h"
#include "packages/thirdperson/WaypointArea.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr float kPoolDelay = 60.0f;  // seconds into the scene the pool is made

}  // namespace

void PedestrianManager::Awake() {
    // The last manager to wake takes over the shared reference.
    instance = Ref<PedestrianManager>(this);
}

void PedestrianManager::Start() {
    StartRoutine(StartDelay(kPoolDelay));
}

Routine PedestrianManager::StartDelay(float seconds) {
    co_await WaitSeconds(seconds);
    if (pedestrianPrefabs.empty()) {
        co_return;  // no templates: no pool and no checks
    }
    // The pool and the waypoint list must be filled before the first check, which runs as soon as
    // its routine starts.
    MakePool();
    StartRoutine(CheckDistances());
}

void PedestrianManager::MakePool() {
    // poolSize counts attempts: a prefab reference that resolves to nothing is skipped without a
    // retry, so the pool can end up smaller.
    for (int i = 0; i < poolSize; ++i) {
        const GameObject* original = GetRandomPrefab().Resolve();
        if (original == nullptr) {
            continue;
        }
        const Transform& from = original->GetTransform();
        GameObject& pedestrian = Instantiate(*original, from.GetPosition(), from.GetRotation());
        // Copies wait inactive at their template's pose until a check places them.
        pedestrian.SetActive(false);
        pooledPedestrians.emplace_back(&pedestrian);
    }
    for (const Ref<WaypointArea>& area : waypointAreas) {
        if (const WaypointArea* resolved = area.Resolve()) {
            // The waypoints are copied once, so waypoints added to an area later are not
            // considered for placing.
            allWaypoints.insert(allWaypoints.end(), resolved->waypoints.begin(), resolved->waypoints.end());
        }
    }
}

Routine PedestrianManager::CheckDistances() {
    while (true) {
        // Checking before waiting places the first pedestrians without a further checkInterval of
        // delay.
        CheckOnce();
        co_await WaitSeconds(checkInterval);
    }
}

void PedestrianManager::CheckOnce() {
    const Transform* body = player.Resolve();
    // With no player this check is skipped, but the loop goes on and picks up again once the
    // reference resolves.
    if (body == nullptr) {
        return;
    }
    const Vector3 playerPosition = body->GetPosition();
    // Hiding comes first so that a pedestrian left behind can be placed near the player within the
    // same check.
    HideFarPedestrians(playerPosition);
    PlaceIdlePedestrians(playerPosition);
}

void PedestrianManager::HideFarPedestrians(Vector3 playerPosition) {
    for (const Ref<GameObject>& entry : pooledPedestrians) {
        GameObject* pedestrian = entry.Resolve();
        // Hiding needs a distance strictly above activationDistance, while GetNearbyWaypoints
        // accepts one equal to it, so a waypoint right on the edge does not have its pedestrian
        // hidden at once.
        if (pedestrian != nullptr && pedestrian->IsActiveSelf() &&
            Vector3::Distance(pedestrian->GetTransform().GetPosition(), playerPosition) > activationDistance) {
            pedestrian->SetActive(false);
        }
    }
}

// An occupied nearest waypoint stays a candidate, so it blocks every idle pedestrian of this check.
void PedestrianManager::PlaceIdlePedestrians(Vector3 playerPosition) {
    std::vector<Ref<Transform>> candidates = GetNearbyWaypoints();
    for (const Ref<GameObject>& entry : pooledPedestrians) {
        if (candidates.empty()) {
            return;
        }
        GameObject* pedestrian = entry.Resolve();
        if (pedestrian == nullptr || pedestrian->IsActiveSelf()) {
            continue;
        }
        // Nearness is measured from the player, so waypoints fill from the player outwards,
        // whichever pedestrian is next in the pool.
        const auto [waypoint, area] = GetNearestWaypointAndArea(playerPosition, candidates);
        const Transform* point = waypoint.Resolve();
        // A waypoint that belongs to no listed area cannot be used, since the walker needs an area
        // to follow.
        if (point == nullptr || !area) {
            continue;
        }
        if (IsPositionOccupied(point->GetPosition())) {
            continue;
        }
        // The position is set while the pedestrian is still inactive, so it does not appear at its
        // old place first.
        pedestrian->GetTransform().SetPosition(point->GetPosition());
        pedestrian->SetActive(true);
        if (AIController* ai = pedestrian->GetComponent<AIController>()) {
            ai->SetWaypointArea(area);
        }
        // Each waypoint takes one pedestrian per check; removing it makes the next idle one look
        // at the next nearest.
        std::erase(candidates, waypoint);
    }
}

Ref<GameObject> PedestrianManager::GetRandomPrefab() const {
    if (pedestrianPrefabs.empty()) {
        return {};
    }
    // The index needs Range to leave out its upper bound: three prefabs must give 0, 1 or 2.
    return pedestrianPrefabs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pedestrianPrefabs.size())))];
}

// Returns an empty list when there is no player or no waypoint in reach, which ends placing at
// once.
std::vector<Ref<Transform>> PedestrianManager::GetNearbyWaypoints() const {
    std::vector<Ref<Transform>> nearby;
    const Transform* body = player.Resolve();
    if (body == nullptr) {
        return nearby;
    }
    for (const Ref<Waypoint>& entry : allWaypoints) {
        if (const Waypoint* waypoint = entry.Resolve();
            waypoint != nullptr &&
            Vector3::Distance(waypoint->GetTransform().GetPosition(), body->GetPosition()) <= activationDistance) {
            nearby.emplace_back(&waypoint->GetTransform());
        }
    }
    return nearby;
}

std::pair<Ref<Transform>, Ref<WaypointArea>> PedestrianManager::GetNearestWaypointAndArea(
    Vector3 position, const std::vector<Ref<Transform>>& waypoints) const {
    Ref<Transform> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Transform>& candidate : waypoints) {
        const Transform* transform = candidate.Resolve();
        if (transform == nullptr) {
            continue;
        }
        const float distance = Vector3::Distance(transform->GetPosition(), position);
        // Starting from infinity lets the first live candidate win, and the strict comparison
        // keeps the earlier one on a tie.
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    const Transform* found = nearest.Resolve();
    if (found == nullptr) {
        return {};
    }
    const Waypoint* waypoint = found->GetGameObject().GetComponent<Waypoint>();
    // The first listed area that contains the waypoint is returned, so the order of waypointAreas
    // decides when areas share one.
    for (const Ref<WaypointArea>& area : waypointAreas) {
        const WaypointArea* resolved = area.Resolve();
        if (resolved != nullptr && waypoint != nullptr &&
            std::ranges::any_of(resolved->waypoints,
                                [waypoint](const Ref<Waypoint>& w) { return w.Resolve() == waypoint; })) {
            return {nearest, area};
        }
    }
    // An empty area beside a valid waypoint tells the caller that no listed area owns it.
    return {nearest, {}};
}

bool PedestrianManager::IsPositionOccupied(Vector3 position) const {
    // Only active pedestrians count, including those placed earlier in the same check. With
    // minSpawnDistance 2, one standing 1.5 away blocks the spot and one exactly 2 away does not.
    return std::ranges::any_of(pooledPedestrians, [&](const Ref<GameObject>& entry) {
        const GameObject* pedestrian = entry.Resolve();
        return pedestrian != nullptr && pedestrian->IsActiveSelf() &&
               Vector3::Distance(pedestrian->GetTransform().GetPosition(), position) < minSpawnDistance;
    });
}

void PedestrianManager::Describe(TypeTable<PedestrianManager>& table) {
    table.Field("pedestrianPrefabs", &PedestrianManager::pedestrianPrefabs);
    table.Field("poolSize", &PedestrianManager::poolSize);
    table.Field("waypointAreas", &PedestrianManager::waypointAreas);
    table.Field("player", &PedestrianManager::player);
    table.Field("activationDistance", &PedestrianManager::activationDistance);
    table.Field("checkInterval", &PedestrianManager::checkInterval);
    table.Field("minSpawnDistance", &PedestrianManager::minSpawnDistance);
    table.Field("pooledPedestrians", &PedestrianManager::pooledPedestrians);
    table.Field("allWaypoints", &PedestrianManager::allWaypoints);
    table.Operation("StartDelay", &PedestrianManager::StartDelay);
    table.Operation("CheckDistances", &PedestrianManager::CheckDistances);
    table.Operation("CheckOnce", &PedestrianManager::CheckOnce);
}
