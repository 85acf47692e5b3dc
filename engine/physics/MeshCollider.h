#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

// A triangle mesh for scene geometry (streets, terrain pieces, ramps). It is never convex: it may be static
// or sit on a kinematic body, but it does not collide as part of a moving dynamic body (that is refused with
// a warning when the body is set up).
class MeshCollider final : public Collider {
public:
    // Points in the object's local space.
    [[nodiscard]] const std::vector<Vector3>& GetVertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    // Three vertex indices per triangle. Indices outside the vertex list are refused with a warning.
    [[nodiscard]] const std::vector<int>& GetTriangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

    [[nodiscard]] int GetTriangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    // False (with the reason in the log when it was set) when the triangles do not fit the vertices.
    [[nodiscard]] bool HasValidMesh() const;

    [[nodiscard]] WorldShape GetLocalShape(Vector3 lossyScale) const override;

    static void Describe(TypeTable<MeshCollider>& table);

protected:
    [[nodiscard]] Bounds GetMeshBounds() const override;
    [[nodiscard]] Vector3 ClosestPointOnMesh(Vector3 position) const override;
    [[nodiscard]] std::optional<ShapeHit> RaycastMesh(const Ray& ray, float maxDistance) const override;

private:
    [[nodiscard]] bool CheckIndices() const;

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace engine
