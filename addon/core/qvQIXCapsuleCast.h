/*
 * Declares a capsule-shaped query whose settings are public fields and whose answer lands in the
 * inherited result fields. The casts come in two pairs, one placing the end points through a
 * transform and one taking them as world points, each with and without tags to ignore. They all
 * funnel into the private CastFrom, and each cast overwrites the result of the one before.
 */
#pragma once

#include "addon/core/qvQIXCast.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {
class Transform;
}

// A capsule between the sphere centres `origin1` and `origin2`, of `radius`, swept `maxDistance` meters. Both
// ends move back by `backOff`. Not final: GetClosestHit may be overridden.
class qvQIXCapsuleCast : public qvQIXCast {
public:
    // Sphere centres, not the capsule's tips: the solid reaches `radius` beyond each. Centres 1
    // apart with radius 0.1 give a total length of 1.2.
    engine::Vector3 origin1;
    engine::Vector3 origin2;
    float radius = 0.1f;
    float maxDistance = 2.0f;

    qvQIXCapsuleCast() = default;
    qvQIXCapsuleCast(engine::Vector3 origin1, engine::Vector3 origin2, float radius, float maxDistance);
    // `backOff` is stored by the base class; the constructor without it leaves the base default of
    // 0.
    qvQIXCapsuleCast(engine::Vector3 origin1, engine::Vector3 origin2, float radius, float maxDistance, float backOff);

    // `direction` is used as a world direction even here; the transform does not turn it.
    void Cast(const engine::Transform& transform, engine::Vector3 direction, engine::LayerMask targetLayerMask,
              engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, bool debug);
    void Cast(const engine::Transform& transform, engine::Vector3 direction, std::span<const std::string> ignoreTags,
              engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query, IQIXColliderFilter* filter,
              bool debug);
    void Cast(engine::Vector3 direction, engine::LayerMask targetLayerMask, engine::QueryTriggerInteraction query,
              IQIXColliderFilter* filter, bool debug);
    void Cast(engine::Vector3 direction, std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
              engine::QueryTriggerInteraction query, IQIXColliderFilter* filter, bool debug);

private:
    // Takes end points already in world space, before any back-off is applied.
    void CastFrom(engine::Vector3 worldOrigin1, engine::Vector3 worldOrigin2, engine::Vector3 direction,
                  std::span<const std::string> ignoreTags, engine::LayerMask targetLayerMask,
                  engine::QueryTriggerInteraction query, IQIXColliderFilter* filter);
};

// Scene data: {"useCast", "backOff", "origin1", "origin2", "radius", "maxDistance"}; results are not part of it.
template <>
struct engine::FieldCodec<qvQIXCapsuleCast> {
    static bool Read(const Value& data, qvQIXCapsuleCast& out, FieldContext& ctx);
    static Value Write(const qvQIXCapsuleCast& value, FieldContext& ctx);
};
