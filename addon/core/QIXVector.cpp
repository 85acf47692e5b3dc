/*
 * Answers line-of-sight questions with physics queries and computes forces for rigid bodies. Both
 * sight tests build world-space points from local offsets, cast between them and let HitsTarget
 * decide whether what was struck belongs to the target.
 */
#include "addon/core/QIXVector.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <optional>

using namespace engine;

namespace {

// Below this speed (meters per second) the body has no direction to resist.
constexpr float kStillSpeed = 0.00001f;

bool HitsTarget(const std::optional<RaycastHit>& hit, const Transform& target) {
    if (!hit) {
        return false;
    }
    // The hit's transform is a reference that may not resolve, which counts as not seeing the
    // target.
    const Transform* hitTransform = hit->transform.Resolve();
    return hitTransform != nullptr && hitTransform->IsChildOf(target);
}

}  // namespace

bool QIXVector::IsInSight(const Transform& myTransform, const Vector3& myOffset, const Transform* targetTransform,
                          LayerMask targetLayerMask) {
    if (targetTransform == nullptr) {
        return false;
    }
    const Vector3 origin = myTransform.TransformPoint(myOffset);
    const Vector3 towards = targetTransform->GetPosition() - origin;
    // The ray has no length limit and tests only layers in the mask, so an obstacle on another
    // layer does not block the view.
    return HitsTarget(Physics::Raycast(origin, towards, Mathf::Infinity, targetLayerMask), *targetTransform);
}

bool QIXVector::IsInLineSight(const Transform* myTransform, const Vector3& myOffset, const Transform* targetTransform,
                              const Vector3& targetOffset, bool /*debug*/) {
    if (myTransform == nullptr || targetTransform == nullptr) {
        return false;
    }
    const Vector3 from = myTransform->TransformPoint(myOffset);
    const Vector3 to = targetTransform->TransformPoint(targetOffset);
    // The cast ends at the offset point, so a target whose colliders all lie beyond it is not
    // seen.
    return HitsTarget(Physics::Linecast(from, to), *targetTransform);
}

Vector3 QIXVector::GetAirResistance(const Rigidbody& body, float radius, float airDensity, float dragCoefficient) {
    const Vector3 velocity = body.GetVelocity();
    const float speed = velocity.magnitude();
    // Returning early also keeps the division by speed below away from zero.
    if (speed <= kStillSpeed) {
        return Vector3::zero;
    }
    const float area = Mathf::PI * radius * radius;
    // Drag grows with the square of speed: density 1.2, coefficient 0.5, area 2 and speed 10 give
    // 60, and doubling the speed gives 240.
    const float magnitude = 0.5f * airDensity * dragCoefficient * area * speed * speed;
    return -(velocity / speed) * magnitude;
}

Vector3 QIXVector::VerifyForce(const Vector3& force) {
    // One not-a-number component makes the whole sum not-a-number. Opposite infinities do so too,
    // while a single infinity passes through unchanged.
    if (std::isnan(force.x + force.y + force.z)) {
        return Vector3::zero;
    }
    return force;
}
