/*
 * Finds where a ray enters an axis-aligned box by narrowing one parameter range axis by axis.
 */
#include "engine/core/Bounds.h"

#include "engine/core/Mathf.h"

#include <cmath>
#include <optional>

namespace engine {

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    if (ray.direction == Vector3::zero) {
        return Contains(ray.origin) ? std::optional<float>(0.0f) : std::nullopt;
    }
    // Slab test: intersect the ray's parameter range with each axis's pair of planes.
    float entry = Mathf::NegativeInfinity;
    float exit = Mathf::Infinity;
    Vector3 low = min();
    Vector3 high = max();
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis];
        float direction = ray.direction[axis];
        // Parallel to this pair of planes: dividing would blow up, and the ray can only hit if it
        // starts between them.
        if (std::fabs(direction) < Mathf::Epsilon) {
            if (origin < low[axis] || origin > high[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (low[axis] - origin) / direction;
        float t1 = (high[axis] - origin) / direction;
        // Min and Max order the planes for either direction: from 5 heading -1 into 1..3, t0 is 4
        // and t1 is 2, giving entry 2 and exit 4.
        entry = Mathf::Max(entry, Mathf::Min(t0, t1));
        exit = Mathf::Min(exit, Mathf::Max(t0, t1));
    }
    if (exit < entry || exit < 0.0f) {
        return std::nullopt;
    }
    return entry;
}

}  // namespace engine
