#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

class vThirdPersonMotor;

// The body handling a ladder and a free climb share: while the character climbs, the climb places the body
// itself, so the motor's locomotion and gravity are taken away and given back when the climb ends.
class ClimbingBody final {
public:
    // Gravity off, velocity zero, the motor in a custom action.
    static void Take(vThirdPersonMotor& motor);
    // Gravity back on, velocity zero, the custom action over.
    static void Release(vThirdPersonMotor& motor);
    // Places the character at `feet` facing `rotation`, at rest.
    static void Place(vThirdPersonMotor& motor, engine::Vector3 feet, engine::Quaternion rotation);
};
