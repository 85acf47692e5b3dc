#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

template <typename T>
class TypeTable;

// A height field: a square grid of heights over a rectangle that starts at the object's position and spans
// size.x along world x and size.z along world z (terrains are never rotated or scaled). Between samples the
// surface is two triangles per cell, the same ones its TerrainCollider collides with.
class Terrain final : public Behaviour {
public:
    Vector3 size{100.0f, 30.0f, 100.0f};  // meters: width (x), greatest height (y), length (z)
    int heightmapResolution = 2;          // samples per side, at least 2
    // heightmapResolution² values in 0..1 of size.y, row by row: index = z * resolution + x. Missing values
    // read as 0.
    std::vector<float> heights;

    // The world height of the surface straight above or below the point; points outside the rectangle take the
    // height of its nearest edge.
    [[nodiscard]] float SampleHeight(Vector3 worldPosition) const;
    // Meters above the object's position at grid sample (x, z), clamped into the grid.
    [[nodiscard]] float GetSampleHeight(int x, int z) const;
    [[nodiscard]] int GetResolution() const;
    // Meters between two neighbouring samples along x and along z.
    [[nodiscard]] float GetCellWidth() const;
    [[nodiscard]] float GetCellLength() const;

    static void Describe(TypeTable<Terrain>& table);

protected:
    void Awake() override;
};

}  // namespace engine
