#pragma once

#include "addon/core/qvQIXCast.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {
class Transform;
}

// The colliders inside a sphere of `radius` at `origin`, kept in `resultList`. `backOff` has no effect here
// and `distance` is always 0; `isDetected` says whether any collider was kept.
class qvQIXOverlapSphere final : public qvQIXCast {
public:
    static constexpr int kDefaultResultCount = 8;

    engine::Vector3 origin;
    float radius = 0.1f;
    // The kept colliders of the last overlap; a fresh list each time.
    std::vector<engine::Ref<engine::Collider>> resultList;
    // Filled by the physics engine; more colliders than it holds are cut.
    std::vector<engine::Ref<engine::Collider>> results;

    qvQIXOverlapSphere();
    // `resultCount` sizes the buffer (negative counts as 0).
    qvQIXOverlapSphere(float radius, int resultCount);
    qvQIXOverlapSphere(engine::Vector3 origin, float radius, int resultCount);
    qvQIXOverlapSphere(engine::Vector3 origin, float radius, int resultCount, float backOff);

    // Not detected, distance 0, `resultList` emptied; `hit` is left alone.
    void ClearResult() override;

    void Overlap(const engine::Transform& transform, engine::LayerMask targetLayerMask,
                 engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, bool debug);
    void Overlap(const engine::Transform& transform, std::span<const std::string> ignoreTags,
                 engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query, IQIXColliderFilter* filter,
                 bool debug);
    void Overlap(engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query, IQIXColliderFilter* filter,
                 bool debug);
    void Overlap(std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
                 engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, bool debug);

private:
    void OverlapAt(engine::Vector3 center, std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
                   engine::QueryTriggerInteraction query, IQIXColliderFilter* filter);
};

// Scene data: {"useCast", "backOff", "origin", "radius", "resultCount"}; results are not part of it, and
// "resultCount" resizes the buffer.
template <>
struct engine::FieldCodec<qvQIXOverlapSphere> {
    static bool Read(const Value& data, qvQIXOverlapSphere& out, FieldContext& ctx);
    static Value Write(const qvQIXOverlapSphere& value, FieldContext& ctx);
};
