#pragma once

#include "addon/core/qvFloatMinMax.h"
#include "addon/core/qvFloatOrigin.h"
#include "addon/core/qvHealthController.h"
#include "addon/core/qvIntOrigin.h"
#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <optional>

namespace engine {
class Animator;
class CapsuleCollider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine
class qvEngineSound;
class qvGroundData;
class qvMotorcycleRider;
class qvVWLauncher;
class qvVWRocketLauncher;
class qvWheelFrictionData;

// The part of the add-on's motorcycle that does not depend on how its wheels are driven: a damageable vehicle
// with the stamina pool that boost and jumps spend, the jump and boost physics, the gear selector, two optional
// weapon mounts, the events the effects, lights and rider listen to, and the stabilizer that freezes the
// riderless motorcycle once it has come to rest. Lives on the motorcycle's root; qvMotorcycle drives it from
// the input component's steps. Speeds in km/h unless said otherwise.
class qvMotorcycleBase : public qvHealthController {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    static constexpr float MIN_SPEED_THRESHOLD = 1.0f;  // km/h boost needs

    qvFloatOrigin maxStamina{500.0f};        // origin: the maximum; current: the stamina
    qvFloatOrigin staminaRecovery{1.2f};     // current: added at every recovery step
    float staminaRecoveryDelay = 0.0f;       // seconds before recovery resumes
    float inventoryCameraPosition = -0.15f;  // read by the rider's camera handling
    qvIntOrigin maxJumpCount{3, 3};          // origin: jumps until the next ground contact; current: jumps made
    float jumpStamina = 20.0f;
    float jumpStaminaRecoveryDelay = 2.0f;
    qvFloatOrigin jumpDuration{0.4f};  // origin: how long a jump holds its vertical speed; current: left
    float jumpHeight = 5.0f;           // m/s held while a jump lasts
    float jumpForce = 8.0f;
    float boostMultiplier = 2.0f;
    float boostStamina = 15.0f;             // per second of boost, and the least that allows it
    float bostStaminaRecoveryDelay = 2.0f;  // spelling fixed by design
    float jumpBoostForceMultiplier = 5.0f;
    float overturnedAngle = 55.0f;  // hundredths of the up vector's height
    engine::Ref<engine::Transform> bodyTransform;
    engine::Ref<engine::Transform> centerOfMass;
    engine::Ref<engine::Transform> steeringWheel;
    Axis steeringWheelAxis = Axis::Y;
    qvFloatOrigin steeringAngle{30.0f};
    engine::Quaternion orginSteeringWheelRotation = engine::Quaternion::identity;  // spelling fixed by design
    qvFloatMinMax maxSpeed{5.0f, 30.0f, 0.0f};     // min: reverse top speed; max: forward; current: now
    qvFloatMinMax boostSpeed{40.0f, 50.0f, 0.0f};  // above these the motor brakes the wheel
    int gear = 0;                                  // -1 reverse, 0 neutral, 1 drive
    qvFloatMinMax engineRPM{800.0f, 8000.0f, 0.0f};
    float gearShiftUpRPM = 6000.0f;
    float gearShiftDownRPM = 2500.0f;
    float engineRPMInertia = 0.1f;
    float maxMotorTorque = 2500.0f;
    float maxBrakeTorque = 5000.0f;
    engine::Ref<engine::Transform> ikLeftHand;
    engine::Ref<engine::Transform> ikRightHand;
    engine::Ref<engine::Transform> ikLeftFoot;
    engine::Ref<engine::Transform> ikRightFoot;
    engine::Ref<engine::GameObject> waterSplashFXPrefab;
    float throttleInputSmooth = 0.0f;
    float throttleSmoothDamp = 2.0f;
    float throttleInputAbs = 0.0f;
    float steerInputAbs = 0.0f;
    qvFloatMinMax steeringSmoothDamp{50.0f, 80.0f, 10.0f};
    float brakeInput = 0.0f;
    bool handBrakeInput = false;
    bool boostInput = false;
    float gearShiftingInput = 0.0f;
    engine::Vector3 moveDirection;
    float wheelColliderMassRatio = 0.12f;
    float maxAngularVelocity = 8.0f;
    float downForce = 15.0f;
    engine::Ref<qvWheelFrictionData> wheelFrictionData;
    engine::Ref<qvGroundData> groundData;
    float ESPThreshold = 0.5f;
    float ESPStrength = 0.25f;
    float frontSlip = 0.0f;
    float rearSlip = 0.0f;
    float stabilierCheckDelay = 1.0f;  // spelling fixed by design
    // Body speed (m/s) below which the riderless motorcycle counts as at rest and is frozen.
    float stabilizerRestSpeed = 0.1f;
    engine::RoutineHandle stabilizerCoroutine;
    engine::Ref<qvVWLauncher> gunLauncher;
    engine::Ref<qvVWRocketLauncher> rocketLauncher;
    engine::Event<float> onChangeStamina;
    engine::Event<float> onChangeMaxStamina;
    engine::Event<> onStaminaEnd;
    engine::Event<engine::Ref<engine::GameObject>> OnStartAction;
    engine::Event<engine::Ref<engine::GameObject>> OnFinishAction;
    engine::Event<> OnJumpOnGround;
    engine::Event<> OnJumpOnAir;
    engine::Event<> OnLackWorkingTime;
    engine::Event<> OnCrashed;
    bool debugMode = false;
    bool lockMovement = false;
    bool changingGear = false;
    bool isAvailable = false;
    bool isOnAction = false;
    bool isEngineOn = false;
    engine::Vector3 input;  // x steer, z throttle (negative brakes or reverses)
    bool isGrounded = false;
    bool isDisabledCheckGround = false;
    float rpmProportion = 0.0f;
    float speedProportion = 0.0f;
    int allWheelCount = 0;
    int powerWheelCount = 0;
    float wheelRPM = 0.0f;
    bool isJumping = false;
    bool isOverturned = false;
    float heightReached = 0.0f;
    float localVelocityZ = 0.0f;     // m/s
    float velocityMagnitude = 0.0f;  // m/s
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    engine::Ref<qvEngineSound> engineSound;
    engine::Ref<qvMotorcycleRider> rider;
    bool triggerActionState = false;
    engine::Ref<engine::Animator> animator;
    bool IsUnderSteering = false;
    bool IsOverSteering = false;
    bool isESPWorking = false;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] virtual bool HasVehicleWeapon() const;
    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    [[nodiscard]] float CurrentStamina() const { return maxStamina.current; }

    virtual void Init();
    virtual void UpdateAnimator(float deltaTime);
    virtual void ReduceStamina(float value, bool accumulative);
    virtual void ChangeStamina(int value);
    virtual void ChangeMaxStamina(int value);
    virtual void RemoveComponents();
    virtual void UpdateBoostStamina(float deltaTime);
    virtual void UpdateAirControl(float deltaTime);
    virtual void UpdateJump(float deltaTime);
    virtual void UpdateDownForce();
    virtual void UpdateFlip();
    virtual void EnableLaunchers(engine::Ref<engine::Transform> sender, bool enable);
    virtual void LaunchGun();
    virtual void LaunchRocket();
    virtual void UpdateGear(float deltaTime);
    virtual void SetGear(int targetGear);
    virtual void Jump();
    [[nodiscard]] virtual engine::Vector3 ClampMaxVelocityBySpeed(engine::Vector3 sourceVelocity,
                                                                  float limitSpeed) const;
    virtual void OnActiveRagdoll(std::optional<DamageRecord> damage);
    void StaminaRecovery(float deltaTime);
    // Waits stabilierCheckDelay seconds, then until the motorcycle is grounded and at rest, then calls `callback`.
    engine::Routine VehicleStabilizer(std::function<void()> callback);
    [[nodiscard]] bool IsAvailableGetOn(const qvMotorcycleRider* asking) const;

    static void Describe(engine::TypeTable<qvMotorcycleBase>& table);

protected:
    void Awake() override;
    void Start() override;
};
