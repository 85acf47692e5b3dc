#pragma once

#include "addon/core/IQIXColliderFilter.h"
#include "addon/core/qvBehaviour.h"
#include "addon/core/qvFloatMinMax.h"
#include "addon/core/qvFloatOrigin.h"
#include "addon/core/qvQIXSphereCast.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UIEvent.h"
#include "packages/thirdperson/InputBinding.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CapsuleCollider;
class Collider;
class GameObject;
class Rigidbody;
class Slider;
class Transform;
}  // namespace engine
class Footstep;
class qvMSwimmingDivingTrigger;
class qvParticleEmitter;
class qvThirdPersonController;
class qvThirdPersonInput;
class vGenericAction;

// Swimming and diving. Lives on the hero beside the add-on's input and controller. While the hero is in a water
// volume (a trigger on the water layer with the water tag, its origin at the surface) it takes the character
// over: it floats the head at the surface or swims under it, steers and moves the body itself, dashes, dives,
// uses oxygen under water and drowns the hero when it runs out, and hands control back when the hero stands up
// in the shallows, swims onto a beach, leaves the water, or another ability takes over.
//
// Heights are world heights in metres. The swim speeds are per fixed step: the body's velocity is direction x
// speed x fixed step (90 at 0.02 s is 1.8 m/s); the dash speed is in metres per second.
class qvSwimming : public qvBehaviour, public IQIXColliderFilter {
public:
    enum class WaterTriggerType { Trigger = 0, WaterSurfaceLevel = 1 };
    // The animator integer "SwimMode".
    enum class SwimModeAnimatorState { None = 0, AboveWater = 1, UnderWater = 2, DivingAboveWater = 3, DivingJump = 4 };
    // The animator integer "SwimState". StandUp is declared for the animator and written by nothing.
    enum class SwimStateAnimatorState {
        None = 0,
        Swim = 1,
        SwimUp = 2,
        SwimDown = 3,
        SwimDash = 4,
        StandUp = 5,
        Drown = 6
    };
    enum class SwimDashDirection { Camera = 0, Character = 1, MoveInput = 2 };

    // Inputs.
    InputBinding divingAboveWaterInput{"Q", "", ""};
    InputBinding verticalInput{"Vertical", "", ""};
    InputBinding horizontalInput{"Horizontal", "", ""};
    InputBinding upInput{"Space", "", ""};
    InputBinding downInput{"LeftControl", "", ""};
    InputBinding dashInput{"Q", "", ""};
    InputBinding sprintInput{"LeftShift", "", ""};
    float moveInputSmooth = 4.0f;
    float animatorSmooth = 0.4f;
    float sprintAnimationSpeed = 1.5f;
    bool useRollingInWater = false;

    // Camera states by swim pose; an empty name leaves the camera alone.
    std::string swimIdleCameraState = "SwimIdle";
    std::string swimAboveWaterCameraState = "SwimAboveWater";
    std::string swimUnderWaterCameraState = "SwimUnderWater";

    // Water.
    engine::LayerMask waterLayerMask{16};
    std::string waterTag = "Water";
    float waterResistance = 5.5f;  // per second: how fast a fall into the water is bled off
    float swimDrag = 0.2f;
    engine::Vector3 swimColliderCenter{0.0f, 1.0f, 0.0f};
    engine::Vector3 swimAboveWaterColliderCenter{0.0f, 1.0f, -0.2f};
    engine::Vector3 swimUnderWaterColliderCenter{0.0f, 1.0f, -0.2f};
    WaterTriggerType waterTriggerType = WaterTriggerType::Trigger;
    engine::Ref<engine::Transform> waterSurfaceTarget;  // required: a point at head height that floats at the surface
    float waterThreshold = 0.2f;         // metres of depth at which the surface-level type counts as in water
    float waterSurfaceThreshold = 0.2f;  // metres: half the height of the band the surface target floats in

    // Animator states.
    std::string aboveWaterIdleAnimation = "AboveWater_Idle";
    std::string aboveWaterSwimAnimation = "AboveWater_Swim";
    std::string underWaterIdleAnimation = "UnderWater_Idle";
    std::string underWaterSwimAnimation = "UnderWater_Swim";

    // Stamina and speeds.
    float sprintStamina = 10.0f;  // per second of sprinting
    float dashStamina = 25.0f;    // needed to start a dash; a dash spends this x the fixed step
    float staminaRecoveryDelay = 2.5f;
    float swimSpeed = 90.0f;
    float swimUpSpeed = 110.0f;
    float swimDownSpeed = 100.0f;
    float swimSpeedSmooth = 20.0f;
    float rotationSpeed = 1.0f;  // radians per second (above water) or slerp rate (under water)
    float rotationAtSpotSpeed = 1.5f;
    float matchSurfaceSpeed = 10.0f;
    float resetPoseSpeed = 2.0f;
    float sprintSpeedMultiplier = 1.3f;
    std::string divingAboveWaterAnimation = "DivingAboveWater";
    float divingAboveWaterForce = 10.0f;  // newton seconds along the body's forward

    // Dash.
    std::string swimDashUpAnimation = "SwimDash_U";
    std::string swimDashFAboveWaterAnimation = "SwimDash_FAboveWater";
    std::string swimDashFUnderWaterAnimation = "SwimDash_FUnderWater";
    std::string swimDashDownAnimation = "SwimDash_D";
    bool ignoreLockOn = true;
    bool useContinuousDash = true;
    SwimDashDirection swimDashDirection = SwimDashDirection::Camera;
    qvFloatOrigin swimDashTime{1.2f};   // seconds: duration and elapsed
    qvFloatOrigin swimDashSpeed{8.0f};  // metres per second: peak and now
    float dashStopSpeed = 10.0f;
    engine::AnimationCurve swimDashSpeedCurve{{0.0f, 0.0f}, {0.4f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}};

    // Effects.
    bool useWaterAmbient = true;
    bool disableFootstepInWater = true;
    engine::Ref<engine::GameObject> swimWaterSplashFXPrefab;
    engine::Ref<engine::GameObject> divingWaterSplashFXPrefab;
    float waterSplashVelocity = -10.0f;  // metres per second: entering at this vertical speed or faster splashes
    engine::Ref<engine::GameObject> mouthBubbleFX;
    float mouthBubbleFrequency = 5.0f;  // seconds between bursts
    engine::AnimationCurve mouthBubbleAmountCurve{{0.0f, 10.0f}, {1.0f, 1.0f}};
    engine::AnimationCurve mouthBubbleVolumeCurve{{0.0f, 0.8f}, {1.0f, 0.3f}};
    engine::Ref<engine::AudioClip> mouthBubbleBClip;
    engine::Ref<engine::AudioClip> mouthBubbleMClip;
    engine::Ref<engine::AudioClip> mouthBubbleSClip;
    engine::Ref<engine::GameObject> shockWaveReadyFxPrefab;
    engine::Ref<engine::GameObject> shockWaveFxPrefab;

    // Oxygen.
    engine::Ref<engine::Slider> oxygenSlider;
    qvFloatOrigin oxygen{100.0f};  // capacity and level; a capacity of 0 or less switches oxygen off
    float breathAmount = 1.5f;     // per second under water
    float oxygenRecoverySpeed = 2.5f;
    engine::Ref<engine::AudioSource> audioSource;
    qvFloatMinMax lightBreathOxygenRatio{0.3f, 0.7f, 0.0f};
    std::vector<engine::Ref<engine::AudioClip>> lightBreathClipList;
    std::vector<engine::Ref<engine::AudioClip>> deepBreathClipList;

    // Probes.
    engine::LayerMask groundLayerMask{1};
    qvQIXSphereCast groundCaster;
    engine::LayerMask dashStopLayerMask{1073878529};
    qvQIXSphereCast dashStopCaster{engine::Vector3(0.0f, 0.8f, 0.0f), 0.25f, 0.5f};

    // Drowning.
    std::string drowningAnimation = "SwimDeath";
    bool useDeadGravity = true;
    float deadExtraGravity = 7.0f;  // metres per second of upward velocity change per second on a sinking body

    engine::UIEvent<> OnStart;
    engine::UIEvent<> OnFinish;
    engine::UIEvent<> OnEnterWater;
    engine::UIEvent<> OnExitWater;
    engine::UIEvent<> OnAboveWater;
    engine::UIEvent<> OnUnderWater;
    engine::UIEvent<> OnStartDash;
    engine::UIEvent<> OnFinishDash;
    engine::UIEvent<> OnLightBreath;
    engine::UIEvent<> OnDeepBreath;
    bool debugMode = false;

    // Run-time state, read by the motor, the variants, the water extras and the tests.
    bool isAvailable = false;
    bool isOnAction = false;
    engine::Vector3 inputSmooth;
    engine::Vector3 moveDirection;
    float moveStopWeight = 0.0f;
    bool isSwimSprint = false;
    float waterSurfaceTargetY = 0.0f;
    float characterWaterDepth = 0.0f;  // metres under the surface, positive in water
    float waterSurfaceTargetDistance = 0.0f;
    float targetSwimSpeed = 0.0f;
    float currentSwimSpeed = 0.0f;
    bool canSwimMove = false;  // set by the swim animations' events; the swimmer only brakes while it is false
    bool inWater = false;
    engine::Ref<engine::GameObject> water;  // the water volume the hero is in, for the trigger type
    float origianlDrag = 0.0f;              // spelling fixed by design: the body's drag before any swim
    bool divingAboveWaterTriggered = false;
    engine::Vector3 dashDirection;
    float mouthBubbleTimer = 0.0f;

    // IQIXColliderFilter: the character's own colliders.
    [[nodiscard]] bool FilterCollider(engine::Collider& other) override;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    // The main camera's transform, or nullptr without one.
    [[nodiscard]] virtual engine::Transform* CameraTransform() const;
    [[nodiscard]] virtual engine::Vector3 CameraDirection() const;
    [[nodiscard]] virtual bool GetInWater() const { return inWater; }
    // True enters the water with no volume (the surface-level type), false leaves it.
    virtual void SetInWater(bool value);
    [[nodiscard]] virtual float GetWaterSurfaceLevel() const { return waterSurfaceLevel_; }
    virtual void SetWaterSurfaceLevel(float value) { waterSurfaceLevel_ = value; }
    // The surface target's height, also stored in waterSurfaceTargetY.
    virtual float WaterSurfaceTargetY();
    [[nodiscard]] virtual engine::Vector3 WaterSurfaceTargetDirection() const;
    // The surface target's distance from the character's origin, also stored.
    virtual float WaterSurfaceTargetDistance();
    [[nodiscard]] virtual SwimModeAnimatorState GetSwimMode() const { return swimMode_; }
    // Stored and written to the animator's "SwimMode" when it changes.
    virtual void SetSwimMode(SwimModeAnimatorState value);
    [[nodiscard]] virtual SwimStateAnimatorState GetSwimState() const { return swimState_; }
    virtual void SetSwimState(SwimStateAnimatorState value);
    [[nodiscard]] virtual bool GetSwimSprint() const { return isSwimSprint; }
    // True when the hero is in water by this component's trigger type.
    [[nodiscard]] bool IsInWaterByType() const;

    // Movement (frame and fixed step).
    virtual void DivingAboveWaterInput();
    virtual void SwimmingInput();
    virtual void SwimSprintInput();
    // Sprints only while swimming and moving, and while the stamina lasts.
    virtual void SetSwimSprint(bool isSprint);
    virtual void SetTargetSpeed();
    virtual void UpdateSpeed();
    virtual void UpdateRotation();
    virtual void UpdateMovement(float deltaTime);
    virtual void ResetPose(bool immediate);
    virtual void StartDivingJump(qvMSwimmingDivingTrigger& divingTrigger);
    [[nodiscard]] virtual bool SprintStaminaConsumption();
    // Animation event of the swim strokes: true lets the swimmer move, false makes it brake.
    void SetSwimMovement(bool move) { canSwimMove = move; }
    [[nodiscard]] virtual bool IsInForward(const engine::Transform& target, float angleToCompare) const;

    // Dash.
    virtual void SwimDashInput();
    [[nodiscard]] virtual bool SwimDashStartCondition() const;
    [[nodiscard]] virtual bool SwimDashCondition() const;
    virtual void StartSwimDash();
    // Animation event of the dash animations: the shock wave.
    virtual void StartSwimDashAction();
    virtual void SwimDashControl();
    virtual void FinishSwimDash();
    [[nodiscard]] virtual bool SwimDashStaminaConsumption();

    // Oxygen and effects.
    // False when the rest of the frame step must be skipped (dead, or the oxygen just ran out).
    [[nodiscard]] virtual bool BreathConsumption();
    virtual void SetOxygenSlider(bool enable);
    virtual void SetMouthBubble(bool enable);
    // Adds `value` to the oxygen level, capped at the capacity (no lower clamp).
    virtual void AddOxygen(float value);
    // Animation event of the above-water strokes.
    virtual void PlayFootWaterSplash(bool leftFoot);

    // Water and action.
    virtual void UpdateWater();
    virtual void UpdateGroundDetection();
    virtual void UpdateCharacterWaterDepth();
    virtual void SetSwimCapsuleCollider();
    virtual void SetSwimRigidbody();
    virtual void SetWaterFootstepVolume(bool inWater);
    virtual void SetDrowning();
    virtual void SetDead() {}
    // Enters `waterObj` (or, with none, the surface-level water) when the start condition holds.
    virtual void EnterWater(engine::Ref<engine::GameObject> waterObj);
    // Leaves the water and ends the action; also the multi-jump's way out of the water.
    virtual void ExitWater();
    [[nodiscard]] virtual bool StartSwimmingCondition() const;
    // As swimming takes over: ends a vehicle ride, a hook, a rope, a flight and a wall run.
    virtual void CheckChainedAction();
    virtual void EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState);
    virtual void ExitActionState();

    // The launch of a diving jump, metres per second.
    static constexpr float kDivingJumpForwardSpeed = 3.5f;
    static constexpr float kDivingJumpUpSpeed = 3.0f;
    // A dive standing this long on the ground, slower than this, is over.
    static constexpr float kStrandedDiveSeconds = 0.3f;
    static constexpr float kStrandedDiveSpeed = 0.5f;

    // The animator parameter names swimming writes.
    static constexpr const char* kSwimModeParameter = "SwimMode";
    static constexpr const char* kSwimStateParameter = "SwimState";

    static void Describe(engine::TypeTable<qvSwimming>& table);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Waits for the end of the first frame, then SetUp.
    engine::Routine StartAbilityRoutine();
    // The start-up after the first frame; the variants add theirs after the base.
    virtual void SetUp();

    [[nodiscard]] qvThirdPersonController* Controller() const;
    [[nodiscard]] engine::Animator* HeroAnimator() const;
    [[nodiscard]] engine::Rigidbody* Body() const;
    [[nodiscard]] engine::CapsuleCollider* Capsule() const;
    [[nodiscard]] bool IsMotorInCustomAction() const;
    [[nodiscard]] bool IsCapsuleLying() const;
    // On change: stored, and the animator's "AnimationSpeed" set to sprintAnimationSpeed or 1.
    void StoreSwimSprint(bool value);
    void CrossFade(const std::string& state, float seconds);
    void ChangeCameraState(const std::string& state);
    void ResetCameraState();
    // A template made at `position`, active; nullptr without the template.
    engine::GameObject* CreateEffect(const engine::Ref<engine::GameObject>& prefab, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Transform* parent);

    engine::Ref<qvThirdPersonInput> tpInput;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    std::vector<engine::Ref<engine::Collider>> colliders;
    engine::Ref<vGenericAction> genericAction;
    engine::Ref<Footstep> footStep;
    float oldFootStepVolume = 1.0f;
    bool oldApplyRootMotion = false;
    bool oldUseSlide = true;
    bool oldRollingInput = true;
    engine::Vector3 inputSmoothVel;
    float currentSwimSpeedVel = 0.0f;
    engine::Ref<qvParticleEmitter> mouthBubbleEmitter;

private:
    void WaterTest(engine::Collider& other);
    [[nodiscard]] bool IsOwnCollider(const engine::Collider& other) const;
    // False when the rest of the fixed step is skipped.
    [[nodiscard]] bool FixedStepInWater();
    void SurfacingBreath();
    void PlayEntrySplash();
    // The feet on the ground, by a short ray under them that skips the hero's own colliders.
    [[nodiscard]] bool IsFeetOnGround() const;
    // A dive whose hero stands on the ground is over.
    void EndStrandedDive();
    [[nodiscard]] bool ConsumeStamina(float amount);

    SwimModeAnimatorState swimMode_ = SwimModeAnimatorState::None;
    SwimStateAnimatorState swimState_ = SwimStateAnimatorState::None;
    float waterSurfaceLevel_ = 0.0f;
    float diveGroundedSeconds_ = 0.0f;  // how long a dive has stood on the ground
};
