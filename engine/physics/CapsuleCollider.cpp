/*
 * Builds a capsule shape from a centre, radius, full height and axis under the object's scale. The
 * setters for the last three refuse out-of-range values and keep the old ones, so the shape code
 * can rely on an axis of 0 to 2 and on a finite radius and height of at least 0.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeTable.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    // The negated comparison is also true for NaN, so NaN is refused along with negatives;
    // isfinite adds infinity.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        Debug::LogWarning("CapsuleCollider.SetRadius: radius {} on '{}' must be a finite value of 0 or more", radius,
                          GetName());
        return;
    }
    radius_ = radius;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!(height >= 0.0f) || !std::isfinite(height)) {
        Debug::LogWarning("CapsuleCollider.SetHeight: height {} on '{}' must be a finite value of 0 or more", height,
                          GetName());
        return;
    }
    height_ = height;
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Debug::LogWarning("CapsuleCollider.SetDirection: direction {} on '{}' must be 0, 1 or 2", direction, GetName());
        return;
    }
    direction_ = direction;
    MarkShapeChanged();
}

WorldShape CapsuleCollider::GetLocalShape(Vector3 lossyScale) const {
    Vector3 scale(std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z));
    float along = scale[direction_];
    // The cross-section is round, so the larger of the two other scales is used. With radius 0.5,
    // height 2, direction 1 and scale (1, 2, 3), the radius becomes 1.5 and the half segment 2 -
    // 1.5 = 0.5.
    float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    WorldShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = Vector3::Scale(center_, lossyScale);
    shape.radius = radius_ * across;
    // Clamped to 0 when the two ends meet or overlap, which leaves a sphere of the scaled radius.
    shape.halfSegment = std::max(0.0f, height_ * along * 0.5f - shape.radius);
    shape.axis = direction_;
    return shape;
}

void CapsuleCollider::Describe(TypeTable<CapsuleCollider>& table) {
    table.Base<Collider>();
    table.Property("center", &CapsuleCollider::GetCenter, &CapsuleCollider::SetCenter);
    table.Property("radius", &CapsuleCollider::GetRadius, &CapsuleCollider::SetRadius);
    table.Property("height", &CapsuleCollider::GetHeight, &CapsuleCollider::SetHeight);
    table.Property("direction", &CapsuleCollider::GetDirection, &CapsuleCollider::SetDirection);
}

}  // namespace engine
