/*
 * Keeps a line's points in one list and guards access to them by index. Single-point calls go
 * through IsValidIndex, which logs a bad index and lets the caller fall back. SetPositionCount
 * changes the length, SetPositions only fills it, and the type table swaps the whole list.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Checked before the cast below, which would turn -1 into a huge size.
    if (count < 0) {
        Debug::LogError("LineRenderer.SetPositionCount: count must be 0 or more on '{}', got {}", GetName(), count);
        return;
    }
    positions_.resize(static_cast<std::size_t>(count), Vector3::zero);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (!IsValidIndex(index, "GetPosition")) {
        return Vector3::zero;
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (!IsValidIndex(index, "SetPosition")) {
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    // The smaller size bounds both the read and the write: five points given to a two-point line
    // copy two, and one point leaves the second as it was.
    std::size_t count = std::min(positions.size(), positions_.size());
    std::copy_n(positions.begin(), count, positions_.begin());
}

Vector3 LineRenderer::GetWorldPosition(int index) const {
    Vector3 point = GetPosition(index);
    // A bad index gives zero from GetPosition, which for a local-space line becomes the object's
    // own position.
    return useWorldSpace ? point : GetTransform().TransformPoint(point);
}

bool LineRenderer::IsValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < positionCount()) {
        return true;
    }
    Debug::LogError("LineRenderer.{}: index {} is outside 0..{} on '{}'", operation, index, positionCount() - 1,
                    GetName());
    return false;
}

void LineRenderer::Describe(TypeTable<LineRenderer>& table) {
    table.Base<Renderer>();
    table.Field("startWidth", &LineRenderer::startWidth);
    table.Field("endWidth", &LineRenderer::endWidth);
    table.Field("widthMultiplier", &LineRenderer::widthMultiplier);
    table.Field("startColor", &LineRenderer::startColor);
    table.Field("endColor", &LineRenderer::endColor);
    table.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    table.Field("loop", &LineRenderer::loop);
    table.Property("positions", &LineRenderer::GetPositions, &LineRenderer::ReplacePositions);
}

}  // namespace engine
