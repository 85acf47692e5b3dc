/*
 * Turns the terrain's samples into an indexed triangle mesh and hands it to a MeshCollider on the
 * same object. Awake builds it once, and Rebuild can be run again, reusing the collider it finds.
 */
#include "engine/nav/TerrainCollider.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeTable.h"
#include "engine/nav/Terrain.h"
#include "engine/physics/MeshCollider.h"

#include <vector>

namespace engine {

void TerrainCollider::Awake() {
    Rebuild();
}

void TerrainCollider::Rebuild() {
    const Terrain* terrain = GetGameObject().GetComponent<Terrain>();
    if (terrain == nullptr) {
        Debug::LogWarning("TerrainCollider on '{}': there is no Terrain on the object", GetGameObject().GetName());
        return;
    }
    MeshCollider* collider = GetGameObject().GetComponent<MeshCollider>();
    if (collider == nullptr) {
        collider = &GetGameObject().AddComponent<MeshCollider>();
    }

    const int resolution = terrain->GetResolution();
    std::vector<Vector3> vertices;
    vertices.reserve(static_cast<std::size_t>(resolution * resolution));
    // Row by row order gives each vertex the index z * resolution + x, which the triangle loop
    // below relies on. Positions are relative to the terrain's origin, since the object's position
    // is not added.
    for (int z = 0; z < resolution; ++z) {
        for (int x = 0; x < resolution; ++x) {
            vertices.push_back({static_cast<float>(x) * terrain->GetCellWidth(), terrain->GetSampleHeight(x, z),
                                static_cast<float>(z) * terrain->GetCellLength()});
        }
    }
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>((resolution - 1) * (resolution - 1) * 6));
    for (int z = 0; z + 1 < resolution; ++z) {
        for (int x = 0; x + 1 < resolution; ++x) {
            // With resolution 3, cell (1, 1) has corners 4, 5, 7 and 8, giving triangles 4, 7, 8
            // and 4, 8, 5. They share the diagonal 4 to 8, the one Terrain::SampleHeight splits
            // on.
            const int v00 = z * resolution + x;
            const int v10 = v00 + 1;
            const int v01 = v00 + resolution;
            const int v11 = v01 + 1;
            // Wound so the normals point up: walkable for the navigation mesh.
            triangles.insert(triangles.end(), {v00, v01, v11, v00, v11, v10});
        }
    }
    collider->SetMesh(std::move(vertices), std::move(triangles));
}

void TerrainCollider::Describe(TypeTable<TerrainCollider>& table) {
    table.Operation("Rebuild", &TerrainCollider::Rebuild);
}

}  // namespace engine
