#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <optional>
#include <vector>

namespace engine {
class Transform;
}

// One lane of the traffic system: waypoints in driving order, closed into a loop or ending at the last one.
// Lives on a lane object of the scene; the waypoints are scene transforms (usually its children). Traffic cars
// follow it; the traffic follower spawns cars on it and on the lanes it leads into.
//
// Lanes meet where they share a waypoint (the same transform). `exits` names the lanes a car may turn into
// there: at a shared waypoint the cars arriving take the ways on in turn, going straight on included; at the end
// of an open lane a car takes an exit that goes on from its last waypoint, or stops when there is none.
class TrafficLane final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> waypoints;
    bool loop = true;         // after the last waypoint comes the first
    float speedLimit = 0.0f;  // meters per second cars keep to on this lane; 0 leaves them at their own speed
    std::vector<engine::Ref<TrafficLane>> exits;

    // Where a car that has reached the waypoint at `index` drives on to.
    struct Turn {
        TrafficLane* lane = nullptr;  // nullptr: nowhere, the car stops
        int index = -1;
    };

    [[nodiscard]] int GetWaypointCount() const { return static_cast<int>(waypoints.size()); }
    // The waypoint's position; empty for an index outside the lane or a destroyed waypoint.
    [[nodiscard]] std::optional<engine::Vector3> FindWaypointPosition(int index) const;
    // The index after `index`: wraps on a loop; -1 past the end of an open lane.
    [[nodiscard]] int GetNextIndex(int index) const;
    // The index of the waypoint that is this transform and has a waypoint after it; -1 when there is none.
    [[nodiscard]] int FindWaypointIndex(const engine::Transform* waypoint) const;
    // The way on from the waypoint at `index`: on along this lane or into an exit that shares the waypoint. Each
    // call takes the next of the ways in turn, so the cars of a junction spread over its roads.
    [[nodiscard]] Turn TakeTurn(int index);

    static void Describe(engine::TypeTable<TrafficLane>& table);

private:
    int turnsTaken_ = 0;
};
