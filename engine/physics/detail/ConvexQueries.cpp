#include "engine/physics/detail/ConvexQueries.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine {
namespace {

// Below this gap (meters) two shapes count as touching.
constexpr float kTouchTolerance = 1e-4f;
// A sweep stops advancing this close and works out the rest from the last gap: any closer and GJK can no longer
// tell the shapes apart, so it would lose the contact point.
constexpr float kSweepStopGap = 2e-3f;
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
            case ShapeKind::Sphere: shape_ = &sphere_.emplace(shape.radius); break;
            case ShapeKind::Capsule:
                if (shape.axis == 0) {
                    shape_ = &capsuleX_.emplace(shape.radius, shape.halfSegment * 2.0f);
                } else if (shape.axis == 2) {
                    shape_ = &capsuleZ_.emplace(shape.radius, shape.halfSegment * 2.0f);
                } else {
                    shape_ = &capsuleY_.emplace(shape.radius, shape.halfSegment * 2.0f);
                }
                break;
            default: {
                // Bullet rounds box edges by its margin; queries want the sharp box the collider describes.
                btBoxShape& box = box_.emplace(ToBullet(shape.halfExtents));
                box.setMargin(0.0f);
                shape_ = &box;
                break;
            }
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
    bool separated = false;   // false when the shapes' cores overlap (no witness points then)
    float separation = 0.0f;  // meters between the surfaces (margins included)
    Vector3 normal;           // unit, from the target towards the cast shape
    Vector3 targetPoint;      // nearest point on the target's surface

    [[nodiscard]] bool Touching() const { return !separated || separation <= kTouchTolerance; }
};

// Bullet measures between the shapes' cores and leaves the rounding margins to us.
Gap MeasureGap(const TemporaryShape& cast, const TemporaryShape& target) {
    btGjkEpaSolver2::sResults results;
    Gap gap;
    gap.separated = btGjkEpaSolver2::Distance(&cast.GetShape(), cast.GetTransform(), &target.GetShape(),
                                              target.GetTransform(), btVector3(1.0f, 0.0f, 0.0f), results);
    if (!gap.separated) {
        return gap;
    }
    btVector3 between = results.witnesses[0] - results.witnesses[1];
    float coreDistance = between.length();
    gap.separation = coreDistance - cast.GetShape().getMargin() - target.GetShape().getMargin();
    if (coreDistance > 0.0f) {
        gap.normal = FromBullet(between / coreDistance);
    }
    gap.targetPoint = FromBullet(results.witnesses[1]) + gap.normal * target.GetShape().getMargin();
    return gap;
}

// Conservative advancement: move the cast shape up to the plane that separates it from the target, until they
// touch. For a translation between convex shapes no step can pass through, and a handful of steps converge.
// Each step stops just short of the plane, so the last measurement still has witness points for the contact.
std::optional<ShapeHit> SweepShapes(TemporaryShape& cast, Vector3 direction, float maxDistance,
                                    const TemporaryShape& target) {
    float travelled = 0.0f;
    for (int i = 0; i < kMaxSweepIterations; ++i) {
        Gap gap = MeasureGap(cast, target);
        if (i == 0 && gap.Touching()) {
            return std::nullopt;
        }
        if (!gap.separated) {
            // Stepped into it (only with degenerate shapes): report where the previous step ended.
            return ShapeHit{travelled, FromBullet(cast.GetTransform().getOrigin()), -direction};
        }
        float approach = -Vector3::Dot(direction, gap.normal);
        if (approach <= 1e-6f || travelled + gap.separation / approach > maxDistance) {
            return std::nullopt;
        }
        if (gap.separation <= kSweepStopGap) {
            return ShapeHit{travelled + gap.separation / approach, gap.targetPoint, gap.normal};
        }
        float step = (gap.separation - kSweepStopGap * 0.5f) / approach;
        travelled += step;
        cast.MoveBy(direction * step);
    }
    return std::nullopt;
}

}  // namespace

bool ConvexQueries::Overlap(const WorldShape& a, const WorldShape& b) {
    return MeasureGap(TemporaryShape(a), TemporaryShape(b)).Touching();
}

bool ConvexQueries::OverlapsTriangle(const WorldShape& shape, Vector3 a, Vector3 b, Vector3 c) {
    return MeasureGap(TemporaryShape(shape), TemporaryShape(a, b, c)).Touching();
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
