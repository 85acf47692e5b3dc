/*
 * Keeps a limited number of cars around a target by running a timed check. Update adds up frame
 * time until a check is due; CheckTraffic then prunes dead references, removes distant cars and
 * adds at most one new car. Removal comes first so that a freed slot can be refilled in the same
 * check. Two rotating cursors, kept between checks, spread the spawns over templates and lanes.
 */
#include "packages/traffic/TrafficFollower.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "packages/traffic/TrafficLane.h"
#include "packages/traffic/TrafficVehicle.h"

#include <algorithm>

using namespace engine;

namespace {

// A car's footprint, lifted clear of the road surface.
const Vector3 kSpotCentreLift(0.0f, 1.2f, 0.0f);
// Half sizes, so the box is 3 m wide, 1.4 m high and 7 m long. Centred 1.2 m up, it spans 0.5 to
// 1.9 m above a level waypoint.
const Vector3 kSpotHalfExtents(1.5f, 0.7f, 3.5f);

float FlatDistance(Vector3 a, Vector3 b) {
    a.y = 0.0f;
    b.y = 0.0f;
    return Vector3::Distance(a, b);
}

}  // namespace

void TrafficFollower::Update() {
    sinceCheck_ += Time::deltaTime();
    if (sinceCheck_ < checkInterval) {
        return;
    }
    // Restarts from zero and drops the remainder, so a long frame leads to one check and no burst
    // of catch-up checks.
    sinceCheck_ = 0.0f;
    CheckTraffic();
}

void TrafficFollower::CheckTraffic() {
    std::erase_if(spawnedCars, [](const Ref<GameObject>& car) { return !car.IsValid(); });
    const Transform* target = player.Resolve();
    if (target == nullptr) {
        return;
    }
    DespawnFarCars(*target);
    // Filling an empty road to a maxCars of 5 takes at least five checks. The cast keeps the
    // comparison signed, so a negative maxCars spawns nothing.
    if (static_cast<int>(spawnedCars.size()) < maxCars) {
        SpawnCar(*target);
    }
}

void TrafficFollower::DespawnFarCars(const Transform& target) {
    for (const Ref<GameObject>& car : spawnedCars) {
        GameObject* resolved = car.Resolve();
        if (resolved == nullptr ||
            FlatDistance(resolved->GetTransform().GetPosition(), target.GetPosition()) <= despawnDistance) {
            continue;
        }
        if (TrafficVehicle* vehicle = resolved->GetComponent<TrafficVehicle>()) {
            vehicle->RemoveVehicle();
        } else {
            Object::Destroy(Ref<Object>(resolved));
        }
    }
    // Runs after the loop, because erasing inside it would invalidate its iterators. Cars flagged
    // isRemoved stop counting toward maxCars at once; a car without a TrafficVehicle stays listed
    // until its reference no longer resolves.
    std::erase_if(spawnedCars, [](const Ref<GameObject>& car) {
        const GameObject* resolved = car.Resolve();
        const TrafficVehicle* vehicle = resolved != nullptr ? resolved->GetComponent<TrafficVehicle>() : nullptr;
        return resolved == nullptr || (vehicle != nullptr && vehicle->isRemoved);
    });
}

bool TrafficFollower::SpawnCar(const Transform& target) {
    if (carTemplates.empty() || lanes.empty()) {
        return false;
    }
    const GameObject* model = carTemplates[static_cast<std::size_t>(nextTemplate_) % carTemplates.size()].Resolve();
    if (model == nullptr) {
        Debug::LogWarning("TrafficFollower.SpawnCar: car template {} is unset or destroyed", nextTemplate_);
        // Steps past the unusable template, so the next check tries the following entry.
        nextTemplate_ = (nextTemplate_ + 1) % static_cast<int>(carTemplates.size());
        return false;
    }
    const std::vector<TrafficLane*> network = GatherNetwork();
    // Lanes in turn, so one lane does not take every car.
    for (std::size_t tried = 0; tried < network.size(); ++tried) {
        // With 3 lanes and nextLane_ at 2 the order is 2, 0, 1. The modulo also keeps an old
        // cursor in range when the network has shrunk.
        const std::size_t laneIndex = (static_cast<std::size_t>(nextLane_) + tried) % network.size();
        TrafficLane* lane = network[laneIndex];
        for (int index = 0; index < lane->GetWaypointCount(); ++index) {
            const Transform* waypoint = lane->waypoints[static_cast<std::size_t>(index)].Resolve();
            const int next = lane->GetNextIndex(index);
            const std::optional<Vector3> ahead = lane->FindWaypointPosition(next);
            // The last waypoint of a lane that does not loop has a next index of -1, which finds
            // no position, so no car is placed there.
            if (waypoint == nullptr || !ahead) {
                continue;
            }
            const float distance = FlatDistance(waypoint->GetPosition(), target.GetPosition());
            if (distance < spawnMinDistance || distance > spawnMaxDistance || !IsSpotClear(*waypoint)) {
                continue;
            }
            Vector3 heading = *ahead - waypoint->GetPosition();
            heading.y = 0.0f;
            // In a loop of one waypoint, that waypoint is its own next, which gives a zero heading
            // with no direction to look along; its rotation is used instead.
            const Quaternion rotation = heading.sqrMagnitude() > Vector3::kEpsilon ? Quaternion::LookRotation(heading)
                                                                                   : waypoint->GetRotation();
            GameObject& car = Instantiate(*model, waypoint->GetPosition(), rotation);
            car.SetActive(true);
            if (TrafficVehicle* vehicle = car.GetComponent<TrafficVehicle>()) {
                vehicle->SetLane(Ref<TrafficLane>(lane), next);
            }
            spawnedCars.emplace_back(car);
            nextTemplate_ = (nextTemplate_ + 1) % static_cast<int>(carTemplates.size());
            nextLane_ = static_cast<int>((laneIndex + 1) % network.size());
            return true;
        }
    }
    return false;
}

std::vector<TrafficLane*> TrafficFollower::GatherNetwork() const {
    std::vector<TrafficLane*> network;
    const auto reach = [&network](TrafficLane* lane) {
        if (lane != nullptr && std::find(network.begin(), network.end(), lane) == network.end()) {
            network.push_back(lane);
        }
    };
    for (const Ref<TrafficLane>& lane : lanes) {
        reach(lane.Resolve());
    }
    // Indexed because reach appends to the vector while it is being walked, which could invalidate
    // iterators. Lanes already present are not added again, so exits that lead in a circle still
    // let the loop end.
    for (std::size_t i = 0; i < network.size(); ++i) {
        for (const Ref<TrafficLane>& exit : network[i]->exits) {
            reach(exit.Resolve());
        }
    }
    return network;
}

bool TrafficFollower::IsSpotClear(const Transform& waypoint) const {
    const Vector3 centre = waypoint.GetPosition() + kSpotCentreLift;
    return !Physics::CheckBox(centre, kSpotHalfExtents, waypoint.GetRotation(), blockingLayers,
                              QueryTriggerInteraction::Ignore);
}

void TrafficFollower::Describe(TypeTable<TrafficFollower>& table) {
    table.Field("player", &TrafficFollower::player);
    table.Field("lanes", &TrafficFollower::lanes);
    table.Field("carTemplates", &TrafficFollower::carTemplates);
    table.Field("maxCars", &TrafficFollower::maxCars);
    table.Field("spawnMinDistance", &TrafficFollower::spawnMinDistance);
    table.Field("spawnMaxDistance", &TrafficFollower::spawnMaxDistance);
    table.Field("despawnDistance", &TrafficFollower::despawnDistance);
    table.Field("checkInterval", &TrafficFollower::checkInterval);
    table.Field("blockingLayers", &TrafficFollower::blockingLayers);
    table.Operation("CheckTraffic", &TrafficFollower::CheckTraffic);
}
