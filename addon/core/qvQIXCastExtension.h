#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

class qvQIXBoxCast;
class qvQIXCapsuleCast;
class qvQIXOverlapSphere;
class qvQIXRayCast;
class qvQIXSphereCast;

// Editor drawing of the cast objects' shapes. This build has no editor gizmos, so each does nothing; they stay so
// code written against them keeps building. A null transform means the shape's origins are world points.
class qvQIXCastExtension final {
public:
    qvQIXCastExtension() = delete;

    static void DrawGizmosRayCast(const qvQIXRayCast& /*cast*/, const engine::Transform* /*transform*/,
                                  engine::Vector3 /*direction*/) {}
    static void DrawSphereCast(const qvQIXSphereCast& /*cast*/, const engine::Transform* /*transform*/,
                               engine::Vector3 /*direction*/, float /*duration*/, bool /*depthTest*/) {}
    static void DrawGizmosSphereCast(const qvQIXSphereCast& /*cast*/, const engine::Transform* /*transform*/,
                                     engine::Vector3 /*direction*/) {}
    static void DrawGizmosBoxCast(const qvQIXBoxCast& /*cast*/, const engine::Transform* /*transform*/,
                                  engine::Vector3 /*direction*/, engine::Quaternion /*orientation*/) {}
    static void DrawGizmosCapsuleCast(const qvQIXCapsuleCast& /*cast*/, const engine::Transform* /*transform*/,
                                      engine::Vector3 /*direction*/) {}
    static void DrawGizmosWireCapsule(engine::Vector3 /*point1*/, engine::Vector3 /*point2*/, float /*radius*/) {}
    static void DrawGizmosOverlapSphere(const qvQIXOverlapSphere& /*cast*/, const engine::Transform* /*transform*/) {}
};
