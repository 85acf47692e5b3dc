/*
 * Answers which waypoint follows another on a lane and, where lanes meet, which lane to go on
 * with. An index of -1 means there is no way on, and FindWaypointPosition turns it into an empty
 * result.
 */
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

int TrafficLane::FindWaypointIndex(const Transform* waypoint) const {
    if (waypoint == nullptr) {
        return -1;
    }
    for (int index = 0; index < GetWaypointCount(); ++index) {
        // A match at the end of a lane that does not loop is skipped, since nothing leads on from
        // there.
        if (waypoints[static_cast<std::size_t>(index)].Resolve() == waypoint && GetNextIndex(index) >= 0) {
            return index;
        }
    }
    return -1;
}

TrafficLane::Turn TrafficLane::TakeTurn(int index) {
    std::vector<Turn> ways;
    if (const int next = GetNextIndex(index); next >= 0) {
        ways.push_back({this, next});
    }
    const Transform* junction =
        index >= 0 && index < GetWaypointCount() ? waypoints[static_cast<std::size_t>(index)].Resolve() : nullptr;
    for (const Ref<TrafficLane>& exit : exits) {
        TrafficLane* other = exit.Resolve();
        // Lanes join only where both list the same Transform, however close other waypoints lie. A
        // null junction matches nothing.
        const int at = other != nullptr && other != this ? other->FindWaypointIndex(junction) : -1;
        if (at >= 0) {
            ways.push_back({other, other->GetNextIndex(at)});
        }
    }
    if (ways.empty()) {
        return {};
    }
    // With 3 ways and turnsTaken_ at 4, 4 % 3 = 1 picks the second. One count serves every
    // junction of the lane and stands still where there is a single way.
    const Turn turn = ways[static_cast<std::size_t>(turnsTaken_) % ways.size()];
    if (ways.size() > 1) {
        ++turnsTaken_;
    }
    return turn;
}

void TrafficLane::Describe(TypeTable<TrafficLane>& table) {
    table.Field("waypoints", &TrafficLane::waypoints);
    table.Field("loop", &TrafficLane::loop);
    table.Field("speedLimit", &TrafficLane::speedLimit);
    table.Field("exits", &TrafficLane::exits);
}
