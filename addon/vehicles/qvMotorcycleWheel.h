#pragma once

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvGroundData.h"
#include "engine/core/Quaternion.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/physics/WheelCollider.h"

#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class GameObject;
class Transform;
}  // namespace engine
class qvMotorcycleBase;
class qvMotorcycleRearAxle;
class qvMotorcycleShockAbsorber;
class qvParticleEmitter;
class qvSkidmarkManager;

// One wheel of the add-on's motorcycle. Owns the WheelCollider of its object, keeps its friction matched to the
// ground under it, lays skid marks, plays the skid sound and slip smoke, turns the visible wheel and moves the
// visible suspension parts. The motorcycle drives it from its fixed step; it has no update of its own.
class qvMotorcycleWheel : public qvBehaviour {
public:
    // The collider's sub-step setting: speed threshold (m/s) and the sub-steps below and above it.
    struct ConfigureVehicleSubsteps {
        float speedThreshold = 10.0f;
        int stepsBelowThreshold = 5;
        int stepsAboveThreshold = 5;

        template <typename Self, typename Fn>
        static void ForEachField(Self& self, Fn&& fn) {
            fn("speedThreshold", self.speedThreshold);
            fn("stepsBelowThreshold", self.stepsBelowThreshold);
            fn("stepsAboveThreshold", self.stepsAboveThreshold);
        }
    };

    static constexpr float MAX_SLIP = 0.15f;

    engine::Ref<engine::Transform> wheelModel;  // its collider is the solid stand-in while the wheel collider is off
    float width = 0.275f;                       // skid mark width
    ConfigureVehicleSubsteps cvs;
    engine::Ref<engine::WheelCollider> wheelCollider;
    engine::Ref<engine::Collider> wheelModelCollider;
    engine::Ref<engine::Transform> suspension;
    float suspensionExpensionSpeed = 2.0f;  // spelling fixed by design
    bool isFrontWheel = false;
    bool hasSteer = false;
    bool hasPower = true;
    bool hasBrake = true;
    bool hasHandbrake = false;
    bool useExtreamDrift = false;  // spelling fixed by design
    engine::WheelFrictionCurve forwardFrictionCurve{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    engine::WheelFrictionCurve sidewaysFrictionCurve{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    float wheelSlipAmountForward = 0.0f;
    float wheelSlipAmountSideways = 0.0f;
    float minForwardStiffness = 0.75f;
    float maxForwardStiffness = 1.0f;
    float minSidewaysStiffness = 0.75f;
    float maxSidewaysStiffness = 1.0f;
    engine::Ref<engine::GameObject> skidmarkManagerPrefab;
    engine::Ref<qvSkidmarkManager> skidmarkManager;
    int lastSkidmark = -1;
    std::vector<engine::Ref<qvParticleEmitter>> wheelSmokeEmitterList;  // one per ground entry, in table order
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioClip> audioClip;
    float audioVolume = 0.8f;
    engine::Ref<qvMotorcycleRearAxle> rearAxle;
    engine::Ref<qvMotorcycleShockAbsorber> rearShockAbsorber;
    bool debugMode = false;
    float debugMotorTorque = 0.0f;
    float debugBrakeTorque = 0.0f;
    float debugSteer = 0.0f;
    bool isGrounded = false;
    int groundIndex = 0;
    float totalSlip = 0.0f;
    engine::Ref<qvMotorcycleBase> vc;
    engine::WheelHit wheelHit;
    engine::Vector3 wheelPosition;
    engine::Quaternion wheelRotation = engine::Quaternion::identity;
    engine::Vector3 suspensionLocalPosition;

    [[nodiscard]] virtual bool WheelColliderEnable() const { return _wheelColliderEnable; }
    virtual void SetWheelColliderEnable(bool enable);
    virtual void SetWheelFrictionData();
    virtual void UpdateWheelCollider(float deltaTime);
    virtual void UpdateWheelAlignment(float deltaTime);
    virtual void UpdateFrictions();
    virtual void UpdateSkidMarks(float deltaTime);
    virtual void UpdateDrift();
    virtual void UpdateAudio();
    virtual void UpdateWheelSmoke();
    virtual void ApplySteering(float steerInput, float angle, bool isSingle);
    virtual void ApplyBrakeTorque(float torque);
    virtual void ApplyMotorTorque(float torque);
    void SetSkidmarkManager();
    void SetWheelSmokePlayer();

    static void Describe(engine::TypeTable<qvMotorcycleWheel>& table);

protected:
    void Awake() override;
    void Start() override;

private:
    // The ground entry the wheel stands on; an empty table was reported at start and gives nullptr.
    [[nodiscard]] const qvGroundData::GroundFrictions* CurrentGround() const;
    [[nodiscard]] engine::Vector3 BodyVelocity() const;

    bool _wheelColliderEnable = false;
};

template <>
struct engine::FieldCodec<qvMotorcycleWheel::ConfigureVehicleSubsteps> {
    static bool Read(const Value& data, qvMotorcycleWheel::ConfigureVehicleSubsteps& out, FieldContext& ctx) {
        return record_codec::Read(data, out, ctx, "a sub-step setting object");
    }
    static Value Write(const qvMotorcycleWheel::ConfigureVehicleSubsteps& value, FieldContext& ctx) {
        return record_codec::Write(value, ctx);
    }
};
