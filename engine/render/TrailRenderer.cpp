/*
 * Stores a trail's points with their birth times, ages them once a frame and lets callers read,
 * move and add points. New points go to the end with the current game time, so birth times run
 * from oldest to newest, and expiry relies on that order.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"

#include <algorithm>

namespace engine {

void TrailRenderer::LateUpdate() {
    double now = Time::timeAsDouble();
    // Comes before the emitting check, so a trail that has stopped emitting still fades away.
    DropExpiredPoints(now);
    if (!emitting) {
        return;
    }
    // Measured from the last point added, not the newest one alive, so a trail whose points have all expired
    // stays empty while its object stands still.
    Vector3 position = GetTransform().GetPosition();
    // Before the first point lastAdded_ is empty, so that point is added at once. Clear leaves
    // lastAdded_ set, so a cleared trail waits for the object to move minVertexDistance again.
    if (lastAdded_ && Vector3::Distance(*lastAdded_, position) < minVertexDistance) {
        return;
    }
    AddPosition(position);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (!IsValidIndex(index, "GetPosition")) {
        return Vector3::zero;
    }
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::SetPosition(int index, Vector3 position) {
    if (!IsValidIndex(index, "SetPosition")) {
        return;
    }
    points_[static_cast<std::size_t>(index)].position = position;
}

void TrailRenderer::SetPositions(const std::vector<Vector3>& positions) {
    // Surplus positions are ignored, and points beyond the given list keep their places. Birth
    // times do not change.
    std::size_t count = std::min(positions.size(), points_.size());
    for (std::size_t i = 0; i < count; ++i) {
        points_[i].position = positions[i];
    }
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> positions;
    positions.reserve(points_.size());
    for (const Point& point : points_) {
        positions.push_back(point.position);
    }
    return positions;
}

void TrailRenderer::AddPosition(Vector3 position) {
    points_.push_back({position, Time::timeAsDouble()});
    // Points added by callers count as well, so the next automatic point is measured from them.
    lastAdded_ = position;
}

bool TrailRenderer::IsValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < positionCount()) {
        return true;
    }
    Debug::LogError("TrailRenderer.{}: index {} is outside 0..{} on '{}'", operation, index, positionCount() - 1,
                    GetName());
    return false;
}

void TrailRenderer::DropExpiredPoints(double now) {
    // With time 5 and now 12, a point born at 6 is dropped and one born at 8 stays. A point
    // exactly 5 seconds old is dropped. If none is alive, the search ends at end() and the erase
    // empties the list.
    auto firstAlive = std::find_if(points_.begin(), points_.end(),
                                   [this, now](const Point& point) { return now - point.birthTime < time; });
    points_.erase(points_.begin(), firstAlive);
}

void TrailRenderer::Describe(TypeTable<TrailRenderer>& table) {
    table.Base<Renderer>();
    table.Field("time", &TrailRenderer::time);
    table.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    table.Field("emitting", &TrailRenderer::emitting);
    table.Field("startWidth", &TrailRenderer::startWidth);
    table.Field("endWidth", &TrailRenderer::endWidth);
    table.Field("widthMultiplier", &TrailRenderer::widthMultiplier);
    table.Field("startColor", &TrailRenderer::startColor);
    table.Field("endColor", &TrailRenderer::endColor);
}

}  // namespace engine
