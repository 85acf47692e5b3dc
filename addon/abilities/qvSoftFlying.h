#pragma once

#include "addon/core/IQIXColliderFilter.h"
#include "addon/core/qvBehaviour.h"
#include "addon/core/qvFloatMinMax.h"
#include "addon/core/qvFloatOrigin.h"
#include "addon/core/qvQIXBoxCast.h"
#include "addon/core/qvQIXSphereCast.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UIEvent.h"
#include "packages/thirdperson/InputBinding.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine
class Ragdoll;
class qvThirdPersonController;
class qvThirdPersonInput;

// The hero's flight. A held sub key with the toggle key takes off: from the ground with a scripted rise, in the
// air at once. In flight the player pitches and yaws, holds a fast turn, brakes in the air and boosts; the speed
// eases to a cruise speed, a faster one while nothing lies ahead, and stamina drains. Flight ends by landing, by
// falling when the hero dies, by a crash, or when another ability calls ExitActionState. Lives on the hero beside
// the add-on's input and controller; the boost-ready animation's event calls StartBoost.
class qvSoftFlying : public qvBehaviour, public IQIXColliderFilter {
public:
    enum class FlyingAnimatorState {
        None = 0,
        JumpToFlyng = 1,  // spelling fixed by design
        Flying = 2,
        ReadyToBoost = 3,
        AirBrake = 4,
        Landing = 5,
        Falling = 6,
    };
    enum class CollisionBehaviour { None = 0, CancelFlying = 1, AirBrake = 2 };

    InputBinding flyingToggleInput{"Space", "", ""};
    InputBinding flyingToggleSubInput{"LeftShift", "", ""};  // held for the toggle; blocks the air brake key
    bool invertPitching = false;
    InputBinding verticalInput{"Vertical", "", ""};
    InputBinding horizontalInput{"Horizontal", "", ""};
    InputBinding fastTurnInput{"LeftShift", "", ""};
    InputBinding boostInput{"LeftControl", "", ""};
    InputBinding airBrakeInput{"Space", "", ""};
    std::string flyingCameraState = "SoftFlying";
    bool useLockCamera = false;  // the camera stays behind the hero while in Flying
    qvFloatOrigin behindTargetSmoothRotation{3.0f};
    bool oldAutoBehindTarget = false;
    float oldBehindTargetDelay = 0.0f;
    float oldBehindTargetSmoothRotation = 0.0f;
    bool startFlyingToCameraDirection = true;
    // Meters added to the height each fixed step of the take-off.
    engine::AnimationCurve jumpToFlyingCurve{{0.0f, 0.05f, 0.0f, 0.35f}, {0.8f, 0.0f}};
    float jumpToFlyingDuration = 0.0f;  // seconds: the curve's last key
    float jumpToFlyingTimer = 0.0f;
    float flyingDrag = 0.2f;
    float minStartFlyingSpeed = 1.5f;  // meters per second
    float maxFlyingSpeed = 4.0f;       // cruise
    float flyingSpeedAccel = 1.5f;     // velocity factor at cruise
    float speedReduceRatio = 0.1f;     // speed lost in fast turns
    float rotationSpeed = 3.0f;
    float resetPoseSpeed = 50.0f;
    qvFloatMinMax pitchingAngle{-360.0f, 90.0f, 0.0f};  // degrees; current: the pitch
    qvFloatMinMax yawingAngle{-360.0f, 360.0f, 0.0f};   // degrees; current: the yaw
    qvFloatMinMax pitchingSpeed{10.0f, 40.0f, 0.0f};    // degrees per second per unit input: min, max in fast turns
    qvFloatMinMax yawingSpeed{10.0f, 40.0f, 0.0f};
    float minGroundDistance = 0.2f;  // meters that count as grounded
    float extraGravity = 5.0f;       // meters per second squared while landing or falling
    float fallMinHeight = 20.0f;
    float fallMinVerticalVelocity = -15.0f;
    float stamina = 2.0f;        // per second of flight; also the least needed to take off
    float boostStamina = 10.0f;  // per second of boost; also the least needed to boost
    float staminaRecoveryDelay = 2.5f;
    float maxFasterFlyingSpeed = 10.0f;  // cruise while nothing lies ahead; at most maxBoostSpeed
    float fasterFlyingSpeedAccel = 2.0f;
    float maxBoostSpeed = 15.0f;    // the speed cap
    qvFloatOrigin boostTime{3.5f};  // seconds; current: time left
    engine::AnimationCurve boostSpeedCurve{{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 0.0f, -5.0f, 0.0f}};
    float cancelBoostDotFactor = 0.5f;
    qvFloatOrigin airBrakeTime{2.0f};  // seconds to a stop; current: seconds braked
    bool rotateOnAirBrake = true;
    float rotateSpeedOnAirBrake = 1.0f;
    bool useAirResistance = true;
    float flyingGravity = 10.0f;  // meters per second squared, scaled by the pitch
    engine::LayerMask groundLayerMask{1};
    qvQIXSphereCast surfaceCaster;
    engine::LayerMask obstacleLayerMask{1};
    qvQIXSphereCast collisionCaster;
    CollisionBehaviour collisionBehaviour = CollisionBehaviour::None;
    qvFloatMinMax collisionAngle{30.0f, 90.0f, 0.0f};  // degrees: 90 head-on, 0 grazing; current: the last hit
    qvFloatOrigin crashVelocity{8.0f};                 // meters per second; current: the speed at the last hit
    bool useCrashRagdoll = true;
    float collisionKnockBackForce = 0.2f;
    qvQIXBoxCast fasterFlyingCaster;
    engine::Ref<engine::GameObject> airTrailsObj;
    engine::Ref<engine::GameObject> readyToBoostFx;  // template, spawned on the hero
    engine::Ref<engine::GameObject> boostFx;         // template, spawned on the hero
    std::string chainedAction = "Chained-Actions are provided as an option";
    bool allowFromVehicleRider = true;
    bool allowFromGrapplingRope = true;
    bool allowFromGrapplingHook = true;
    bool allowFromMotorcycle = true;
    bool allowFromWallRun = true;
    engine::UIEvent<> OnStartOnGround;
    engine::UIEvent<> OnStartOnAir;
    engine::UIEvent<> OnFinishJumpToFlyng;  // spelling fixed by design
    engine::UIEvent<> OnFinish;
    engine::UIEvent<> OnStartBoost;
    engine::UIEvent<> OnFinishBoost;
    engine::UIEvent<> OnStartLanding;
    engine::UIEvent<> OnStartFalling;
    engine::UIEvent<> OnCrash;
    bool debugMode = false;

    // Run-time state, read by the motor, the wind effect, the variants and the tests.
    bool isAvailable = false;
    bool isOnAction = false;
    engine::Vector2 input;  // x: yaw axis, y: pitch axis
    bool hasFastTurnInput = false;
    bool hasAirBrakeInput = false;
    bool hasCollisionAirBrake = false;
    qvFloatOrigin speed{0.0f};  // current: the flight speed; origin: the speed as the air brake began
    bool isFasterFlyingMode = false;
    float dot = 0.0f;
    float dotFactor = 0.0f;
    float flyingSpeedReciprocal = 0.0f;
    float fasterFlyingSpeedReciprocal = 0.0f;
    float speedProportion = 0.0f;  // speed / maxBoostSpeed, 0..1
    float origianlDrag = 1.0f;     // spelling fixed by design; the drag given back after flight
    engine::Vector3 currentAirResistance;
    engine::Vector3 fixedDirection;  // a heading held through fast turns and brakes
    bool fastTurnTriggered = false;
    engine::Vector3 eulerAngles;  // the last commanded pitch, yaw and roll
    engine::Event<> OnUpdate;     // every frame in flight

    [[nodiscard]] bool FilterCollider(engine::Collider& other) override;
    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    [[nodiscard]] virtual FlyingAnimatorState GetFlyingState() const { return flyingState_; }
    // Writes "FlyingState" to the animator only when the value changes.
    virtual void SetFlyingState(FlyingAnimatorState value);
    // The main camera's forward; the hero's own without a camera.
    [[nodiscard]] virtual engine::Vector3 CameraDirection() const;
    // False while the forward box cast is off; otherwise stores and returns whether its last cast found nothing.
    [[nodiscard]] virtual bool IsFasterFlyingMode();
    // The pitch in degrees (above 180 taken minus 360) over 90: 1 nose down, -1 nose up.
    [[nodiscard]] virtual float ToGroundAngleFactor() const;

    // Collisions between each of the hero's colliders and `other` go off or back on.
    virtual void IgnoreColliders(engine::Ref<engine::Collider> other, bool ignore);
    virtual void DelayedIgnoreCollision(engine::Ref<engine::Collider> other, bool ignore, float delay);

    virtual void SetFlyingMode(FlyingAnimatorState mode);
    // The boost-ready animation's event: the boost begins.
    virtual void StartBoost();
    virtual void FinishBoost();
    // Turns the hero to look along `direction` (its forward when zero), inside the pitch and yaw limits.
    virtual void RotateToDirection(engine::Vector3 direction);
    virtual void UpdateAnglesFromTransform();
    // Level, no roll: at once, or one step of the turn.
    virtual void ResetPose(bool immediate);
    virtual void SetCapsuleCollider();
    virtual void LockCamera(bool value);
    [[nodiscard]] virtual bool StartFlyingCondition() const;
    [[nodiscard]] virtual bool BoostStartCondition() const;
    virtual void CheckChainedAction();
    // Take-off; nothing when already flying or when the start condition fails.
    virtual void EnterActionState(bool fromGround);
    virtual void EnterLandingState(bool isFalling);
    // Ends a flight; nothing when not flying. Other abilities end flight through this.
    virtual void ExitActionState();

    static constexpr const char* kFlyingStateParameter = "FlyingState";

    static void Describe(engine::TypeTable<qvSoftFlying>& table);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    virtual engine::Routine StartAbilityRoutine();
    virtual void ToggleFlyingInput();
    virtual void FlyingInput();
    virtual void FastTurnInput();
    virtual void AirBrakeInput();
    virtual void BoostInput();
    virtual void UpdateRotation();
    virtual void UpdateFlying();
    // Drains stamina for this step; true while some is left.
    virtual bool StaminaConsumption();
    virtual void UpdateSurfaceDetection();
    virtual void UpdateCollisionDetection();
    virtual void UpdateForwardDetection();

    [[nodiscard]] qvThirdPersonController* Controller() const;
    [[nodiscard]] engine::Animator* HeroAnimator() const;
    [[nodiscard]] engine::Rigidbody* HeroBody() const;

    engine::Ref<qvThirdPersonInput> tpInput;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<Ragdoll> ragdoll;
    std::vector<engine::Ref<engine::Collider>> colliders;

private:
    engine::Routine DelayedIgnoreCollisionRoutine(engine::Ref<engine::Collider> other, bool ignore, float delay);
    void UpdateTakeOff();
    void UpdateFlightSpeed();
    void UpdateBrakingSpeed();
    void ApplyFlightVelocity();
    void UpdateLandingOrFalling();
    void ApplyAirResistance();
    void ResetMoveState();
    void ShowTrails(bool shown);
    void SpawnEffect(const engine::Ref<engine::GameObject>& effect);
    void Crash(float impactSpeed, engine::Vector3 normal);
    [[nodiscard]] float CruiseSpeed();
    [[nodiscard]] float CapsuleRadius() const;
    [[nodiscard]] float CapsuleHeight() const;

    FlyingAnimatorState flyingState_ = FlyingAnimatorState::None;
    bool cameraLocked_ = false;  // the camera values are ours to give back only after we saved them
};
