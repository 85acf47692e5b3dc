/*
 * Derives a body's centre of mass and diagonal inertia from its shapes. Mass is divided by volume,
 * as if the shapes shared one density; each shape's own inertia is then rotated, shifted to the
 * centre of mass and summed. The shapes must share one frame, and the results are expressed in
 * that frame.
 */
#include "engine/physics/detail/MassProperties.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// A shape with no volume still carries a share, so a body of flat boxes keeps a mass.
constexpr float kMinimumVolume = 1e-9f;
constexpr float kFallbackRadius = 0.5f;

using Matrix3 = std::array<std::array<float, 3>, 3>;

// Computes R * D * R^T, where the rotated unit vectors are the columns of R. A quarter turn about
// z takes the diagonal (1, 2, 3) to (2, 1, 3).
Matrix3 RotatedDiagonal(Quaternion rotation, Vector3 diagonal) {
    const Vector3 axes[3] = {rotation * Vector3::right, rotation * Vector3::up, rotation * Vector3::forward};
    Matrix3 result{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k) {
                sum += axes[k][row] * diagonal[k] * axes[k][column];
            }
            result[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = sum;
        }
    }
    return result;
}

}  // namespace

// Meshes report zero here, which Compute raises to the minimum volume.
float MassProperties::GetVolume(const WorldShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Sphere: return 4.0f / 3.0f * Mathf::PI * shape.radius * shape.radius * shape.radius;
        case ShapeKind::Capsule:
            return 4.0f / 3.0f * Mathf::PI * shape.radius * shape.radius * shape.radius +
                   Mathf::PI * shape.radius * shape.radius * shape.halfSegment * 2.0f;
        case ShapeKind::Box: return 8.0f * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
        default: return 0.0f;
    }
}

// Inertia about the shape's own centre and along its local axes; Compute applies the rotation and
// offset afterwards.
Vector3 MassProperties::GetOwnInertia(const WorldShape& shape, float mass) {
    switch (shape.kind) {
        case ShapeKind::Sphere: {
            float i = 0.4f * mass * shape.radius * shape.radius;
            return {i, i, i};
        }
        case ShapeKind::Capsule: {
            // A cylinder and a sphere split in two, each end's half sitting beyond the cylinder.
            float r = shape.radius;
            float height = shape.halfSegment * 2.0f;
            float cylinderVolume = Mathf::PI * r * r * height;
            float sphereVolume = 4.0f / 3.0f * Mathf::PI * r * r * r;
            // The floor avoids dividing by zero for a capsule of zero radius.
            float total = std::max(cylinderVolume + sphereVolume, kMinimumVolume);
            float cylinder = mass * cylinderVolume / total;
            float sphere = mass * sphereVolume / total;
            float along = cylinder * r * r * 0.5f + sphere * 0.4f * r * r;
            // The height terms on the sphere part come from moving each half out by height / 2,
            // with its centroid 3/8 r further on. At height 0 this falls back to the plain
            // sphere's 0.4 * r * r.
            float across = cylinder * (r * r * 0.25f + height * height / 12.0f) +
                           sphere * (0.4f * r * r + height * height * 0.25f + 0.375f * height * r);
            Vector3 inertia(across, across, across);
            inertia[shape.axis] = along;
            return inertia;
        }
        case ShapeKind::Box: {
            Vector3 h = shape.halfExtents;
            // Half extents turn the usual 1/12 into 1/3: mass 12 with half extents (1, 2, 3) gives
            // (52, 40, 20).
            return {mass / 3.0f * (h.y * h.y + h.z * h.z), mass / 3.0f * (h.x * h.x + h.z * h.z),
                    mass / 3.0f * (h.x * h.x + h.y * h.y)};
        }
        default: return Vector3::zero;
    }
}

MassProperties MassProperties::Compute(std::span<const WorldShape> shapes, float mass,
                                       std::optional<Vector3> centerOfMass) {
    MassProperties result;
    if (shapes.empty()) {
        // With no shapes the body is treated as a solid sphere, so its inertia isn't zero: mass 10
        // gives 0.4 * 10 * 0.25 = 1 on each axis.
        float i = 0.4f * mass * kFallbackRadius * kFallbackRadius;
        result.centerOfMass = centerOfMass.value_or(Vector3::zero);
        result.inertia = Vector3(i, i, i);
        return result;
    }
    float totalVolume = 0.0f;
    Vector3 weighted;
    for (const WorldShape& shape : shapes) {
        float volume = std::max(GetVolume(shape), kMinimumVolume);
        totalVolume += volume;
        weighted += shape.center * volume;
    }
    // Volumes 1 and 3 at x = 0 and x = 4 put the centre at x = 3. A centre given by the caller
    // replaces this, and the inertia below is then taken about that point.
    result.centerOfMass = centerOfMass.value_or(weighted / totalVolume);

    // Each shape's own inertia turned into the body's axes, moved to the centre of mass (parallel axes). The
    // solver takes the diagonal; shapes rarely sit far enough off the body's axes for the rest to matter.
    Matrix3 tensor{};
    for (const WorldShape& shape : shapes) {
        // Uses the same clamp as the first pass, so the shares add up to the whole mass.
        float share = mass * std::max(GetVolume(shape), kMinimumVolume) / totalVolume;
        Matrix3 own = RotatedDiagonal(shape.rotation, GetOwnInertia(shape, share));
        Vector3 d = shape.center - result.centerOfMass;
        float d2 = d.sqrMagnitude();
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Parallel-axis term: a share of 3 offset by (2, 0, 0) adds nothing about x and 12
                // about both y and z.
                float shift = (row == column ? d2 : 0.0f) - d[row] * d[column];
                tensor[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] +=
                    own[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] + share * shift;
            }
        }
    }
    result.inertia = Vector3(tensor[0][0], tensor[1][1], tensor[2][2]);
    return result;
}

}  // namespace engine
