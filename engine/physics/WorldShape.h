#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <optional>

namespace engine {

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule, Mesh };

// Where a ray (or a swept sphere) met a shape.
struct ShapeHit {
    float distance = 0.0f;  // meters along the (unit) direction
    Vector3 point;          // on the shape's surface
    Vector3 normal;         // unit length, the surface normal at `point`
};

// A collider's primitive placed in the world, with the transform's scale already applied: what the
// queries test against. Meshes carry only their pose; their triangles stay with the physics world.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;  // world space
    Quaternion rotation = Quaternion::identity;
    Vector3 halfExtents;       // box: half size along its local axes
    float radius = 0.0f;       // sphere and capsule
    float halfSegment = 0.0f;  // capsule: half the distance between its two end-sphere centres
    int axis = 1;              // capsule: 0, 1, 2 for its local x, y, z

    [[nodiscard]] static WorldShape MakeBox(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    [[nodiscard]] static WorldShape MakeSphere(Vector3 center, float radius);
    // A capsule between two end-sphere centres.
    [[nodiscard]] static WorldShape MakeCapsule(Vector3 point0, Vector3 point1, float radius);

    // This shape carried by a pose: `this` is in the pose's local frame.
    [[nodiscard]] WorldShape Placed(Vector3 position, Quaternion poseRotation) const;
    // This shape moved along `offset`.
    [[nodiscard]] WorldShape Moved(Vector3 offset) const;

    // Capsule end-sphere centres in world space (both the centre for other kinds).
    [[nodiscard]] Vector3 GetPoint0() const;
    [[nodiscard]] Vector3 GetPoint1() const;
    // Not for meshes (their bounds come from the triangles).
    [[nodiscard]] Bounds GetBounds() const;
    // The point itself when inside; otherwise the nearest point on the surface. Not for meshes.
    [[nodiscard]] Vector3 ClosestPoint(Vector3 point) const;
    [[nodiscard]] bool Contains(Vector3 point) const;
    // Touching counts. Not for meshes.
    [[nodiscard]] bool OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const;

    // The first place a ray from `origin` along the unit `direction` enters the shape within maxDistance.
    // A ray that starts inside reports nothing. Not for meshes.
    [[nodiscard]] std::optional<ShapeHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance) const;
    // The first place a sphere swept from `origin` along the unit `direction` touches the shape. A sphere that
    // starts out touching reports nothing (callers test that first). Not for meshes.
    [[nodiscard]] std::optional<ShapeHit> SphereCast(Vector3 origin, float sphereRadius, Vector3 direction,
                                                     float maxDistance) const;

    // A ray against one triangle, either side facing.
    [[nodiscard]] static std::optional<ShapeHit> RaycastTriangle(Vector3 origin, Vector3 direction, float maxDistance,
                                                                 Vector3 a, Vector3 b, Vector3 c);
    [[nodiscard]] static Vector3 ClosestPointOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);
    [[nodiscard]] static Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b);
};

}  // namespace engine
