/*
 * Describes a sphere by a local centre and radius and turns them into a scaled WorldShape on
 * request. Both setters call MarkShapeChanged, since a shape built earlier no longer matches.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeTable.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        Debug::LogWarning("SphereCollider.SetRadius: radius {} on '{}' must be a finite value of 0 or more", radius,
                          GetName());
        return;
    }
    radius_ = radius;
    MarkShapeChanged();
}

WorldShape SphereCollider::GetLocalShape(Vector3 lossyScale) const {
    // Absolute values keep a mirrored axis from giving a negative radius: scale (1, -3, 2) yields
    // 3, so radius 0.5 becomes 1.5.
    float scale = std::max({std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)});
    return WorldShape::MakeSphere(Vector3::Scale(center_, lossyScale), radius_ * scale);
}

void SphereCollider::Describe(TypeTable<SphereCollider>& table) {
    table.Base<Collider>();
    table.Property("center", &SphereCollider::GetCenter, &SphereCollider::SetCenter);
    table.Property("radius", &SphereCollider::GetRadius, &SphereCollider::SetRadius);
}

}  // namespace engine
