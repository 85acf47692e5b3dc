#pragma once

#include "addon/core/qvQIXCast.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {
class Transform;
}

// A sphere of `radius` swept `maxDistance` meters from `origin`. Not final: GetClosestHit may be overridden.
//
// Cast asks for every hit on the target layers and keeps the nearest accepted one. CastOnly asks for the one
// nearest hit on the default query layers and then checks it is on a target layer, so whatever is nearest
// decides: something of another layer in front hides a target behind it. CastOnlyExcept does the same on
// every layer but the excepted ones, ignoring triggers.
//
// `duration` and `depthTest` are drawing hints; this build draws nothing.
class qvQIXSphereCast : public qvQIXCast {
public:
    engine::Vector3 origin;
    float radius = 0.1f;
    float maxDistance = 2.0f;

    qvQIXSphereCast() = default;
    qvQIXSphereCast(engine::Vector3 origin, float radius, float maxDistance);
    qvQIXSphereCast(engine::Vector3 origin, float radius, float maxDistance, float backOff);

    void Cast(const engine::Transform& transform, engine::Vector3 direction, engine::LayerMask targetLayerMask,
              engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, bool debug);
    void Cast(const engine::Transform& transform, engine::Vector3 direction, std::span<const std::string> ignoreTags,
              engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query, IQIXColliderFilter* filter,
              bool debug);
    void Cast(const engine::Transform& transform, engine::Vector3 direction, engine::LayerMask targetLayerMask,
              engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, float duration, bool depthTest,
              bool debug);
    void Cast(const engine::Transform& transform, engine::Vector3 direction, std::span<const std::string> ignoreTags,
              engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query, IQIXColliderFilter* filter,
              float duration, bool depthTest, bool debug);
    void Cast(engine::Vector3 direction, engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query,
              IQIXColliderFilter* filter, bool debug);
    void Cast(engine::Vector3 direction, std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
              engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, bool debug);
    void Cast(engine::Vector3 direction, engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query,
              IQIXColliderFilter* filter, float duration, bool depthTest, bool debug);
    void Cast(engine::Vector3 direction, std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
              engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, float duration, bool depthTest,
              bool debug);

    void CastOnly(const engine::Transform& transform, engine::Vector3 direction, engine::LayerMask targetLayerMask,
                  bool debug);
    void CastOnly(const engine::Transform& transform, engine::Vector3 direction,
                  std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask, bool debug);
    void CastOnly(const engine::Transform& transform, engine::Vector3 direction, engine::LayerMask targetLayerMask,
                  float duration, bool depthTest, bool debug);
    void CastOnly(const engine::Transform& transform, engine::Vector3 direction,
                  std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask, float duration,
                  bool depthTest, bool debug);

    void CastOnlyExcept(const engine::Transform& transform, engine::Vector3 direction,
                        engine::LayerMask targetLayerMask, engine::LayerMask exceptLayerMask, bool debug);
    void CastOnlyExcept(const engine::Transform& transform, engine::Vector3 direction,
                        std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
                        engine::LayerMask exceptLayerMask, bool debug);
    void CastOnlyExcept(const engine::Transform& transform, engine::Vector3 direction,
                        engine::LayerMask targetLayerMask, engine::LayerMask exceptLayerMask, float duration,
                        bool depthTest, bool debug);
    void CastOnlyExcept(const engine::Transform& transform, engine::Vector3 direction,
                        std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
                        engine::LayerMask exceptLayerMask, float duration, bool depthTest, bool debug);

private:
    void CastFrom(engine::Vector3 worldOrigin, engine::Vector3 direction, std::span<const std::string> ignoreTags,
                  engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query, IQIXColliderFilter* filter);
    // The single-hit forms: `queryLayers` and `query` choose what the one cast may see, `targetLayerMask` what
    // counts as found.
    void CastSingle(const engine::Transform& transform, engine::Vector3 direction,
                    std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
                    engine::LayerMask queryLayers, engine::QueryTriggerInteraction query);
};

// Scene data: {"useCast", "backOff", "origin", "radius", "maxDistance"}; results are not part of it.
template <>
struct engine::FieldCodec<qvQIXSphereCast> {
    static bool Read(const Value& data, qvQIXSphereCast& out, FieldContext& ctx);
    static Value Write(const qvQIXSphereCast& value, FieldContext& ctx);
};
