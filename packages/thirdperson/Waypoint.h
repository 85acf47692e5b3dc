#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

// One point of a waypoint area: where an AI walks to, and how long it stays there before going on. Lives on its
// own object, usually a child of the area.
class Waypoint final : public engine::Behaviour {
public:
    float timeToStay = 0.0f;  // seconds an AI waits here on arrival
    bool isValid = true;      // off: skipped, as if it were not in the area

    [[nodiscard]] engine::Vector3 GetPosition() const;

    static void Describe(engine::TypeTable<Waypoint>& table);
};
