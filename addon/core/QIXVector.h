#pragma once

#include "engine/core/Vector3.h"

// Force and sight-line helpers for the add-on's abilities.
class QIXVector final {
public:
    QIXVector() = delete;

    // The zero vector when x + y + z is not a number (a NaN component, or infinities of opposite signs), else
    // the force unchanged: a single infinite component passes, and the physics layer refuses it with its own
    // log line.
    [[nodiscard]] static engine::Vector3 VerifyForce(const engine::Vector3& force);
};
