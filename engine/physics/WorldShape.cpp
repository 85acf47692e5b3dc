/*
 * Answers ray, sphere-cast, overlap and closest-point queries for boxes, spheres and capsules
 * placed in the world, with static helpers for segments and triangles. The local Ray helpers find
 * only the entry distance; the public methods apply the distance limit and build the hit point and
 * normal. Boxes are handled by turning the query into the box's own frame and the answer back
 * again. A sphere cast becomes a ray against the shape grown by the sphere's radius, and
 * ClosestPoint then gives the contact on the real surface. Ray directions must have unit length,
 * because the sphere and capsule equations leave that length out.
 */
#include "engine/physics/WorldShape.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Used both as an absolute limit and, for cylinders, relative to the squared axis length.
constexpr float kParallelEpsilon = 1e-12f;

// 0 is x and 2 is z; any other value gives y.
Vector3 AxisVector(int axis) {
    if (axis == 0) {
        return Vector3::right;
    }
    return axis == 2 ? Vector3::forward : Vector3::up;
}

// Entry distance of a ray into a sphere whose surface the ray starts outside of; nothing when it misses.
std::optional<float> RayEnterSphere(Vector3 origin, Vector3 direction, Vector3 center, float radius) {
    Vector3 m = origin - center;
    float b = Vector3::Dot(m, direction);
    float c = Vector3::Dot(m, m) - radius * radius;
    // Starting outside and heading away from the centre can never hit.
    if (c > 0.0f && b > 0.0f) {
        return std::nullopt;
    }
    float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    // The smaller root is the entry. From 5 units away, straight at a sphere of radius 1, b is -5
    // and c is 24, so the distance is 5 - 1 = 4. A start inside gives a negative value, which
    // callers reject.
    return -b - std::sqrt(discriminant);
}

// Entry distance into the side of a finite cylinder (no caps), for a ray starting outside it.
std::optional<float> RayEnterCylinderSide(Vector3 origin, Vector3 direction, Vector3 p0, Vector3 p1, float radius) {
    Vector3 axis = p1 - p0;
    Vector3 fromP0 = origin - p0;
    float axisLength2 = Vector3::Dot(axis, axis);
    float axisDotDir = Vector3::Dot(axis, direction);
    float axisDotFrom = Vector3::Dot(axis, fromP0);
    // The whole equation is multiplied by the squared axis length, which saves normalizing the
    // axis. This term shrinks to zero as the ray turns parallel to the axis.
    float a = axisLength2 - axisDotDir * axisDotDir;
    // A parallel ray or an axis of no length has no usable side entry; for a capsule the end
    // spheres cover those cases.
    if (a < kParallelEpsilon * axisLength2 || axisLength2 < kParallelEpsilon) {
        return std::nullopt;
    }
    float b = axisLength2 * Vector3::Dot(direction, fromP0) - axisDotFrom * axisDotDir;
    float c = axisLength2 * Vector3::Dot(fromP0, fromP0) - axisDotFrom * axisDotFrom - radius * radius * axisLength2;
    float h = b * b - a * c;
    if (h < 0.0f) {
        return std::nullopt;
    }
    float t = (-b - std::sqrt(h)) / a;
    // Position along the axis in the same scaled units, so an axis 2 long accepts 0 to 4 here.
    float along = axisDotFrom + t * axisDotDir;
    if (t < 0.0f || along < 0.0f || along > axisLength2) {
        return std::nullopt;
    }
    return t;
}

// Entry distance into a capsule the ray starts outside of: the nearest of its side and its two end spheres.
std::optional<float> RayEnterCapsule(Vector3 origin, Vector3 direction, Vector3 p0, Vector3 p1, float radius) {
    // The missing caps do no harm: the flat ends of the cylinder lie inside the end spheres, so a
    // ray through an end meets a sphere first.
    std::optional<float> best = RayEnterCylinderSide(origin, direction, p0, p1, radius);
    for (Vector3 end : {p0, p1}) {
        std::optional<float> t = RayEnterSphere(origin, direction, end, radius);
        if (t && *t >= 0.0f && (!best || *t < *best)) {
            best = t;
        }
    }
    return best;
}

struct SlabHit {
    float enter = 0.0f;
    float exit = 0.0f;
    int axis = -1;      // the axis of the face entered; -1 when the ray starts between every pair of faces
    float sign = 0.0f;  // which face of that axis
};

// Ray against an axis-aligned box centred at the origin, in the box's own frame.
std::optional<SlabHit> RaySlabs(Vector3 origin, Vector3 direction, Vector3 halfExtents) {
    SlabHit hit;
    hit.enter = -Mathf::Infinity;
    hit.exit = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        float o = origin[i];
        float d = direction[i];
        float h = halfExtents[i];
        // A ray parallel to this pair of faces either misses the box or is not limited by them;
        // dividing by d would be meaningless.
        if (std::fabs(d) < kParallelEpsilon) {
            if (o < -h || o > h) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-h - o) / d;
        float t2 = (h - o) / d;
        float sign = -1.0f;
        // A ray travelling toward negative values meets the positive face first. With o = 5, d =
        // -1 and h = 1 the distances are 6 and 4, so they swap and the entry is 4 through the +1
        // face.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        // The ray is inside the box only once it is between all three pairs, so the latest entry
        // and the earliest exit count. On a tie the lower axis supplies the normal.
        if (t1 > hit.enter) {
            hit.enter = t1;
            hit.axis = i;
            hit.sign = sign;
        }
        hit.exit = std::min(hit.exit, t2);
    }
    // Leaving one pair before entering another is a miss, and a negative exit puts the box behind
    // the ray. A start inside still returns a result, with a negative enter.
    if (hit.enter > hit.exit || hit.exit < 0.0f) {
        return std::nullopt;
    }
    return hit;
}

}  // namespace

WorldShape WorldShape::MakeBox(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = center;
    shape.rotation = rotation;
    shape.halfExtents = halfExtents;
    return shape;
}

WorldShape WorldShape::MakeSphere(Vector3 center, float radius) {
    WorldShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

// The segment runs along local y, and the rotation turns y onto the span. Points 4 apart with
// radius 1 give a halfSegment of 2 and a total length of 6, as the round ends are not counted in
// halfSegment.
WorldShape WorldShape::MakeCapsule(Vector3 point0, Vector3 point1, float radius) {
    WorldShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = (point0 + point1) * 0.5f;
    shape.radius = radius;
    shape.axis = 1;
    Vector3 span = point1 - point0;
    shape.halfSegment = span.magnitude() * 0.5f;
    // Coinciding points have no direction to turn to, so the capsule acts as a sphere with no
    // rotation.
    shape.rotation = shape.halfSegment > 0.0f ? Quaternion::FromToRotation(Vector3::up, span) : Quaternion::identity;
    return shape;
}

// Treats the current centre and rotation as local to the given pose. The centre is rotated before
// the position is added, so an off-centre shape swings around the pose's origin.
WorldShape WorldShape::Placed(Vector3 position, Quaternion poseRotation) const {
    WorldShape placed = *this;
    placed.center = position + poseRotation * center;
    placed.rotation = poseRotation * rotation;
    return placed;
}

WorldShape WorldShape::Moved(Vector3 offset) const {
    WorldShape moved = *this;
    moved.center += offset;
    return moved;
}

// The end on the negative side of the axis; GetPoint1 is the positive one. Other kinds return
// their centre from both.
Vector3 WorldShape::GetPoint0() const {
    if (kind != ShapeKind::Capsule) {
        return center;
    }
    return center - rotation * (AxisVector(axis) * halfSegment);
}

Vector3 WorldShape::GetPoint1() const {
    if (kind != ShapeKind::Capsule) {
        return center;
    }
    return center + rotation * (AxisVector(axis) * halfSegment);
}

Bounds WorldShape::GetBounds() const {
    switch (kind) {
        case ShapeKind::Sphere: return Bounds(center, Vector3::one * (2.0f * radius));
        case ShapeKind::Capsule: {
            Bounds bounds;
            Vector3 r(radius, radius, radius);
            bounds.SetMinMax(Vector3::Min(GetPoint0(), GetPoint1()) - r, Vector3::Max(GetPoint0(), GetPoint1()) + r);
            return bounds;
        }
        default: {
            Vector3 x = rotation * Vector3::right;
            Vector3 y = rotation * Vector3::up;
            Vector3 z = rotation * Vector3::forward;
            // Each world extent sums how far the three rotated half axes reach in that direction.
            // A box with half extents of 1 turned 45 degrees about y reaches about 1.41 in x and
            // z. Bounds takes full sizes, hence the doubling below.
            Vector3 extents(
                std::fabs(x.x) * halfExtents.x + std::fabs(y.x) * halfExtents.y + std::fabs(z.x) * halfExtents.z,
                std::fabs(x.y) * halfExtents.x + std::fabs(y.y) * halfExtents.y + std::fabs(z.y) * halfExtents.z,
                std::fabs(x.z) * halfExtents.x + std::fabs(y.z) * halfExtents.y + std::fabs(z.z) * halfExtents.z);
            return Bounds(center, extents * 2.0f);
        }
    }
}

Vector3 WorldShape::ClosestPoint(Vector3 point) const {
    switch (kind) {
        case ShapeKind::Sphere: {
            Vector3 offset = point - center;
            float distance = offset.magnitude();
            // A point inside or on the surface is returned as it is. The division runs only when
            // the distance exceeds the radius, so it cannot be by zero for a radius of 0 or more.
            return distance <= radius ? point : center + offset * (radius / distance);
        }
        case ShapeKind::Capsule: {
            Vector3 axisPoint = ClosestPointOnSegment(point, GetPoint0(), GetPoint1());
            Vector3 offset = point - axisPoint;
            float distance = offset.magnitude();
            return distance <= radius ? point : axisPoint + offset * (radius / distance);
        }
        default: {
            Quaternion inverse = Quaternion::Inverse(rotation);
            Vector3 local = inverse * (point - center);
            // In the box's frame each coordinate is limited on its own; one already within its
            // half extent stays unchanged.
            Vector3 clamped(Mathf::Clamp(local.x, -halfExtents.x, halfExtents.x),
                            Mathf::Clamp(local.y, -halfExtents.y, halfExtents.y),
                            Mathf::Clamp(local.z, -halfExtents.z, halfExtents.z));
            return center + rotation * clamped;
        }
    }
}

bool WorldShape::Contains(Vector3 point) const {
    return (ClosestPoint(point) - point).sqrMagnitude() == 0.0f;
}

// Touching counts as overlap. Squared distances are compared to avoid a square root, so radii of 1
// and 0.5 overlap up to a squared distance of 2.25.
bool WorldShape::OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const {
    switch (kind) {
        case ShapeKind::Sphere: {
            float reach = radius + sphereRadius;
            return (sphereCenter - center).sqrMagnitude() <= reach * reach;
        }
        case ShapeKind::Capsule: {
            float reach = radius + sphereRadius;
            Vector3 axisPoint = ClosestPointOnSegment(sphereCenter, GetPoint0(), GetPoint1());
            return (sphereCenter - axisPoint).sqrMagnitude() <= reach * reach;
        }
        default: return (ClosestPoint(sphereCenter) - sphereCenter).sqrMagnitude() <= sphereRadius * sphereRadius;
    }
}

std::optional<ShapeHit> WorldShape::Raycast(Vector3 origin, Vector3 direction, float maxDistance) const {
    switch (kind) {
        case ShapeKind::Sphere: {
            // A ray that starts inside reports no hit. One starting exactly on the surface passes
            // this test and hits at distance 0 when it heads inward.
            if ((origin - center).sqrMagnitude() < radius * radius) {
                return std::nullopt;
            }
            std::optional<float> t = RayEnterSphere(origin, direction, center, radius);
            if (!t || *t < 0.0f || *t > maxDistance) {
                return std::nullopt;
            }
            Vector3 point = origin + direction * *t;
            return ShapeHit{*t, point, (point - center).normalized()};
        }
        case ShapeKind::Capsule: {
            Vector3 p0 = GetPoint0();
            Vector3 p1 = GetPoint1();
            if ((origin - ClosestPointOnSegment(origin, p0, p1)).sqrMagnitude() < radius * radius) {
                return std::nullopt;
            }
            std::optional<float> t = RayEnterCapsule(origin, direction, p0, p1, radius);
            // No test for negative distances is needed, since RayEnterCapsule returns none.
            if (!t || *t > maxDistance) {
                return std::nullopt;
            }
            Vector3 point = origin + direction * *t;
            return ShapeHit{*t, point, (point - ClosestPointOnSegment(point, p0, p1)).normalized()};
        }
        case ShapeKind::Box: {
            Quaternion inverse = Quaternion::Inverse(rotation);
            std::optional<SlabHit> slab = RaySlabs(inverse * (origin - center), inverse * direction, halfExtents);
            // A negative enter means the start is already inside the box.
            if (!slab || slab->enter < 0.0f || slab->axis < 0 || slab->enter > maxDistance) {
                return std::nullopt;
            }
            Vector3 localNormal;
            // The entered face gives the normal in the box's frame; it is rotated to world space
            // below.
            localNormal[slab->axis] = slab->sign;
            return ShapeHit{slab->enter, origin + direction * slab->enter, rotation * localNormal};
        }
        default: return std::nullopt;
    }
}

std::optional<ShapeHit> WorldShape::SphereCast(Vector3 origin, float sphereRadius, Vector3 direction,
                                               float maxDistance) const {
    std::optional<float> t;
    switch (kind) {
        // The moving sphere touches when its centre is at the sum of both radii, so the centre can
        // be cast as a ray.
        case ShapeKind::Sphere: t = RayEnterSphere(origin, direction, center, radius + sphereRadius); break;
        case ShapeKind::Capsule:
            t = RayEnterCapsule(origin, direction, GetPoint0(), GetPoint1(), radius + sphereRadius);
            break;
        case ShapeKind::Box: {
            // The swept sphere's centre against the box grown by the sphere's radius, rounded at the edges:
            // a face of the grown box where it is flat, otherwise one of the edge capsules.
            Quaternion inverse = Quaternion::Inverse(rotation);
            Vector3 localOrigin = inverse * (origin - center);
            Vector3 localDirection = inverse * direction;
            Vector3 grown = halfExtents + Vector3::one * sphereRadius;
            std::optional<SlabHit> slab = RaySlabs(localOrigin, localDirection, grown);
            if (!slab || slab->enter < 0.0f) {
                return std::nullopt;
            }
            Vector3 entry = localOrigin + localDirection * slab->enter;
            // Counts the axes on which the entry point lies beyond the original box. With half
            // extents 1 and radius 0.5, an entry at (1.5, 0.3, 0.2) counts one and is a true face
            // contact, while (1.5, 1.2, 0) counts two and lies where the grown box should be
            // rounded.
            int outside = 0;
            for (int i = 0; i < 3; ++i) {
                outside += std::fabs(entry[i]) > halfExtents[i] ? 1 : 0;
            }
            if (outside <= 1) {
                t = slab->enter;
                break;
            }
            // Tests the twelve edges as capsules, four for each axis i, and keeps the nearest.
            // Their round ends cover the corners. If all miss, t stays empty and the cast reports
            // nothing.
            for (int i = 0; i < 3; ++i) {
                int j = (i + 1) % 3;
                int k = (i + 2) % 3;
                for (float sj : {-1.0f, 1.0f}) {
                    for (float sk : {-1.0f, 1.0f}) {
                        Vector3 a;
                        a[i] = -halfExtents[i];
                        a[j] = sj * halfExtents[j];
                        a[k] = sk * halfExtents[k];
                        Vector3 b = a;
                        b[i] = halfExtents[i];
                        std::optional<float> edge = RayEnterCapsule(localOrigin, localDirection, a, b, sphereRadius);
                        if (edge && (!t || *edge < *t)) {
                            t = edge;
                        }
                    }
                }
            }
            break;
        }
        default: return std::nullopt;
    }
    if (!t || *t < 0.0f || *t > maxDistance) {
        return std::nullopt;
    }
    // The distance belongs to the sphere's centre, so the contact is the shape's point closest to
    // that centre, and the normal points from it to the centre.
    Vector3 sphereAtHit = origin + direction * *t;
    Vector3 point = ClosestPoint(sphereAtHit);
    Vector3 normal = (sphereAtHit - point).normalized();
    // When centre and contact coincide, as with a sphereRadius of 0, there is no direction between
    // them, so the normal faces back along the sweep.
    if (normal.sqrMagnitude() == 0.0f) {
        normal = -direction;
    }
    return ShapeHit{*t, point, normal};
}

std::optional<ShapeHit> WorldShape::RaycastTriangle(Vector3 origin, Vector3 direction, float maxDistance, Vector3 a,
                                                    Vector3 b, Vector3 c) {
    // Solves for the ray point as a + edge1 * u + edge2 * v. For a = (0,0,0), b = (1,0,0), c =
    // (0,1,0) and a ray from (0.25, 0.25, -2) along +z, the determinant is -1, u and v are 0.25
    // and t is 2.
    Vector3 edge1 = b - a;
    Vector3 edge2 = c - a;
    Vector3 p = Vector3::Cross(direction, edge2);
    float determinant = Vector3::Dot(edge1, p);
    // Near zero, the ray runs parallel to the triangle or the triangle has no area. The sign is
    // ignored, so both sides can be hit.
    if (std::fabs(determinant) < kParallelEpsilon) {
        return std::nullopt;
    }
    float inverse = 1.0f / determinant;
    Vector3 s = origin - a;
    float u = Vector3::Dot(s, p) * inverse;
    if (u < 0.0f || u > 1.0f) {
        return std::nullopt;
    }
    Vector3 q = Vector3::Cross(s, edge1);
    float v = Vector3::Dot(direction, q) * inverse;
    // With u and v not negative, a sum above 1 lies beyond the edge from b to c.
    if (v < 0.0f || u + v > 1.0f) {
        return std::nullopt;
    }
    float t = Vector3::Dot(edge2, q) * inverse;
    if (t < 0.0f || t > maxDistance) {
        return std::nullopt;
    }
    Vector3 normal = Vector3::Cross(edge1, edge2).normalized();
    // The normal is turned to face the ray's origin, whatever the winding; in the example above it
    // becomes (0, 0, -1).
    if (Vector3::Dot(normal, direction) > 0.0f) {
        normal = -normal;
    }
    return ShapeHit{t, origin + direction * t, normal};
}

Vector3 WorldShape::ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float length2 = Vector3::Dot(ab, ab);
    if (length2 <= 0.0f) {
        return a;
    }
    // Clamping keeps the result between the ends. For a segment from x = 0 to x = 4 and a point at
    // x = 6, 24 / 16 = 1.5 becomes 1, which is b.
    float t = Mathf::Clamp01(Vector3::Dot(point - a, ab) / length2);
    return a + ab * t;
}

Vector3 WorldShape::ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    // Voronoi regions of the triangle, vertices first, then edges, then the face.
    Vector3 ab = b - a;
    Vector3 ac = c - a;
    Vector3 ap = p - a;
    float d1 = Vector3::Dot(ab, ap);
    float d2 = Vector3::Dot(ac, ap);
    // The point lies behind a along both edges that leave it, so the corner itself is closest. The
    // tests for b and c follow the same idea.
    if (d1 <= 0.0f && d2 <= 0.0f) {
        return a;
    }
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp);
    float d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) {
        return b;
    }
    // vc, vb and va are the unscaled weights of c, b and a. One that is zero or less puts the
    // point on or beyond the opposite edge.
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        // d1 - d3 equals the squared length of ab, so the quotient is the fraction of the way from
        // a to b.
        return a + ab * (d1 / (d1 - d3));
    }
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp);
    float d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) {
        return c;
    }
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        return a + ac * (d2 / (d2 - d6));
    }
    float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        // The two differences are projections onto the edge from b to c, measured from each end,
        // and add up to its squared length.
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // Reached only when no corner or edge was closest. Holds the reciprocal of the weight sum, so
    // the scaled weights add up to 1 and a's share is implied.
    float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

}  // namespace engine
