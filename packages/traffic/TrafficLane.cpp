#include "packages/traffic/TrafficLane.h"

#include "engine/core/Transform.h"

using namespace engine;

std::optional<Vector3> TrafficLane::FindWaypointPosition(int index) const {
    if (index < 0 || index >= GetWaypointCount()) {
        return std::nullopt;
    }
    const Transform* waypoint = waypoints[static_cast<std::size_t>(index)].Resolve();
    if (waypoint == nullptr) {
        return std::nullopt;
    }
    return waypoint->GetPosition();
}

int TrafficLane::GetNextIndex(int index) const {
    const int count = GetWaypointCount();
    if (count == 0) {
        return -1;
    }
    if (index + 1 < count) {
        return index + 1;
    }
    return loop ? 0 : -1;
}

void TrafficLane::Describe(TypeTable<TrafficLane>& table) {
    table.Field("waypoints", &TrafficLane::waypoints);
    table.Field("loop", &TrafficLane::loop);
    table.Field("speedLimit", &TrafficLane::speedLimit);
}
