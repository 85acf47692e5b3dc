#include "engine/physics/ConvexQueries.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <optional>

namespace engine {
namespace {

// Below this gap (meters) two shapes count as touching, and a sweep stops advancing.
constexpr float kTouchTolerance = 1e-4f;
constexpr int kMaxSweepIterations = 48;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// A Bullet shape built on the stack for one test: these shapes are small and cheap to make, so queries keep
// no shape cache and allocate nothing.
class TemporaryShape {
public:
    explicit TemporaryShape(const WorldShape& shape) {
        transform_.setRotation(btQuaternion(shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w));
        transform_.setOrigin(ToBullet(shape.center));
        switch (shape.kind) {
            case ShapeKind::Sphere:
                shape_ = &sphere_.emplace(shape.radius);
                break;
            case ShapeKind::Capsule:
                if (shape.axis == 0) {
                    shape_ = &capsuleX_.emplace(shape.radius, shape.halfSegment * 2.0f);
                } else if (shape.axis == 2) {
                    shape_ = &capsuleZ_.emplace(shape.radius, shape.halfSegment * 2.0f);
                } else {
                    shape_ = &capsuleY_.emplace(shape.radius, shape.halfSegment * 2.0f);
                }
                break;
            default:
                shape_ = &box_.emplace(ToBullet(shape.halfExtents));
                break;
        }
    }

    TemporaryShape(Vector3 a, Vector3 b, Vector3 c) {
        transform_.setIdentity();
        btTriangleShape& triangle = triangle_.emplace(ToBullet(a), ToBullet(b), ToBullet(c));
        triangle.setMargin(0.0f);
        shape_ = &triangle;
    }

    [[nodiscard]] const btConvexShape& GetShape() const { return *shape_; }
    [[nodiscard]] const btTransform& GetTransform() const { return transform_; }
    void MoveBy(Vector3 offset) { transform_.setOrigin(transform_.getOrigin() + ToBullet(offset)); }

private:
    btTransform transform_;
    const btConvexShape* shape_ = nullptr;
    std::optional<btBoxShape> box_;
    std::optional<btSphereShape> sphere_;
    std::optional<btCapsuleShape> capsuleY_;
    std::optional<btCapsuleShapeX> capsuleX_;
    std::optional<btCapsuleShapeZ> capsuleZ_;
    std::optional<btTriangleShape> triangle_;
};

struct Gap {
    bool overlapping = false;
    float separation = 0.0f;  // meters between the surfaces (margins included)
    Vector3 normal;           // unit, from the target towards the cast shape
    Vector3 targetPoint;      // nearest point on the target's surface
};

// Bullet measures between the shapes' cores and leaves the rounding margins to us.
Gap MeasureGap(const TemporaryShape& cast, const TemporaryShape& target) {
    btGjkEpaSolver2::sResults results;
    bool separated = btGjkEpaSolver2::Distance(&cast.GetShape(), cast.GetTransform(), &target.GetShape(),
                                               target.GetTransform(), btVector3(1.0f, 0.0f, 0.0f), results);
    Gap gap;
    if (!separated) {
        gap.overlapping = true;
        return gap;
    }
    btVector3 between = results.witnesses[0] - results.witnesses[1];
    float coreDistance = between.length();
    float margins = cast.GetShape().getMargin() + target.GetShape().getMargin();
    gap.separation = coreDistance - margins;
    gap.overlapping = gap.separation <= kTouchTolerance;
    if (coreDistance > 0.0f) {
        gap.normal = FromBullet(between / coreDistance);
    }
    gap.targetPoint = FromBullet(results.witnesses[1]) + gap.normal * target.GetShape().getMargin();
    return gap;
}

// Conservative advancement: move the cast shape by the gap's share along the sweep until it touches. For a
// pure translation between convex shapes every step is safe, and it converges in a handful of steps.
std::optional<ShapeHit> SweepShapes(TemporaryShape& cast, Vector3 direction, float maxDistance,
                                    const TemporaryShape& target) {
    float travelled = 0.0f;
    for (int i = 0; i < kMaxSweepIterations; ++i) {
        Gap gap = MeasureGap(cast, target);
        if (gap.overlapping) {
            if (i == 0) {
                return std::nullopt;
            }
            return ShapeHit{travelled, gap.targetPoint, gap.normal.sqrMagnitude() > 0.0f ? gap.normal : -direction};
        }
        float approach = -Vector3::Dot(direction, gap.normal);
        if (approach <= 1e-6f) {
            return std::nullopt;
        }
        float step = gap.separation / approach;
        if (travelled + step > maxDistance) {
            return std::nullopt;
        }
        travelled += step;
        cast.MoveBy(direction * step);
        if (gap.separation < kTouchTolerance * 2.0f) {
            Gap last = MeasureGap(cast, target);
            Vector3 normal = last.normal.sqrMagnitude() > 0.0f ? last.normal : gap.normal;
            return ShapeHit{travelled, last.overlapping ? gap.targetPoint : last.targetPoint, normal};
        }
    }
    return std::nullopt;
}

}  // namespace

bool ConvexQueries::Overlap(const WorldShape& a, const WorldShape& b) {
    return MeasureGap(TemporaryShape(a), TemporaryShape(b)).overlapping;
}

bool ConvexQueries::OverlapsTriangle(const WorldShape& shape, Vector3 a, Vector3 b, Vector3 c) {
    return MeasureGap(TemporaryShape(shape), TemporaryShape(a, b, c)).overlapping;
}

std::optional<ShapeHit> ConvexQueries::Sweep(const WorldShape& cast, Vector3 direction, float maxDistance,
                                             const WorldShape& target) {
    TemporaryShape moving(cast);
    return SweepShapes(moving, direction, maxDistance, TemporaryShape(target));
}

std::optional<ShapeHit> ConvexQueries::SweepTriangle(const WorldShape& cast, Vector3 direction, float maxDistance,
                                                     Vector3 a, Vector3 b, Vector3 c) {
    TemporaryShape moving(cast);
    return SweepShapes(moving, direction, maxDistance, TemporaryShape(a, b, c));
}

}  // namespace engine
