/*
 * Finds the ground entry under a wheel, measures how much the wheel slips and turns slip and hand
 * brake into friction values. The functions keep no state: results depend on the arguments alone,
 * and UpdateFrictionCurve writes only to the two curves passed in. The slip measure has the form
 * the two drift functions take as their r.
 */
#include "addon/core/qvWheelExtension.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"

#include <cmath>

using namespace engine;

namespace {

// The lower bound is tested first, so it wins over a smaller upper bound.
float ClampLowFirst(float value, float low, float high) {
    // std::clamp is no substitute, as its behaviour is undefined when low exceeds high, which the
    // callers' stiffness limits can cause.
    if (value < low) {
        return low;
    }
    return std::min(value, high);
}

qvWheelExtension::DriftFriction Drift(float r, float lowExtremum, float lowAsymptote, float minStiffness,
                                      float maxStiffness) {
    return {ClampLowFirst(1.0f - r, lowExtremum, maxStiffness),
            ClampLowFirst(0.75f - 0.5f * r, lowAsymptote, minStiffness)};
}

}  // namespace

int qvWheelExtension::GetGroundIndex(const Transform& /*transform*/, const WheelHit& wheelHit,
                                     const qvGroundData* groundData) {
    // The bound is on the squared length, so points within 0.00001 of the world origin count as no
    // contact.
    if (wheelHit.point.sqrMagnitude() < 1e-10f) {
        return 0;
    }
    const Collider* collider = wheelHit.collider.Resolve();
    if (collider == nullptr || groundData == nullptr) {
        return 0;
    }
    const PhysicMaterial* material = collider->GetSharedMaterial().Resolve();
    for (std::size_t i = 0; i < groundData->groundFrictions.size(); ++i) {
        if (groundData->groundFrictions[i].physicsMaterial.Resolve() == material) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

float qvWheelExtension::GetRelativeSlipVelocity(const Transform& transform, Vector3 velocity,
                                                const WheelHit& wheelHit) {
    // In the wheel's frame x is the sideways part. A sideways speed of 2 with a forward slip of
    // 0.5 gives 0.4 + 0.25 = 0.65; squaring drops both signs.
    Vector3 local = transform.InverseTransformDirection(velocity);
    return 0.1f * local.x * local.x + std::fabs(wheelHit.forwardSlip * wheelHit.forwardSlip);
}

void qvWheelExtension::UpdateFrictionCurve(const qvGroundData::GroundFrictions& /*groundFriction*/, bool isFrontWheel,
                                           bool hasHandBrakeInput, float maxForwardStiffness,
                                           float maxSidewaysStiffness, WheelFrictionCurve& forwardCurve,
                                           WheelFrictionCurve& sidewaysCurve) {
    // Computed from the maxima on every call, so holding the brake over many steps does not halve
    // the grip again and again.
    const float k = hasHandBrakeInput && !isFrontWheel ? 0.5f : 1.0f;
    forwardCurve.stiffness = k * maxForwardStiffness;
    sidewaysCurve.stiffness = k * maxSidewaysStiffness;
}

qvWheelExtension::DriftFriction qvWheelExtension::GetDriftForwardFriction(bool isFrontWheel, float relativeSlipVelocity,
                                                                          float minStiffness, float maxStiffnexx) {
    // The rear bounds sit at or above what the formulas yield for a slipping wheel: r = 0.2 gives
    // 0.8 and 0.65, which are raised to 1.0 and 1.2.
    return isFrontWheel ? Drift(relativeSlipVelocity, 0.5f, 0.5f, minStiffness, maxStiffnexx)
                        : Drift(relativeSlipVelocity, 1.0f, 1.2f, minStiffness, maxStiffnexx);
}

qvWheelExtension::DriftFriction qvWheelExtension::GetDriftSidewaysFriction(bool isFrontWheel,
                                                                           float relativeSlipVelocity,
                                                                           float minStiffness, float maxStiffnexx) {
    // Front values reach their floor of 0.4 at r = 0.6 and 0.7, rear ones their 0.375 at r = 0.625
    // and 0.75.
    return isFrontWheel ? Drift(relativeSlipVelocity, 0.4f, 0.4f, minStiffness, maxStiffnexx)
                        : Drift(relativeSlipVelocity, 0.375f, 0.375f, minStiffness, maxStiffnexx);
}
