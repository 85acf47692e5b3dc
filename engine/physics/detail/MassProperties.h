#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics/WorldShape.h"

#include <optional>
#include <span>

namespace engine {

// Where a body's mass sits and how it resists turning, worked out from its solid colliders (given in the
// body's frame, mass spread by volume, as if of one density).
struct MassProperties {
    Vector3 centerOfMass;  // in the body's frame
    Vector3 inertia;       // kg m^2 about the centre of mass, along the body's axes (the tensor's diagonal)

    // `centerOfMass`, when given, replaces the worked-out one (game code may set it). A body without colliders
    // turns like a solid ball of radius 0.5 m.
    [[nodiscard]] static MassProperties Compute(std::span<const WorldShape> shapes, float mass,
                                                std::optional<Vector3> centerOfMass = std::nullopt);

    // m^3; 0 for meshes.
    [[nodiscard]] static float GetVolume(const WorldShape& shape);
    // The diagonal of a solid shape's inertia tensor in its own frame, for a given mass.
    [[nodiscard]] static Vector3 GetOwnInertia(const WorldShape& shape, float mass);
};

}  // namespace engine
