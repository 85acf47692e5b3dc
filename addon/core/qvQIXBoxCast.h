#pragma once

#include "addon/core/qvQIXCast.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Physics.h"

namespace engine {
class Transform;
}

// A box of `halfExtents`, turned by the orientation each cast is given, swept `maxDistance` meters from
// `origin`. The half extents are never scaled: on a scaled transform only the origin follows the scale (the
// `lossyScale` argument is accepted and not used). Not final: GetClosestHit may be overridden.
class qvQIXBoxCast : public qvQIXCast {
public:
    engine::Vector3 origin;
    engine::Vector3 halfExtents{1.0f, 0.1f, 0.0f};
    float maxDistance = 2.0f;

    qvQIXBoxCast() = default;
    qvQIXBoxCast(engine::Vector3 origin, engine::Vector3 halfExtents, float maxDistance);
    qvQIXBoxCast(engine::Vector3 origin, engine::Vector3 halfExtents, float maxDistance, float backOff);

    void Cast(const engine::Transform& transform, engine::Vector3 direction, engine::Quaternion orientation,
              engine::Vector3 lossyScale, engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query,
              IQIXColliderFilter* filter, bool debug);
    void Cast(const engine::Transform& transform, engine::Vector3 direction, engine::Quaternion orientation,
              engine::Vector3 lossyScale, std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
              engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, bool debug);
    void Cast(engine::Vector3 direction, engine::Quaternion orientation, engine::Vector3 lossyScale,
              engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query, IQIXColliderFilter* filter,
              bool debug);
    void Cast(engine::Vector3 direction, engine::Quaternion orientation, engine::Vector3 lossyScale,
              std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
              engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, bool debug);

private:
    void CastFrom(engine::Vector3 worldOrigin, engine::Vector3 direction, engine::Quaternion orientation,
                  std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
                  engine::QueryTriggerInteraction query, IQIXColliderFilter* filter);
};

// Scene data: {"useCast", "backOff", "origin", "halfExtents", "maxDistance"}; results are not part of it.
template <>
struct engine::FieldCodec<qvQIXBoxCast> {
    static bool Read(const Value& data, qvQIXBoxCast& out, FieldContext& ctx);
    static Value Write(const qvQIXBoxCast& value, FieldContext& ctx);
};
