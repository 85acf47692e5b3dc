/*
 * Fills and guards the arrays of a mesh. The attribute and triangle setters check against the
 * current vertex list, so vertices go in first: normals set on a mesh without vertices are refused
 * unless they are empty. Refused input leaves the old data and version_ alone, while an accepted
 * change raises version_ even when the new values equal the old ones.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace engine {

template <typename T>
bool Mesh::AcceptsAttribute(const std::vector<T>& values, const char* operation) const {
    // An empty array passes whatever the vertex count, which is how a caller removes an attribute.
    if (values.empty() || values.size() == vertices_.size()) {
        return true;
    }
    Debug::LogWarning("Mesh.{}: {} values for {} vertices on '{}'; kept the old ones", operation, values.size(),
                      vertices_.size(), GetName());
    return false;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    ++version_;
}

void Mesh::CopyFrom(const Mesh& other) {
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    tangents_ = other.tangents_;
    colors_ = other.colors_;
    uv_ = other.uv_;
    triangles_ = other.triangles_;
    bounds_ = other.bounds_;
    ++version_;
}

// Replaces the vertices first, then tests what is left against the new count. Going from 4
// vertices to 3 drops normals of length 4, and a single index of 3 drops the whole triangle list.
// With an unchanged count everything stays, even if the shape is different.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    const std::size_t count = vertices_.size();
    auto dropIfMismatched = [count](auto& attribute) {
        if (attribute.size() != count) {
            attribute.clear();
        }
    };
    dropIfMismatched(normals_);
    dropIfMismatched(tangents_);
    dropIfMismatched(colors_);
    dropIfMismatched(uv_);
    const bool trianglesFit = std::all_of(triangles_.begin(), triangles_.end(), [count](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < count;
    });
    if (!trianglesFit) {
        triangles_.clear();
    }
    // Also raises version_, so this setter does not do it itself.
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (AcceptsAttribute(normals, "SetNormals")) {
        normals_ = std::move(normals);
        ++version_;
    }
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    if (AcceptsAttribute(tangents, "SetTangents")) {
        tangents_ = std::move(tangents);
        ++version_;
    }
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (AcceptsAttribute(colors, "SetColors")) {
        colors_ = std::move(colors);
        ++version_;
    }
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (AcceptsAttribute(uv, "SetUV")) {
        uv_ = std::move(uv);
        ++version_;
    }
}

// Checks the whole list before moving it in, so a bad index near the end cannot leave half a
// change. An empty list passes both checks and removes the triangles.
void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogWarning("Mesh.SetTriangles: {} indices on '{}' is not a whole number of triangles; kept the old ones",
                          triangles.size(), GetName());
        return;
    }
    const std::size_t count = vertices_.size();
    for (int index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= count) {
            Debug::LogWarning("Mesh.SetTriangles: index {} is outside the {} vertices of '{}'; kept the old ones",
                              index, count, GetName());
            return;
        }
    }
    triangles_ = std::move(triangles);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
    } else {
        // Starts from a real vertex, so that the box does not stretch to a point the mesh never
        // touches.
        bounds_ = Bounds(vertices_.front(), Vector3::zero);
        for (const Vector3& vertex : vertices_) {
            bounds_.Encapsulate(vertex);
        }
    }
    ++version_;
}

}  // namespace engine
