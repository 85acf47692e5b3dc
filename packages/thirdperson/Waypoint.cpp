/*
 * Reads the position from the transform at each call, so a moved object moves its waypoint.
 */
#include "packages/thirdperson/Waypoint.h"

#include "engine/core/Transform.h"

using namespace engine;

Vector3 Waypoint::GetPosition() const {
    return GetTransform().GetPosition();
}

void Waypoint::Describe(TypeTable<Waypoint>& table) {
    table.Field("timeToStay", &Waypoint::timeToStay);
    table.Field("isValid", &Waypoint::isValid);
}
