#pragma once

#include "addon/core/qvQIXCast.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {
class Transform;
}

// A ray query of `maxDistance` meters from `origin`. Not final: GetClosestHit may be overridden to pick hits
// another way.
class qvQIXRayCast : public qvQIXCast {
public:
    engine::Vector3 origin;
    float maxDistance = 2.0f;

    qvQIXRayCast() = default;
    qvQIXRayCast(engine::Vector3 origin, float maxDistance);
    qvQIXRayCast(engine::Vector3 origin, float maxDistance, float backOff);

    // `origin` in `transform`'s space.
    void Cast(const engine::Transform& transform, engine::Vector3 direction, engine::LayerMask targetLayerMask,
              engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, bool debug);
    void Cast(const engine::Transform& transform, engine::Vector3 direction, std::span<const std::string> ignoreTags,
              engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query, IQIXColliderFilter* filter,
              bool debug);
    // `origin` as a world point.
    void Cast(engine::Vector3 direction, engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query,
              IQIXColliderFilter* filter, bool debug);
    void Cast(engine::Vector3 direction, std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
              engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, bool debug);

private:
    void CastFrom(engine::Vector3 worldOrigin, engine::Vector3 direction, std::span<const std::string> ignoreTags,
                  engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query, IQIXColliderFilter* filter);
};

// Scene data: {"useCast", "backOff", "origin", "maxDistance"}; results are not part of it.
template <>
struct engine::FieldCodec<qvQIXRayCast> {
    static bool Read(const Value& data, qvQIXRayCast& out, FieldContext& ctx);
    static Value Write(const qvQIXRayCast& value, FieldContext& ctx);
};
