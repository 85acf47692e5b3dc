#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// A half-line from origin along direction (world space). The constructor normalizes direction;
// assigning the field directly does not, so keep it unit length if you do.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    // The point distance meters along the ray.
    [[nodiscard]] constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
