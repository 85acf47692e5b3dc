/*
 * Keeps a route of waypoints and answers which one comes next. An AI passes its index to
 * GetNextIndex and the result to GetWaypoint; both work on the list from GetValidPoints, not on
 * the raw one. That list is rebuilt at each call, so an index can mean another point once a
 * waypoint is switched off or destroyed.
 */
#include "packages/thirdperson/WaypointArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "packages/thirdperson/Waypoint.h"

using namespace engine;

void WaypointArea::Awake() {
    if (!waypoints.empty()) {
        return;
    }
    for (Waypoint* point : GetComponentsInChildren<Waypoint>(true)) {
        waypoints.emplace_back(point);
    }
}

std::vector<Ref<Waypoint>> WaypointArea::GetValidPoints() const {
    std::vector<Ref<Waypoint>> valid;
    for (const Ref<Waypoint>& point : waypoints) {
        if (const Waypoint* resolved = point.Resolve(); resolved != nullptr && resolved->isValid) {
            valid.push_back(point);
        }
    }
    return valid;
}

int WaypointArea::GetNextIndex(int index) const {
    const auto count = static_cast<int>(GetValidPoints().size());
    if (count == 0) {
        return -1;
    }
    if (!randomWaypoints || count == 1) {
        // A negative index means no waypoint yet and starts at 0. With 3 points, 1 leads to 2 and
        // 2 back to 0.
        return index < 0 ? 0 : (index + 1) % count;
    }
    if (index < 0) {
        return Random::Range(0, count);
    }
    // Another waypoint than the current one, so a random walk never stands still.
    const int next = Random::Range(0, count - 1);
    // Steps over the current index. With 4 points and index 1, the draw is 0 to 2, and 0, 1, 2
    // become 0, 2, 3.
    return next >= index ? next + 1 : next;
}

Waypoint* WaypointArea::GetWaypoint(int index) const {
    const std::vector<Ref<Waypoint>> valid = GetValidPoints();
    if (index < 0 || index >= static_cast<int>(valid.size())) {
        return nullptr;
    }
    return valid[static_cast<std::size_t>(index)].Resolve();
}

void WaypointArea::Describe(TypeTable<WaypointArea>& table) {
    table.Field("waypoints", &WaypointArea::waypoints);
    table.Field("randomWaypoints", &WaypointArea::randomWaypoints);
}
