#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

class Waypoint;

// A route for AI characters: its waypoints in walking order (or visited at random). Lives on the area's object;
// its waypoints are the scene's list, or else the Waypoint components below it, found at its creation step.
// Pedestrians and enemies are handed an area and walk it.
class WaypointArea final : public engine::Behaviour {
public:
    std::vector<engine::Ref<Waypoint>> waypoints;
    bool randomWaypoints = false;  // pick each next waypoint at random instead of in order

    // The waypoints that exist and are valid, in list order.
    [[nodiscard]] std::vector<engine::Ref<Waypoint>> GetValidPoints() const;
    // The waypoint to walk to after the one at `index` (in the valid list): the next one, wrapping, or a random
    // other one. -1 when the area has none.
    [[nodiscard]] int GetNextIndex(int index) const;
    // The valid waypoint at `index`, or nullptr.
    [[nodiscard]] Waypoint* GetWaypoint(int index) const;

    static void Describe(engine::TypeTable<WaypointArea>& table);

protected:
    void Awake() override;
};
