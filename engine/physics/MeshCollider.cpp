/*
 * Collides and answers queries from vertices and triangle indices held in the object's local
 * space. The setters store what they are given and mark the shape changed even when the indices do
 * not fit; the point and ray queries check the mesh first and treat an unfit one as having no
 * surface. Vertices are taken to world space during each query, so results follow the transform,
 * at a cost that grows with the size of the mesh.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"

#include <limits>

namespace engine {

// Indices are not checked here, so new vertices can be set before the triangles that go with them.
void MeshCollider::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    MarkShapeChanged();
}

void MeshCollider::SetTriangles(std::vector<int> triangles) {
    triangles_ = std::move(triangles);
    // An empty list passes this check, so clearing the triangles logs no warning.
    if (!CheckIndices()) {
        Debug::LogWarning(
            "MeshCollider.SetTriangles: '{}' has {} indices for {} vertices; it collides with nothing "
            "until its triangles fit",
            GetName(), triangles_.size(), vertices_.size());
    }
    MarkShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    // Vertices go in first because SetTriangles checks the indices against them. Assigning the
    // member directly also means the shape is marked changed once, not twice.
    vertices_ = std::move(vertices);
    SetTriangles(std::move(triangles));
}

bool MeshCollider::HasValidMesh() const {
    return !triangles_.empty() && CheckIndices();
}

bool MeshCollider::CheckIndices() const {
    if (triangles_.size() % 3 != 0) {
        return false;
    }
    for (int index : triangles_) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size()) {
            return false;
        }
    }
    return true;
}

// Only the kind is filled in: it makes Collider call the mesh functions below, which read the
// arrays themselves. The scale is unused because those functions pass each vertex through the
// transform.
WorldShape MeshCollider::GetLocalShape(Vector3 /*lossyScale*/) const {
    WorldShape shape;
    shape.kind = ShapeKind::Mesh;
    return shape;
}

// Covers every vertex, including those no triangle uses, and does not depend on the indices being
// valid.
Bounds MeshCollider::GetMeshBounds() const {
    if (vertices_.empty()) {
        return Bounds(GetTransform().GetPosition(), Vector3::zero);
    }
    const Transform& transform = GetTransform();
    // The box starts inside out so that the first vertex sets both corners. For world x values 2
    // and then -1, low goes to 2 and then -1, while high goes to 2 and stays.
    Vector3 low = Vector3::one * std::numeric_limits<float>::max();
    Vector3 high = -low;
    for (Vector3 vertex : vertices_) {
        Vector3 world = transform.TransformPoint(vertex);
        low = Vector3::Min(low, world);
        high = Vector3::Max(high, world);
    }
    Bounds bounds;
    bounds.SetMinMax(low, high);
    return bounds;
}

// Scene meshes are rarely asked for one point, so this walks every triangle rather than keeping a tree.
Vector3 MeshCollider::ClosestPointOnMesh(Vector3 position) const {
    if (!HasValidMesh()) {
        return position;
    }
    const Transform& transform = GetTransform();
    Vector3 best = position;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        Vector3 a = transform.TransformPoint(vertices_[static_cast<std::size_t>(triangles_[i])]);
        Vector3 b = transform.TransformPoint(vertices_[static_cast<std::size_t>(triangles_[i + 1])]);
        Vector3 c = transform.TransformPoint(vertices_[static_cast<std::size_t>(triangles_[i + 2])]);
        Vector3 point = WorldShape::ClosestPointOnTriangle(position, a, b, c);
        // Squared distances order the same way as real ones, so no square root is needed. On a tie
        // the earlier triangle is kept.
        float distance = (point - position).sqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

std::optional<ShapeHit> MeshCollider::RaycastMesh(const Ray& ray, float maxDistance) const {
    if (!HasValidMesh()) {
        return std::nullopt;
    }
    const Transform& transform = GetTransform();
    std::optional<ShapeHit> best;
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        Vector3 a = transform.TransformPoint(vertices_[static_cast<std::size_t>(triangles_[i])]);
        Vector3 b = transform.TransformPoint(vertices_[static_cast<std::size_t>(triangles_[i + 1])]);
        Vector3 c = transform.TransformPoint(vertices_[static_cast<std::size_t>(triangles_[i + 2])]);
        // Each hit shortens the reach for the triangles after it: with maxDistance 10 and a hit at
        // 4, the rest are tested only up to 4. That is why a later hit can replace best without
        // comparing distances.
        float reach = best ? best->distance : maxDistance;
        if (std::optional<ShapeHit> hit = WorldShape::RaycastTriangle(ray.origin, ray.direction, reach, a, b, c)) {
            best = hit;
        }
    }
    return best;
}

void MeshCollider::Describe(TypeTable<MeshCollider>& table) {
    table.Base<Collider>();
    table.Property("vertices", &MeshCollider::GetVertices, &MeshCollider::SetVertices);
    table.Property("triangles", &MeshCollider::GetTriangles, &MeshCollider::SetTriangles);
}

}  // namespace engine
