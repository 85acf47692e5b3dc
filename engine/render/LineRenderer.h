#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

template <typename T>
class TypeTable;

// A polyline through a list of points (lasers, ropes, wakes), drawn with the renderer's material.
// Starts with two points, (0, 0, 0) and (0, 0, 1), as the engine's does. The width runs from startWidth to
// endWidth along the line, times widthMultiplier; the colour from startColor to endColor.
class LineRenderer final : public Renderer {
public:
    float startWidth = 1.0f;  // meters
    float endWidth = 1.0f;    // meters
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    // World points, or points in the object's own space when false.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;

    [[nodiscard]] int positionCount() const { return static_cast<int>(positions_.size()); }
    // Keeps the first points; new ones are (0, 0, 0). Negative counts are refused with an error line.
    void SetPositionCount(int count);
    // Indices outside 0..positionCount-1 are refused with an error line (GetPosition then gives zero).
    [[nodiscard]] Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    // Sets the first min(count, positionCount) points; the count does not change, as in the engine, so set
    // positionCount first.
    void SetPositions(const std::vector<Vector3>& positions);
    [[nodiscard]] const std::vector<Vector3>& GetPositions() const { return positions_; }
    // The point in world space, whichever space the line uses.
    [[nodiscard]] Vector3 GetWorldPosition(int index) const;

    static void Describe(TypeTable<LineRenderer>& table);

private:
    [[nodiscard]] bool IsValidIndex(int index, const char* operation) const;
    // Scene data and copies give the whole list, count included.
    void ReplacePositions(const std::vector<Vector3>& positions) { positions_ = positions; }

    std::vector<Vector3> positions_{Vector3::zero, Vector3::forward};
};

}  // namespace engine
