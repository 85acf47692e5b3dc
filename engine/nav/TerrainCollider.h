#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

template <typename T>
class TypeTable;

// Makes the Terrain on its object solid: at its creation step it gives the object a MeshCollider (adding one
// when there is none) holding the terrain's grid, two triangles per cell, facing up. The collider is static
// scene geometry, so the navigation mesh walks on it too. Heights changed later need Rebuild().
class TerrainCollider final : public Behaviour {
public:
    void Rebuild();

    static void Describe(TypeTable<TerrainCollider>& table);

protected:
    void Awake() override;
};

}  // namespace engine
