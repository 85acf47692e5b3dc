#pragma once

#include "engine/physics/WorldShape.h"

#include <optional>

namespace engine {

// Overlap and sweep tests between two convex shapes (boxes, spheres, capsules) or a convex shape and one
// triangle, for the shape queries the analytic tests in WorldShape do not cover. None of these take meshes.
class ConvexQueries final {
public:
    // Touching counts.
    [[nodiscard]] static bool Overlap(const WorldShape& a, const WorldShape& b);
    [[nodiscard]] static bool OverlapsTriangle(const WorldShape& shape, Vector3 a, Vector3 b, Vector3 c);

    // The first contact of `cast` moved along the unit `direction` within maxDistance: how far it moved and
    // where it touched (normal facing the cast shape). A cast that starts out overlapping reports nothing
    // (callers test that first, since the engine reports those differently).
    [[nodiscard]] static std::optional<ShapeHit> Sweep(const WorldShape& cast, Vector3 direction, float maxDistance,
                                                       const WorldShape& target);
    [[nodiscard]] static std::optional<ShapeHit> SweepTriangle(const WorldShape& cast, Vector3 direction,
                                                               float maxDistance, Vector3 a, Vector3 b, Vector3 c);
};

}  // namespace engine
