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
// follow it; the traffic follower spawns cars on it.
class TrafficLane final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> waypoints;
    bool loop = true;            // after the last waypoint comes the first
    float speedLimit = 0.0f;     // meters per second cars keep to on this lane; 0 leaves them at their own speed

    [[nodiscard]] int GetWaypointCount() const { return static_cast<int>(waypoints.size()); }
    // The waypoint's position; empty for an index outside the lane or a destroyed waypoint.
    [[nodiscard]] std::optional<engine::Vector3> FindWaypointPosition(int index) const;
    // The index after `index`: wraps on a loop; -1 past the end of an open lane.
    [[nodiscard]] int GetNextIndex(int index) const;

    static void Describe(engine::TypeTable<TrafficLane>& table);
};
