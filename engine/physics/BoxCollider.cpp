/*
 * Turns a local centre and size into a box shape under the object's scale, and reports each change
 * of either to the base collider.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeTable.h"

#include <cmath>

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    MarkShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    MarkShapeChanged();
}

WorldShape BoxCollider::GetLocalShape(Vector3 lossyScale) const {
    Vector3 scaled = Vector3::Scale(size_, lossyScale);
    // A mirrored axis still gives a positive extent: size 2 at scale -3 gives 3, while a centre at
    // 1 moves to -3.
    Vector3 halfExtents(std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f);
    return WorldShape::MakeBox(Vector3::Scale(center_, lossyScale), Quaternion::identity, halfExtents);
}

void BoxCollider::Describe(TypeTable<BoxCollider>& table) {
    table.Base<Collider>();
    table.Property("center", &BoxCollider::GetCenter, &BoxCollider::SetCenter);
    table.Property("size", &BoxCollider::GetSize, &BoxCollider::SetSize);
}

}  // namespace engine
