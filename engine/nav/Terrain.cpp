/*
 * Answers height queries over a square grid held in one flat array. SampleHeight turns a world
 * position into grid coordinates, reads the corners of the cell through GetSampleHeight and
 * interpolates on one of its two triangles. Awake only warns about a grid of the wrong size;
 * clamping and bounds checks in the accessors keep later reads inside the array.
 */
#include "engine/nav/Terrain.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Terrain::Awake() {
    const std::size_t expected = static_cast<std::size_t>(GetResolution()) * static_cast<std::size_t>(GetResolution());
    if (heightmapResolution < 2 || heights.size() != expected) {
        Debug::LogWarning("Terrain on '{}': {} heights for a resolution of {}, expected {}; missing heights read as 0",
                          GetGameObject().GetName(), heights.size(), heightmapResolution, expected);
    }
}

int Terrain::GetResolution() const {
    // At least two samples per side means one cell exists and dividing by resolution - 1 cannot
    // divide by zero.
    return std::max(heightmapResolution, 2);
}

float Terrain::GetCellWidth() const {
    return size.x / static_cast<float>(GetResolution() - 1);
}

float Terrain::GetCellLength() const {
    return size.z / static_cast<float>(GetResolution() - 1);
}

float Terrain::GetSampleHeight(int x, int z) const {
    const int last = GetResolution() - 1;
    // With resolution 3, sample (5, 1) clamps to x = 2 and reads index 1 * 3 + 2 = 5.
    const std::size_t index =
        static_cast<std::size_t>(std::clamp(z, 0, last)) * static_cast<std::size_t>(GetResolution()) +
        static_cast<std::size_t>(std::clamp(x, 0, last));
    return index < heights.size() ? heights[index] * size.y : 0.0f;
}

float Terrain::SampleHeight(Vector3 worldPosition) const {
    const Vector3 origin = GetTransform().GetPosition();
    const float last = static_cast<float>(GetResolution() - 1);
    const float gridX =
        std::clamp(GetCellWidth() > 0.0f ? (worldPosition.x - origin.x) / GetCellWidth() : 0.0f, 0.0f, last);
    const float gridZ =
        std::clamp(GetCellLength() > 0.0f ? (worldPosition.z - origin.z) / GetCellLength() : 0.0f, 0.0f, last);
    // On the far edge gridX equals the last sample, which starts no cell. With resolution 3, gridX
    // 2 becomes cell 1 with fx 1.
    const int cellX = std::min(static_cast<int>(std::floor(gridX)), GetResolution() - 2);
    const int cellZ = std::min(static_cast<int>(std::floor(gridZ)), GetResolution() - 2);
    const float fx = gridX - static_cast<float>(cellX);
    const float fz = gridZ - static_cast<float>(cellZ);
    // With corners h00 = 0, h01 = 2, h11 = 4 and fx = 0.25, fz = 0.5, the first triangle applies:
    // 0 + 0.5 * 2 + 0.25 * 2 = 1.5.
    const float h00 = GetSampleHeight(cellX, cellZ);
    const float h10 = GetSampleHeight(cellX + 1, cellZ);
    const float h01 = GetSampleHeight(cellX, cellZ + 1);
    const float h11 = GetSampleHeight(cellX + 1, cellZ + 1);
    // The cell's diagonal runs from (0, 0) to (1, 1), as in the collider's triangles.
    const float height =
        fz >= fx ? h00 + fz * (h01 - h00) + fx * (h11 - h01) : h00 + fx * (h10 - h00) + fz * (h11 - h10);
    return origin.y + height;
}

void Terrain::Describe(TypeTable<Terrain>& table) {
    table.Field("size", &Terrain::size);
    table.Field("heightmapResolution", &Terrain::heightmapResolution);
    table.Field("heights", &Terrain::heights);
}

}  // namespace engine
