#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

#include <optional>
#include <vector>

namespace engine {

template <typename T>
class TypeTable;

// A ribbon left behind a moving object (flight trails, boosts). After each frame's LateUpdate step it drops the
// world points older than `time` seconds of game time and, while emitting, adds the object's position once it
// has moved minVertexDistance from the last point it added. Points are always in world space, oldest first.
class TrailRenderer final : public Renderer {
public:
    float time = 5.0f;               // seconds each point lives
    float minVertexDistance = 0.1f;  // meters
    bool emitting = true;
    float startWidth = 1.0f;  // meters, at the newest point
    float endWidth = 1.0f;    // meters, at the oldest point
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    [[nodiscard]] int positionCount() const { return static_cast<int>(points_.size()); }
    // Indices outside 0..positionCount-1 are refused with an error line (GetPosition then gives zero).
    [[nodiscard]] Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    // Sets the first min(count, positionCount) points, as the engine does.
    void SetPositions(const std::vector<Vector3>& positions);
    [[nodiscard]] std::vector<Vector3> GetPositions() const;
    // A new newest point, born now.
    void AddPosition(Vector3 position);
    // Removes every point.
    void Clear() { points_.clear(); }

    static void Describe(TypeTable<TrailRenderer>& table);

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double birthTime = 0.0;  // game time
    };

    [[nodiscard]] bool IsValidIndex(int index, const char* operation) const;
    void DropExpiredPoints(double now);

    std::vector<Point> points_;
    std::optional<Vector3> lastAdded_;
};

}  // namespace engine
