#pragma once

#include "addon/core/qvGroundData.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
class Transform;
}

// Ground and friction helpers of the add-on's wheels, called every physics step by each wheel.
class qvWheelExtension final {
public:
    qvWheelExtension() = delete;

    // Drift friction values for one curve.
    struct DriftFriction {
        float extremumValue = 0.0f;
        float asymptoteValue = 0.0f;
    };

    // The ground entry under the wheel: the first entry naming the contact collider's physics material; 0 for an
    // empty contact (a zero point or no collider), an unknown material or a missing table.
    [[nodiscard]] static int GetGroundIndex(const engine::Transform& transform, const engine::WheelHit& wheelHit,
                                            const qvGroundData* groundData);
    // 0.1 x (sideways speed in the wheel's frame)^2 + forward slip^2.
    [[nodiscard]] static float GetRelativeSlipVelocity(const engine::Transform& transform, engine::Vector3 velocity,
                                                       const engine::WheelHit& wheelHit);
    // Both stiffnesses at their maxima, halved on a rear wheel while the hand brake is held; the curves' slips and
    // values stay.
    static void UpdateFrictionCurve(const qvGroundData::GroundFrictions& groundFriction, bool isFrontWheel,
                                    bool hasHandBrakeInput, float maxForwardStiffness, float maxSidewaysStiffness,
                                    engine::WheelFrictionCurve& forwardCurve,
                                    engine::WheelFrictionCurve& sidewaysCurve);
    // Grip that falls as the wheel slides: extremum 1 - r, asymptote 0.75 - 0.5 r, each kept between a lower bound
    // of the wheel's kind and an upper one (the lower bound wins when they cross).
    [[nodiscard]] static DriftFriction GetDriftForwardFriction(bool isFrontWheel, float relativeSlipVelocity,
                                                               float minStiffness, float maxStiffnexx);
    [[nodiscard]] static DriftFriction GetDriftSidewaysFriction(bool isFrontWheel, float relativeSlipVelocity,
                                                                float minStiffness, float maxStiffnexx);
};
