#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Triangles with per-vertex normals, tangents, colours and texture coordinates. Game code builds it (skid
// marks rebuild theirs whenever they change); the window reads it through the plain accessors to draw it.
// The per-vertex arrays are either empty or as long as the vertex list; the setters refuse anything else
// with a warning, and SetTriangles refuses indices outside the vertex list, so a reader can trust them.
class Mesh final : public Object {
public:
    Mesh() = default;
    explicit Mesh(std::string name) { SetName(std::move(name)); }

    // Drops every vertex, attribute and triangle; the bounds become empty.
    void Clear();
    // Takes every array and the bounds of `other` (the name stays).
    void CopyFrom(const Mesh& other);

    // New vertices drop attributes and triangles that no longer fit, and recompute the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetTangents(std::vector<Vector4> tangents);
    void SetColors(std::vector<Color> colors);
    void SetUV(std::vector<Vector2> uv);
    // Three indices per triangle, counter-clockwise seen from the front.
    void SetTriangles(std::vector<int> triangles);
    void RecalculateBounds();

    [[nodiscard]] std::span<const Vector3> GetVertices() const { return vertices_; }
    [[nodiscard]] std::span<const Vector3> GetNormals() const { return normals_; }
    [[nodiscard]] std::span<const Vector4> GetTangents() const { return tangents_; }
    [[nodiscard]] std::span<const Color> GetColors() const { return colors_; }
    [[nodiscard]] std::span<const Vector2> GetUV() const { return uv_; }
    [[nodiscard]] std::span<const int> GetTriangles() const { return triangles_; }
    [[nodiscard]] int GetVertexCount() const { return static_cast<int>(vertices_.size()); }
    [[nodiscard]] const Bounds& GetBounds() const { return bounds_; }
    // Grows by one at every change, so a drawer can tell when to upload again.
    [[nodiscard]] std::uint64_t GetVersion() const { return version_; }

private:
    template <typename T>
    bool AcceptsAttribute(const std::vector<T>& values, const char* operation) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
