/*
 * Runs a hero's flight as a state machine: take-off or air start, cruise, boost, air brake, then
 * landing or falling until the ground is reached. Update reads the buttons and steers; FixedUpdate
 * probes the surroundings, charges stamina, works out speed.current and writes it to the body as
 * velocity. Both change state through SetFlyingMode, which prepares the new state and passes it on
 * to the animator and the capsule. EnterActionState takes over controller, input, body and camera,
 * and ExitActionState hands them back. Update and FixedUpdate do nothing until the ability is
 * available.
 */
#include "addon/abilities/qvSoftFlying.h"

#include "addon/abilities/AbilityHero.h"
#include "addon/abilities/qvGrapplingRope.h"
#include "addon/core/ChainedAction.h"
#include "addon/core/QIXMath.h"
#include "addon/core/QIXVector.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "packages/thirdperson/Ragdoll.h"
#include "packages/thirdperson/vThirdPersonCamera.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Two pairs of near-identical names: ResetMoveState only zeroes InputHorizontal and InputVertical,
// while HorizontalInput and VerticalInput also carry the flight axes from FlyingInput. The
// compiler cannot catch a mix-up between them.
constexpr const char* kInputHorizontal = "InputHorizontal";
constexpr const char* kInputVertical = "InputVertical";
constexpr const char* kHorizontalInput = "HorizontalInput";
constexpr const char* kVerticalInput = "VerticalInput";
constexpr const char* kHorizontalVelocity = "HorizontalVelocity";
constexpr const char* kVerticalVelocity = "VerticalVelocity";
constexpr const char* kMoveSetId = "MoveSet_ID";
constexpr const char* kIsGrounded = "IsGrounded";
constexpr const char* kGroundDistance = "GroundDistance";
constexpr float kAirDensity = 1.225f;
constexpr float kDragCoefficient = 0.47f;
constexpr float kInputDamp = 0.2f;
constexpr float kCrossFade = 0.25f;
// Two rotations with this quaternion dot are about 0.16 degrees apart (twice the arc cosine),
// close enough for UpdateRotation to snap to level.
constexpr float kLevelDot = 0.999999f;

// Euler angles in -180..180, so the pitch limits (-360..90 by default) read nose-up as negative rather than as
// 270 and up, which the upper limit would clamp into a dive.
float SignedAngle(float degrees) {
    // std::fmod keeps the sign of its argument, so both ends need folding: 350 becomes -10, -350
    // becomes 10 and 720 becomes 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) {
        wrapped -= 360.0f;
    } else if (wrapped < -180.0f) {
        wrapped += 360.0f;
    }
    return wrapped;
}

// Takes off one full turn at most, enough for an angle that grows by a small step per frame. 365
// becomes 5 and -365 becomes -5, while exactly 360 stays. UpdateRotation calls it before clamping,
// so with limits of -360 and 360 a steady turn carries on past 360 instead of sticking there.
float WrapOnce(float degrees) {
    if (degrees > 360.0f) {
        return degrees - 360.0f;
    }
    if (degrees < -360.0f) {
        return degrees + 360.0f;
    }
    return degrees;
}

Vector3 LevelForward(Vector3 forward) {
    Vector3 level = Vector3::ProjectOnPlane(forward, Vector3::up);
    // A vector pointing straight up or down has almost no length left after the projection and no
    // usable heading, so the world's forward axis stands in for it.
    return level.sqrMagnitude() > 0.000001f ? level.normalized() : Vector3::forward;
}

}  // namespace

// Collects the hero's own colliders once, for FilterCollider and IgnoreColliders. Clearing first
// keeps a repeated call from listing them twice.
void qvSoftFlying::Awake() {
    colliders.clear();
    for (Collider* collider : GetComponentsInChildren<Collider>(true)) {
        colliders.emplace_back(collider);
    }
}

void qvSoftFlying::Start() {
    StartRoutine(StartAbilityRoutine());
}

// Looks up the hero's components at the end of the first frame. The ability becomes available only
// when both the input and the body are found; a missing ragdoll is tolerated and handled in Crash.
Routine qvSoftFlying::StartAbilityRoutine() {
    co_await WaitEndOfFrame();
    tpInput = GetComponent<qvThirdPersonInput>();
    rb = GetComponent<Rigidbody>();
    ragdoll = GetComponent<Ragdoll>();
    if (tpInput && rb) {
        SetIsAvailable(true);
    }
    // The cap must come before the reciprocals, because the second one is derived from the capped
    // value. A top speed of 0 gives a reciprocal of 0, which means no acceleration instead of a
    // division by zero.
    maxFasterFlyingSpeed = std::min(maxFasterFlyingSpeed, maxBoostSpeed);
    flyingSpeedReciprocal = maxFlyingSpeed > 0.0f ? 1.0f / maxFlyingSpeed : 0.0f;
    fasterFlyingSpeedReciprocal = maxFasterFlyingSpeed > 0.0f ? 1.0f / maxFasterFlyingSpeed : 0.0f;
    // The records start at their origin; a flight must not begin with a boost or a brake already counted.
    boostTime.current = 0.0f;
    airBrakeTime.current = 0.0f;
    ShowTrails(false);
}

// True for a collider of the hero itself. A reference that no longer resolves yields null and can
// never equal the address of a live collider.
bool qvSoftFlying::FilterCollider(Collider& other) {
    return std::any_of(colliders.begin(), colliders.end(),
                       [&other](const Ref<Collider>& own) { return own.Resolve() == &other; });
}

// Writes the animator only on a real change, so SetFlyingMode may be called every frame with the
// same mode. The state changes even when there is no animator to tell.
void qvSoftFlying::SetFlyingState(FlyingAnimatorState value) {
    if (value == flyingState_) {
        return;
    }
    flyingState_ = value;
    if (Animator* animator = HeroAnimator()) {
        animator->SetInteger(kFlyingStateParameter, static_cast<int>(value));
    }
}

Vector3 qvSoftFlying::CameraDirection() const {
    if (const Camera* camera = Camera::main()) {
        return camera->GetTransform().GetForward();
    }
    return GetTransform().GetForward();
}

// A clear path ahead, as last seen by UpdateForwardDetection, allows the higher cruise speed. The
// call also refreshes the isFasterFlyingMode field that the speed code reads afterwards; with the
// cast switched off it returns early and leaves that field untouched.
bool qvSoftFlying::IsFasterFlyingMode() {
    if (!fasterFlyingCaster.useCast) {
        return false;
    }
    isFasterFlyingMode = !fasterFlyingCaster.isDetected;
    return isFasterFlyingMode;
}

// Pitch as a share of a right angle, positive with the nose down: 45 degrees down gives 0.5, and
// 45 degrees up, read as 315, gives -0.5.
float qvSoftFlying::ToGroundAngleFactor() const {
    float pitch = GetTransform().GetEulerAngles().x;
    if (pitch > 180.0f) {
        pitch -= 360.0f;
    }
    return pitch / 90.0f;
}

// Switches collisions between one foreign collider and each of the hero's own. References that no
// longer resolve are skipped on both sides.
void qvSoftFlying::IgnoreColliders(Ref<Collider> other, bool ignore) {
    Collider* target = other.Resolve();
    if (target == nullptr) {
        return;
    }
    for (const Ref<Collider>& own : colliders) {
        if (Collider* mine = own.Resolve()) {
            Physics::IgnoreCollision(*mine, *target, ignore);
        }
    }
}

void qvSoftFlying::DelayedIgnoreCollision(Ref<Collider> other, bool ignore, float delay) {
    StartRoutine(DelayedIgnoreCollisionRoutine(other, ignore, delay));
}

Routine qvSoftFlying::DelayedIgnoreCollisionRoutine(Ref<Collider> other, bool ignore, float delay) {
    co_await WaitSeconds(delay);
    // The target is resolved only now, after the wait, so a collider destroyed in the meantime
    // makes this a no-op.
    IgnoreColliders(other, ignore);
}

// The order matters: FastTurnInput and FlyingInput set what UpdateRotation reads, and
// AirBrakeInput sets hasAirBrakeInput before BoostInput tests it.
void qvSoftFlying::Update() {
    if (!IsAvailable()) {
        return;
    }
    // Runs before the isOnAction test because it is also what starts a flight.
    ToggleFlyingInput();
    if (!isOnAction) {
        return;
    }
    OnUpdate.Invoke();
    FastTurnInput();
    FlyingInput();
    AirBrakeInput();
    BoostInput();
    UpdateRotation();
    const qvThirdPersonController* controller = Controller();
    Animator* animator = HeroAnimator();
    if (controller != nullptr && animator != nullptr) {
        animator->SetFloat(kVerticalVelocity, controller->verticalVelocity);
    }
}

// Needs the sub button held while the toggle button goes down. The same chord starts a flight and,
// from cruise or air brake, begins the landing.
void qvSoftFlying::ToggleFlyingInput() {
    if (!flyingToggleSubInput.GetButton() || !flyingToggleInput.GetButtonDown()) {
        return;
    }
    switch (flyingState_) {
        case FlyingAnimatorState::Flying:
        case FlyingAnimatorState::AirBrake: EnterLandingState(false); break;
        case FlyingAnimatorState::None: {
            const qvThirdPersonController* controller = Controller();
            // Within minGroundDistance of the ground the flight begins with a take-off; higher up
            // it goes straight to Flying.
            EnterActionState(controller != nullptr && controller->groundDistance <= minGroundDistance);
            break;
        }
        default: break;  // taking off, getting ready to boost, landing or falling: the toggle waits
    }
}

// Keeps the travel direction of the moment the button went down. While it is held, the hero turns
// freely but ApplyFlightVelocity still moves along fixedDirection, so the flight drifts. Capturing
// the direction every frame would remove the drift.
void qvSoftFlying::FastTurnInput() {
    if (fastTurnInput.useInput && fastTurnInput.GetButton()) {
        hasFastTurnInput = true;
        if (!fastTurnTriggered) {
            fixedDirection = GetTransform().GetForward();
            fastTurnTriggered = true;
        }
        return;
    }
    hasFastTurnInput = false;
    fastTurnTriggered = false;
}

// Reads the steering axes for UpdateRotation. Outside the flying states it returns early, and
// input keeps its last value.
void qvSoftFlying::FlyingInput() {
    if (flyingState_ < FlyingAnimatorState::Flying || flyingState_ > FlyingAnimatorState::AirBrake) {
        return;
    }
    input.x = horizontalInput.useInput ? horizontalInput.GetAxisRaw() : 0.0f;
    input.y = verticalInput.useInput ? verticalInput.GetAxisRaw() : 0.0f;
    if (invertPitching) {
        input.y = -input.y;
    }
    // A brake caused by a collision outlasts the contact: it is released only when the probe is
    // clear and the player steers again.
    if (hasCollisionAirBrake && !collisionCaster.isDetected && !QIXMath::IsCircaZero(input)) {
        hasCollisionAirBrake = false;
    }
    if (Animator* animator = HeroAnimator()) {
        animator->SetFloat(kHorizontalInput, input.x, kInputDamp, Time::deltaTime());
        animator->SetFloat(kVerticalInput, input.y, kInputDamp, Time::deltaTime());
    }
}

// Chooses between cruise and air brake each frame. An obstacle in the probe or a standing
// collision brake overrides the button.
void qvSoftFlying::AirBrakeInput() {
    if (flyingState_ < FlyingAnimatorState::Flying || flyingState_ > FlyingAnimatorState::AirBrake) {
        return;
    }
    if (collisionCaster.isDetected || hasCollisionAirBrake) {
        hasAirBrakeInput = true;
        // Repeating this every frame is harmless: SetFlyingMode skips its set-up when the mode is
        // unchanged, so the brake timer is not restarted.
        SetFlyingMode(FlyingAnimatorState::AirBrake);
        return;
    }
    // The brake button does not count while the sub button of the flight toggle is held.
    hasAirBrakeInput = airBrakeInput.useInput && airBrakeInput.GetButton() && !flyingToggleSubInput.GetButton();
    if (hasAirBrakeInput) {
        SetFlyingMode(FlyingAnimatorState::AirBrake);
    } else if (flyingState_ == FlyingAnimatorState::AirBrake) {
        // Only an active brake returns to Flying here; without that test, a hero getting ready to
        // boost would be thrown back to cruise.
        SetFlyingMode(FlyingAnimatorState::Flying);
    }
}

void qvSoftFlying::BoostInput() {
    if (boostInput.useInput && boostInput.GetButtonDown() && BoostStartCondition()) {
        // This only prepares the boost. The speed changes once StartBoost is called during this
        // state.
        SetFlyingMode(FlyingAnimatorState::ReadyToBoost);
    }
}

// Asks for the full flight conditions again, plus enough stamina for one boost charge, and only
// from plain cruise without the brake.
bool qvSoftFlying::BoostStartCondition() const {
    const qvThirdPersonController* controller = Controller();
    return StartFlyingCondition() && controller != nullptr && controller->currentStamina >= boostStamina &&
           !hasAirBrakeInput && flyingState_ == FlyingAnimatorState::Flying;
}

// Steers by adding to stored pitch and yaw angles and building the rotation from them. Whatever
// else turns the hero must therefore call UpdateAnglesFromTransform, or the next frame here snaps
// back to the old angles.
void qvSoftFlying::UpdateRotation() {
    if (flyingState_ != FlyingAnimatorState::Flying) {
        return;
    }
    float frame = Time::deltaTime();
    // Degrees for this frame: full input with a pitching speed of 2, a rotationSpeed of 30 and a
    // frame of 0.02 seconds gives 1.2. The max of each range applies during a fast turn, the min
    // otherwise.
    float pitchRate = input.y * (hasFastTurnInput ? pitchingSpeed.max : pitchingSpeed.min) * rotationSpeed * frame;
    float yawRate = input.x * (hasFastTurnInput ? yawingSpeed.max : yawingSpeed.min) * rotationSpeed * frame;
    pitchingAngle.current =
        Mathf::Clamp(WrapOnce(pitchingAngle.current + pitchRate), pitchingAngle.min, pitchingAngle.max);
    yawingAngle.current = Mathf::Clamp(WrapOnce(yawingAngle.current + yawRate), yawingAngle.min, yawingAngle.max);
    eulerAngles = Vector3(pitchingAngle.current, yawingAngle.current, 0.0f);
    Quaternion rotation = Quaternion::Euler(eulerAngles);
    Rigidbody* body = HeroBody();
    if (hasFastTurnInput || body == nullptr) {
        GetTransform().SetRotation(rotation);
    } else {
        body->SetRotation(rotation);
    }
    // Without sideways input, any roll left on the body is turned back to zero. Here
    // resetPoseSpeed counts in degrees per second, while ResetPose uses it as a blending rate.
    if (input.x != 0.0f || body == nullptr) {
        return;
    }
    Vector3 angles = body->GetRotation().eulerAngles();
    Quaternion level = Quaternion::Euler(angles.x, angles.y, 0.0f);
    Quaternion turned = Quaternion::RotateTowards(body->GetRotation(), level, resetPoseSpeed * frame);
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation. Snapping at the end leaves no tiny remainder.
    body->SetRotation(std::abs(Quaternion::Dot(turned, level)) >= kLevelDot ? level : turned);
}

// One physics step: probe first, then decide whether the flight may go on, then move. The movement
// comes last so that it already acts on a landing or brake chosen in this step.
void qvSoftFlying::FixedUpdate() {
    if (!IsAvailable() || !isOnAction) {
        return;
    }
    UpdateSurfaceDetection();
    UpdateCollisionDetection();
    if (!isOnAction) {
        return;  // the crash ended the flight
    }
    UpdateForwardDetection();
    const qvThirdPersonController* controller = Controller();
    // Death lets the hero fall, while running out of stamina starts a controlled landing. Both
    // calls do nothing once the hero is already on the way down.
    if (controller != nullptr && controller->isDead) {
        EnterLandingState(true);
    } else if (!StaminaConsumption()) {
        EnterLandingState(false);
    }
    UpdateFlying();
}

// Feeds the controller and the animator with the height above ground, which ToggleFlyingInput,
// Crash and UpdateLandingOrFalling rely on.
void qvSoftFlying::UpdateSurfaceDetection() {
    qvThirdPersonController* controller = Controller();
    if (controller == nullptr) {
        return;
    }
    surfaceCaster.Cast(GetTransform(), Vector3::down, groundLayerMask, QueryTriggerInteraction::Collide, this, false);
    // Only a hit updates the distance, rounded to two decimals; after a miss the controller's
    // existing value is used below.
    if (surfaceCaster.isDetected) {
        controller->groundDistance = QIXMath::Round(surfaceCaster.distance, 2);
    }
    controller->isGrounded = controller->groundDistance <= minGroundDistance;
    if (Animator* animator = HeroAnimator()) {
        animator->SetBool(kIsGrounded, controller->isGrounded);
        animator->SetFloat(kGroundDistance, controller->groundDistance);
    }
}

// Probes ahead of the hero and answers an obstacle with a brake or a crash, depending on
// collisionBehaviour. It can end the flight through Crash, so the caller has to look at isOnAction
// afterwards.
void qvSoftFlying::UpdateCollisionDetection() {
    if (!isOnAction || collisionBehaviour == CollisionBehaviour::None) {
        return;
    }
    const Transform& hero = GetTransform();
    Vector3 forward = hero.GetForward();
    float height = CapsuleHeight();
    if (flyingState_ == FlyingAnimatorState::Flying) {
        // In cruise the capsule lies along the flight direction, centred on the position, so the
        // probe starts inside its nose. With a height of 1.8 and a probe radius of 0.3 that is 0.6
        // ahead of the centre.
        collisionCaster.origin = hero.GetPosition() + forward * (height * 0.5f - collisionCaster.radius);
    } else {
        // In the other states the capsule stands upright: the probe starts at half height, pushed
        // forward so that its front lines up with the capsule's side.
        collisionCaster.origin =
            hero.TransformPoint(Vector3::up * (height * 0.5f)) + forward * (CapsuleRadius() - collisionCaster.radius);
    }
    collisionCaster.Cast(forward, obstacleLayerMask, QueryTriggerInteraction::Ignore, this, false);
    if (!collisionCaster.isDetected) {
        return;
    }
    Vector3 normal = collisionCaster.hit.normal;
    // The steepness of the impact in degrees: a head-on hit has an angle of 0 between the two
    // vectors and gives 90, a graze along the wall gives 0, and 60 between them gives 30.
    collisionAngle.current = std::abs(90.0f - Vector3::Angle(forward, -normal));
    const Rigidbody* body = HeroBody();
    crashVelocity.current = body != nullptr ? body->GetVelocity().magnitude() : 0.0f;
    if (debugMode) {
        Debug::Log("collisionAngle[{}], crashVelocity[{}]", collisionAngle.current, crashVelocity.current);
    }
    // An impact outside the range causes no crash here, yet isDetected stays set and AirBrakeInput
    // still brakes for it.
    if (!collisionAngle.IsInRange(collisionAngle.current)) {
        return;
    }
    if (collisionBehaviour == CollisionBehaviour::AirBrake) {
        hasCollisionAirBrake = true;
        SetFlyingMode(FlyingAnimatorState::AirBrake);
        return;
    }
    Crash(crashVelocity.current, normal);
}

// Ends the flight after a hit. From crashVelocity.origin upward, and with useCrashRagdoll set, it
// counts as a real crash and raises OnCrash, even if no ragdoll component exists. A slower hit
// only plays a hard landing, and that only when the ground is less than 1 away.
void qvSoftFlying::Crash(float impactSpeed, Vector3 normal) {
    if (useCrashRagdoll && impactSpeed >= crashVelocity.origin) {
        Ragdoll* limp = ragdoll.Resolve();
        if (limp != nullptr) {
            if (Rigidbody* body = HeroBody(); body != nullptr && collisionKnockBackForce > 0.0f) {
                body->SetVelocity(-normal * collisionKnockBackForce * impactSpeed);
            }
            limp->ActivateRagdoll();
        }
        OnCrash.Invoke();
    } else {
        const qvThirdPersonController* controller = Controller();
        float ground = controller != nullptr ? controller->groundDistance : 0.0f;
        if (debugMode) {
            Debug::Log("Ground distance on collision: {}", ground);
        }
        if (ground < 1.0f) {
            if (Animator* animator = HeroAnimator()) {
                animator->CrossFadeInFixedTime("LandHard", kCrossFade);
            }
        }
    }
    ResetPose(true);
    ExitActionState();
}

// Refreshes the probe behind IsFasterFlyingMode. It runs in cruise only, so the other states work
// with its last result.
void qvSoftFlying::UpdateForwardDetection() {
    if (flyingState_ != FlyingAnimatorState::Flying || !fasterFlyingCaster.useCast) {
        return;
    }
    const Transform& hero = GetTransform();
    fasterFlyingCaster.Cast(hero, hero.GetForward(), hero.GetRotation(), hero.GetLossyScale(), obstacleLayerMask,
                            QueryTriggerInteraction::Ignore, this, false);
}

// Charges one physics step of flight, at the boost rate while the boost timer runs, and reports
// whether stamina is left. A missing controller counts as exhausted: FixedUpdate then starts a
// landing, and UpdateLandingOrFalling ends the flight in the same step.
bool qvSoftFlying::StaminaConsumption() {
    qvThirdPersonController* controller = Controller();
    if (controller == nullptr) {
        return false;
    }
    controller->ReduceStamina(boostTime.current > 0.0f ? boostStamina : stamina, true);
    // Set again on every step, so the full delay still lies ahead when the flight ends.
    controller->currentStaminaRecoveryDelay = staminaRecoveryDelay;
    return controller->currentStamina > 0.0f;
}

// Moves the hero by the rules of the current state. Speed is worked out first and turned into
// velocity afterwards, so ApplyFlightVelocity uses this step's value.
void qvSoftFlying::UpdateFlying() {
    switch (flyingState_) {
        case FlyingAnimatorState::JumpToFlyng: UpdateTakeOff(); break;
        case FlyingAnimatorState::Flying:
        case FlyingAnimatorState::ReadyToBoost:
        case FlyingAnimatorState::AirBrake: {
            const qvGrapplingRope* rope = GetComponent<qvGrapplingRope>();
            bool ropeAiming = rope != nullptr && rope->IsAvailable() && rope->isAiming;
            // Aiming the grappling rope slows the hero with the braking formula, without entering
            // the AirBrake state.
            if (flyingState_ == FlyingAnimatorState::AirBrake || ropeAiming) {
                UpdateBrakingSpeed();
            } else {
                UpdateFlightSpeed();
            }
            // The current speed as a share of the boost maximum, kept within 0 and 1; a maximum of
            // 0 gives 0.
            speedProportion = maxBoostSpeed > 0.0f ? Mathf::Clamp01(speed.current / maxBoostSpeed) : 0.0f;
            ApplyFlightVelocity();
            break;
        }
        case FlyingAnimatorState::Landing:
        case FlyingAnimatorState::Falling: UpdateLandingOrFalling(); break;
        case FlyingAnimatorState::None: break;
    }
    // Without this return, air resistance and flight animator values would be applied after
    // ExitActionState has handed the hero back.
    if (!isOnAction) {
        return;  // touched down this step
    }
    if (useAirResistance && !hasAirBrakeInput) {
        ApplyAirResistance();
    }
    if (Animator* animator = HeroAnimator()) {
        const Rigidbody* body = HeroBody();
        animator->SetFloat(kHorizontalVelocity, body != nullptr ? std::abs(body->GetVelocity().z) : 0.0f);
        animator->SetInteger(kMoveSetId, hasFastTurnInput ? 1 : 0);
    }
}

// Lifts the hero directly through the transform until the curve's last key is reached, then goes
// over to Flying. With an empty curve the duration is 0 and Flying begins on the first step.
void qvSoftFlying::UpdateTakeOff() {
    if (jumpToFlyingTimer < jumpToFlyingDuration) {
        jumpToFlyingTimer += Time::fixedDeltaTime();
        Transform& hero = GetTransform();
        // The curve value is a displacement per physics step, not a height: a value of 0.05 raises
        // the hero by 0.05 on that step.
        hero.SetPosition(hero.GetPosition() + Vector3::up * jumpToFlyingCurve.Evaluate(jumpToFlyingTimer));
        return;
    }
    SetFlyingMode(FlyingAnimatorState::Flying);
}

// Lets the speed run down in a straight line from speed.origin, the speed at the start of the
// brake, to 0 over airBrakeTime.origin.
void qvSoftFlying::UpdateBrakingSpeed() {
    float step = Time::fixedDeltaTime();
    airBrakeTime.current = QIXMath::Round(std::min(airBrakeTime.current + step, airBrakeTime.origin), 2);
    // A brake time of 0 stops at once rather than dividing by it.
    float left = airBrakeTime.origin > 0.0f ? 1.0f - airBrakeTime.current / airBrakeTime.origin : 0.0f;
    // Starting at 20 with a brake time of 2 seconds, 0.5 seconds in leave a share of 0.75 and a
    // speed of 15.
    speed.current = speed.origin * left;
    Transform& hero = GetTransform();
    if (rotateOnAirBrake) {
        // Only the camera's horizontal heading counts, so the hero turns upright toward it even
        // when the camera looks up or down.
        Quaternion target = Quaternion::LookRotation(LevelForward(CameraDirection()), Vector3::up);
        hero.SetRotation(Quaternion::Slerp(hero.GetRotation(), target, rotateSpeedOnAirBrake * step));
    } else {
        ResetPose(false);
    }
    // Takes over the pose reached while braking, so that cruise resumes from it instead of jumping
    // back to the angles held before.
    UpdateAnglesFromTransform();
}

// Follows the boost curve while the boost timer runs and otherwise eases toward cruise speed.
// Afterwards a sharp change of direction can cancel the boost or cost speed, and the final clamp
// keeps the result between minStartFlyingSpeed and maxBoostSpeed.
void qvSoftFlying::UpdateFlightSpeed() {
    float step = Time::fixedDeltaTime();
    if (boostTime.current > 0.0f) {
        boostTime.current -= step;
        if (boostTime.current <= 0.0f) {
            FinishBoost();
        } else {
            // Turns remaining time into progress from 0 to 1: with a boost of 2 seconds, 0.5
            // seconds left means 0.75.
            float progress =
                boostTime.origin > 0.0f ? QIXMath::Remap(boostTime.current, boostTime.origin, 0.0f, 0.0f, 1.0f) : 1.0f;
            float boosted = boostSpeedCurve.Evaluate(progress) * maxBoostSpeed;
            if (boosted > maxBoostSpeed) {
                speed.current = maxBoostSpeed;
            } else if (IsFasterFlyingMode() && boosted <= maxFasterFlyingSpeed) {
                speed.current = maxFasterFlyingSpeed;
            } else if (boosted <= maxFlyingSpeed) {
                speed.current = maxFlyingSpeed;
            } else {
                speed.current = boosted;
            }
        }
    } else {
        float cruise = CruiseSpeed();
        // Has to follow the CruiseSpeed call, which refreshes isFasterFlyingMode. The reciprocal
        // must belong to the chosen top speed.
        float reciprocal =
            cruise == maxFasterFlyingSpeed && isFasterFlyingMode ? fasterFlyingSpeedReciprocal : flyingSpeedReciprocal;
        // Closes a share of the gap on each step, so the gain shrinks near cruise speed: at 10
        // with a cruise of 20, a step of 0.02 adds 10 / 20 * 0.02 = 0.01. A speed above cruise, as
        // after a boost, falls back the same way.
        speed.current += (cruise - speed.current) * reciprocal * step;
    }
    const Rigidbody* body = HeroBody();
    Vector3 velocity = body != nullptr ? body->GetVelocity() : Vector3::zero;
    Vector3 heading = velocity.sqrMagnitude() > 0.0f ? velocity.normalized() : Vector3::zero;
    dot = Vector3::Dot(GetTransform().GetForward(), heading);
    // Maps agreement between nose and travel direction to 0 for the same way and 1 for opposite
    // ways. A nose 60 degrees off has a dot of 0.5 and gives 0.25; a hero standing still has no
    // heading and gives 0.5.
    dotFactor = QIXMath::Round(0.5f - 0.5f * Mathf::Clamp(dot, -1.0f, 1.0f), 2);
    if (dotFactor > cancelBoostDotFactor) {
        FinishBoost();
    }
    // Drifting costs speed only above maxFlyingSpeed and in proportion to the misalignment: at 40
    // with a ratio of 0.1 and a dotFactor of 0.25, one step takes off 1.
    if (hasFastTurnInput && speed.current > maxFlyingSpeed) {
        speed.current -= speed.current * speedReduceRatio * dotFactor;
    }
    speed.current = Mathf::Clamp(speed.current, minStartFlyingSpeed, maxBoostSpeed);
}

// Besides returning the speed, this updates isFasterFlyingMode through IsFasterFlyingMode whenever
// that cast is in use.
float qvSoftFlying::CruiseSpeed() {
    return IsFasterFlyingMode() ? maxFasterFlyingSpeed : maxFlyingSpeed;
}

// Replaces the body's velocity on each step instead of adding to it, so a change of speed or
// direction takes effect at once.
void qvSoftFlying::ApplyFlightVelocity() {
    Rigidbody* body = HeroBody();
    if (body == nullptr) {
        return;
    }
    if (flyingState_ == FlyingAnimatorState::AirBrake) {
        // After a collision the brake pushes the hero backward. As speed.current runs down to 0,
        // so does the push.
        bool knockBack = hasCollisionAirBrake && collisionKnockBackForce > 0.0f;
        body->SetVelocity(knockBack ? -fixedDirection * collisionKnockBackForce * speed.current
                                    : fixedDirection * speed.current);
    } else {
        Vector3 direction = hasFastTurnInput ? fixedDirection : GetTransform().GetForward();
        float factor = isFasterFlyingMode ? fasterFlyingSpeedAccel : flyingSpeedAccel;
        body->SetVelocity(direction * speed.current * factor);
    }
    if (flyingGravity != 0.0f) {
        // The pitch scales the pull: nothing when climbing straight up, the plain value in level
        // flight and twice that in a vertical dive.
        body->AddForce(Vector3::down * flyingGravity * (ToGroundAngleFactor() + 1.0f), ForceMode::Acceleration);
    }
}

// Waits for the ground in both descending states and closes the flight there. Without a controller
// or body the touchdown could not be noticed, so the flight ends at once.
void qvSoftFlying::UpdateLandingOrFalling() {
    qvThirdPersonController* controller = Controller();
    Rigidbody* body = HeroBody();
    if (controller == nullptr || body == nullptr) {
        ExitActionState();
        return;
    }
    controller->verticalVelocity = body->GetVelocity().y;
    if (controller->isGrounded || controller->groundDistance < minGroundDistance) {
        if (debugMode) {
            Debug::Log("verticalVelocity[{}], fallMinHeight[{}], fallMinVerticalVelocity[{}]",
                       controller->verticalVelocity, fallMinHeight, fallMinVerticalVelocity);
        }
        // The fall check comes before ExitActionState, while the controller still holds the
        // descent speed stored above.
        controller->QIXCheckFallDamage(fallMinHeight, fallMinVerticalVelocity);
        ExitActionState();
        return;
    }
    // Only a controlled landing levels the hero on the way down; a fall keeps its pose until
    // ExitActionState straightens it.
    if (flyingState_ == FlyingAnimatorState::Landing) {
        ResetPose(false);
    }
    // Acts in addition to normal gravity, which EnterLandingState has switched back on.
    body->AddForce(Vector3::down * extraGravity, ForceMode::Acceleration);
}

// Adds drag computed from the body and the capsule's radius. UpdateFlying leaves it out while the
// air brake is held, since the brake sets its own slowdown.
void qvSoftFlying::ApplyAirResistance() {
    Rigidbody* body = HeroBody();
    if (body == nullptr) {
        return;
    }
    Vector3 force =
        QIXVector::VerifyForce(QIXVector::GetAirResistance(*body, CapsuleRadius(), kAirDensity, kDragCoefficient));
    currentAirResistance = QIXMath::Round(force, 2);
    // The resistance is a world-space force against the velocity: applied in the hero's own axes it would
    // push sideways whenever the hero is not facing north.
    body->AddForce(currentAirResistance);
}

// The one place where the flight state changes. It prepares the data of the new mode and then
// publishes the state. Cases that must run once per entry compare with flyingState_ first, because
// callers may repeat the current mode every frame.
void qvSoftFlying::SetFlyingMode(FlyingAnimatorState mode) {
    // Leaving take-off for any mode but None raises the event, so it also fires when a landing
    // cuts the take-off short.
    if (mode != FlyingAnimatorState::None && flyingState_ == FlyingAnimatorState::JumpToFlyng) {
        OnFinishJumpToFlyng.Invoke();
    }
    switch (mode) {
        // Clears what a flight leaves behind, so the next one starts without speed, boost or brake
        // and the camera is released.
        case FlyingAnimatorState::None:
            ShowTrails(false);
            speed.current = 0.0f;
            boostTime.current = 0.0f;
            hasFastTurnInput = false;
            hasAirBrakeInput = false;
            hasCollisionAirBrake = false;
            ResetPose(true);
            LockCamera(false);
            break;
        case FlyingAnimatorState::JumpToFlyng:
            if (flyingState_ == mode) {
                break;
            }
            jumpToFlyingTimer = 0.0f;
            // The time of the last key sets the length of the take-off.
            jumpToFlyingDuration = jumpToFlyingCurve.GetLength() > 0 ? jumpToFlyingCurve.GetKeys().back().time : 0.0f;
            break;
        case FlyingAnimatorState::Flying:
            if (flyingState_ == mode) {
                break;
            }
            ShowTrails(true);
            if (useLockCamera) {
                LockCamera(true);
            }
            if (const Rigidbody* body = HeroBody()) {
                // Carries the present velocity into cruise, kept within limits: with a minimum of
                // 5 and a cruise of 20, a velocity of 2 starts at 5 and one of 30 starts at 20.
                float cruise = IsFasterFlyingMode() ? maxFasterFlyingSpeed : maxFlyingSpeed;
                speed.current = std::min(std::max(body->GetVelocity().magnitude(), minStartFlyingSpeed), cruise);
            }
            break;
        case FlyingAnimatorState::ReadyToBoost: SpawnEffect(readyToBoostFx); break;
        case FlyingAnimatorState::AirBrake:
            if (flyingState_ == mode) {
                break;
            }
            // Freezes direction and speed at the start of the brake. UpdateBrakingSpeed scales
            // down from speed.origin, and ApplyFlightVelocity keeps to this direction even while
            // the hero turns toward the camera.
            fixedDirection = GetTransform().GetForward();
            boostTime.current = 0.0f;
            airBrakeTime.current = 0.0f;
            speed.origin = speed.current;
            ShowTrails(false);
            break;
        case FlyingAnimatorState::Landing:
        case FlyingAnimatorState::Falling: break;
    }
    // Until here flyingState_ still holds the old mode, which the checks above need. The capsule
    // call must follow, because it reads the new one.
    SetFlyingState(mode);
    SetCapsuleCollider();
}

void qvSoftFlying::StartBoost() {
    // The event belongs to the boost-ready animation; blended in from anywhere else it boosts nothing.
    if (!isOnAction || flyingState_ != FlyingAnimatorState::ReadyToBoost) {
        return;
    }
    SetFlyingMode(FlyingAnimatorState::Flying);
    // A positive timer is what marks a running boost: UpdateFlightSpeed then follows the boost
    // curve and StaminaConsumption charges boostStamina.
    boostTime.current = boostTime.origin;
    SpawnEffect(boostFx);
    OnStartBoost.Invoke();
}

void qvSoftFlying::FinishBoost() {
    boostTime.current = 0.0f;
    OnFinishBoost.Invoke();
}

// Turns the hero at once, without roll and within the pitch and yaw limits. A zero vector has no
// direction, so the hero's own forward is used. Looking 20 degrees up reads as 340 and becomes -20
// before the clamp.
void qvSoftFlying::RotateToDirection(Vector3 direction) {
    Transform& hero = GetTransform();
    Vector3 look = direction.sqrMagnitude() > 0.0f ? direction.normalized() : hero.GetForward();
    Vector3 angles = Quaternion::LookRotation(look, Vector3::up).eulerAngles();
    float pitch = Mathf::Clamp(SignedAngle(angles.x), pitchingAngle.min, pitchingAngle.max);
    float yaw = Mathf::Clamp(SignedAngle(angles.y), yawingAngle.min, yawingAngle.max);
    hero.SetRotation(Quaternion::Euler(pitch, yaw, 0.0f));
    UpdateAnglesFromTransform();
}

// Copies the hero's actual rotation into the angles that UpdateRotation builds on. It belongs
// after each turn made outside UpdateRotation.
void qvSoftFlying::UpdateAnglesFromTransform() {
    Vector3 angles = GetTransform().GetEulerAngles();
    pitchingAngle.current = Mathf::Clamp(SignedAngle(angles.x), pitchingAngle.min, pitchingAngle.max);
    yawingAngle.current = Mathf::Clamp(SignedAngle(angles.y), yawingAngle.min, yawingAngle.max);
}

// Removes pitch and roll while keeping the heading, either at once or eased over several physics
// steps.
void qvSoftFlying::ResetPose(bool immediate) {
    Transform& hero = GetTransform();
    Quaternion level = Quaternion::LookRotation(LevelForward(hero.GetForward()), Vector3::up);
    if (immediate) {
        hero.SetRotation(level);
        return;
    }
    // Covers a share of the remaining angle per step: a resetPoseSpeed of 5 with steps of 0.02
    // seconds closes a tenth of it each time.
    hero.SetRotation(Quaternion::Slerp(hero.GetRotation(), level, resetPoseSpeed * Time::fixedDeltaTime()));
}

// Fits the collider to the pose: lying along the forward axis and centred on the hero in cruise,
// upright with the controller's default centre in the other states. UpdateCollisionDetection
// places its probe by the same rule, so the two must change together.
void qvSoftFlying::SetCapsuleCollider() {
    const qvThirdPersonController* controller = Controller();
    if (controller == nullptr) {
        return;
    }
    CapsuleCollider* capsule = controller->_capsuleCollider.Resolve();
    if (capsule == nullptr) {
        return;
    }
    if (flyingState_ == FlyingAnimatorState::Flying) {
        capsule->SetDirection(2);
        capsule->SetCenter(Vector3::zero);
    } else {
        capsule->SetDirection(1);
        capsule->SetCenter(controller->colliderCenterDefault);
    }
    capsule->SetHeight(controller->colliderHeightDefault);
}

// Locks the camera behind the hero for the flight, or gives back the settings found before it.
void qvSoftFlying::LockCamera(bool value) {
    vThirdPersonCamera* camera = vThirdPersonCamera::GetInstance();
    qvThirdPersonInput* heroInput = tpInput.Resolve();
    if (value) {
        // The cameraLocked_ test protects the saved settings: Flying is entered again after each
        // brake or boost, and a second save would store the flight's own values as the old ones.
        if (camera == nullptr || cameraLocked_) {
            return;
        }
        oldAutoBehindTarget = camera->autoBehindTarget;
        oldBehindTargetDelay = camera->behindTargetDelay;
        oldBehindTargetSmoothRotation = camera->behindTargetSmoothRotation;
        camera->lockCamera = true;
        camera->autoBehindTarget = true;
        camera->behindTargetDelay = 0.0f;
        camera->behindTargetSmoothRotation = behindTargetSmoothRotation.current;
        if (heroInput != nullptr) {
            heroInput->SetLockCameraInput(true);
        }
        cameraLocked_ = true;
        return;
    }
    // Only what this flight locked is given back: a flight that never locked the camera leaves it alone.
    if (!cameraLocked_) {
        return;
    }
    cameraLocked_ = false;
    // The camera may have gone since it was locked; the input is released below either way.
    if (camera != nullptr) {
        camera->lockCamera = false;
        camera->autoBehindTarget = oldAutoBehindTarget;
        camera->behindTargetDelay = oldBehindTargetDelay;
        camera->behindTargetSmoothRotation = oldBehindTargetSmoothRotation;
    }
    if (heroInput != nullptr) {
        heroInput->SetLockCameraInput(false);
    }
}

// Tells whether the hero may fly now: alive, with stamina for at least one step, and not busy with
// an action that lacks its allow flag. BoostStartCondition asks the same during a flight.
bool qvSoftFlying::StartFlyingCondition() const {
    const qvThirdPersonController* c = Controller();
    if (c == nullptr || c->currentHealth <= 0.0f || c->currentStamina < stamina) {
        return false;
    }
    if ((c->IsVehicleRiderOnAction() && !allowFromVehicleRider) ||
        (c->IsGrapplingHookOnAction() && !allowFromGrapplingHook) || (c->IsRiderOnAction() && !allowFromMotorcycle)) {
        return false;
    }
    if ((c->IsGrapplingRopeOnAction() || c->IsGrapplingRopeOnMoveAction()) && !allowFromGrapplingRope) {
        return false;
    }
    // Swimming has no allow flag and blocks the flight in every case.
    if (c->IsSwimOnAction()) {
        return false;
    }
    return !c->IsWallRunOnAction() || allowFromWallRun;
}

// Ends the actions a flight may start from, so that two abilities do not steer the hero together.
// Actions without permission need no handling, as StartFlyingCondition has already refused them;
// free climbing is interrupted regardless.
void qvSoftFlying::CheckChainedAction() {
    if (allowFromVehicleRider) {
        ChainedAction::InterruptVehicleRider(*this);
    }
    if (allowFromGrapplingHook) {
        ChainedAction::InterruptGrapplingHook(*this);
    }
    if (allowFromGrapplingRope) {
        ChainedAction::InterruptGrapplingRope(*this);
    }
    if (allowFromMotorcycle) {
        ChainedAction::ExitMotorcycle(*this);
    }
    if (allowFromWallRun) {
        ChainedAction::EndWallRun(*this);
    }
    ChainedAction::InterruptFreeClimb(*this);
}

// Starts a flight from the ground or from the air. Other actions are ended first, then the
// controller, input and body are taken over, and only then is the first mode set. A call during a
// flight or without the needed conditions changes nothing.
void qvSoftFlying::EnterActionState(bool fromGround) {
    if (isOnAction || !StartFlyingCondition()) {
        return;
    }
    CheckChainedAction();
    isOnAction = true;
    qvThirdPersonController* controller = Controller();
    ResetMoveState();
    if (controller != nullptr) {
        // These locks keep the normal movement code from working against the flight;
        // ExitActionState undoes each of them.
        controller->SetIgnoreFalling(true);
        controller->lockMovement = true;
        controller->lockRotation = true;
        controller->lockSetMoveSpeed = true;
        controller->verticalVelocity = 0.0f;
    }
    if (Animator* animator = HeroAnimator()) {
        animator->SetFloat(kHorizontalVelocity, 0.0f);
    }
    if (qvThirdPersonInput* heroInput = tpInput.Resolve()) {
        heroInput->SetLockBasicInput(true);
    }
    if (Rigidbody* body = HeroBody()) {
        // With rotation frozen, contacts cannot spin the hero, and with gravity off the flight
        // code alone decides the height.
        body->SetFreezeRotation(true);
        body->SetUseGravity(false);
        Vector3 velocity = body->GetVelocity();
        // Drops the rise or fall the hero came with but keeps its horizontal motion, which feeds
        // the starting speed in SetFlyingMode.
        body->SetVelocity(Vector3(velocity.x, 0.0f, velocity.z));
        body->SetDrag(1.0f);
        origianlDrag = body->GetDrag();
        body->SetDrag(flyingDrag);
    }
    if (startFlyingToCameraDirection) {
        RotateToDirection(CameraDirection());
    }
    // Needed even without the turn to the camera, because the stored angles may still date from
    // the last flight.
    UpdateAnglesFromTransform();
    if (qvThirdPersonInput* heroInput = tpInput.Resolve()) {
        heroInput->ChangeCameraState(flyingCameraState, true);
    }
    Animator* animator = HeroAnimator();
    if (fromGround) {
        SetFlyingMode(FlyingAnimatorState::JumpToFlyng);
        if (animator != nullptr) {
            animator->CrossFadeInFixedTime("JumpToFlying", kCrossFade);
        }
        OnStartOnGround.Invoke();
        return;
    }
    SetFlyingMode(FlyingAnimatorState::Flying);
    if (animator != nullptr) {
        animator->CrossFadeInFixedTime("SoftFlying", kCrossFade);
    }
    OnStartOnAir.Invoke();
}

// Begins the way down but does not end the flight: isOnAction stays true until
// UpdateLandingOrFalling finds the ground. A descent already under way is not restarted or
// switched to the other kind.
void qvSoftFlying::EnterLandingState(bool isFalling) {
    if (flyingState_ == FlyingAnimatorState::Landing || flyingState_ == FlyingAnimatorState::Falling) {
        return;
    }
    ResetMoveState();
    if (qvThirdPersonController* controller = Controller()) {
        controller->lockMovement = true;
        // Gives turning back to the controller, while walking stays locked until touchdown.
        controller->lockRotation = false;
    }
    if (Rigidbody* body = HeroBody()) {
        body->SetUseGravity(true);
    }
    if (isFalling) {
        SetFlyingMode(FlyingAnimatorState::Falling);
        OnStartFalling.Invoke();
    } else {
        SetFlyingMode(FlyingAnimatorState::Landing);
        OnStartLanding.Invoke();
    }
}

// The common end of every flight. The first test makes a second call harmless, so OnFinish is
// raised once per flight.
void qvSoftFlying::ExitActionState() {
    if (!isOnAction) {
        return;
    }
    isOnAction = false;
    ResetMoveState();
    qvThirdPersonController* controller = Controller();
    if (controller != nullptr) {
        controller->SetIgnoreFalling(false);
        controller->lockMovement = false;
        controller->lockRotation = false;
        controller->lockSetMoveSpeed = false;
    }
    qvThirdPersonInput* heroInput = tpInput.Resolve();
    if (heroInput != nullptr) {
        heroInput->SetLockBasicInput(false);
    }
    if (Rigidbody* body = HeroBody()) {
        body->SetUseGravity(true);
        body->SetDrag(origianlDrag);
    }
    // Clears the remaining flight data, levels the hero and releases the camera lock before the
    // camera state is reset below.
    SetFlyingMode(FlyingAnimatorState::None);
    SetCapsuleCollider();
    if (heroInput != nullptr) {
        heroInput->ResetCameraState();
    }
    // Raised last, so listeners find the hero fully handed back and could even start a new flight.
    OnFinish.Invoke();
}

// Puts the hero in a neutral state at the start of a flight, at the start of a descent and at the
// end. Zeroing the animator axes matters because FlyingInput stops writing them outside the flying
// states and would leave the last steering value standing.
void qvSoftFlying::ResetMoveState() {
    if (qvThirdPersonController* controller = Controller()) {
        controller->isJumping = false;
        controller->isSprinting = false;
        controller->isCrouching = false;
    }
    if (Animator* animator = HeroAnimator()) {
        animator->SetFloat(kInputHorizontal, 0.0f);
        animator->SetFloat(kInputVertical, 0.0f);
        animator->SetFloat(kHorizontalInput, 0.0f);
        animator->SetFloat(kVerticalInput, 0.0f);
    }
}

void qvSoftFlying::ShowTrails(bool shown) {
    if (GameObject* trails = airTrailsObj.Resolve()) {
        trails->SetActive(shown);
    }
}

// Plays a copy at the hero's position as its child, so it moves along. An unset effect is skipped.
void qvSoftFlying::SpawnEffect(const Ref<GameObject>& effect) {
    if (const GameObject* original = effect.Resolve()) {
        Transform& hero = GetTransform();
        // Templates wait switched off in the scene; the copy is the one that plays.
        Instantiate(*original, hero.GetPosition(), Quaternion::identity, &hero).SetActive(true);
    }
}

// Prefers the live collider's radius, then the controller's default, then a fixed value, so probes
// and drag have a size to work with.
float qvSoftFlying::CapsuleRadius() const {
    const qvThirdPersonController* controller = Controller();
    if (controller == nullptr) {
        return 0.3f;
    }
    const CapsuleCollider* capsule = controller->_capsuleCollider.Resolve();
    return capsule != nullptr ? capsule->GetRadius() : controller->colliderRadiusDefault;
}

// Reads the default height because SetCapsuleCollider gives the capsule that same height in every
// state.
float qvSoftFlying::CapsuleHeight() const {
    const qvThirdPersonController* controller = Controller();
    return controller != nullptr ? controller->colliderHeightDefault : 2.0f;
}

// Looked up on each call instead of being stored, and the result can be null, which is why the
// callers test it.
qvThirdPersonController* qvSoftFlying::Controller() const {
    return AbilityHero::FindController(tpInput);
}

Animator* qvSoftFlying::HeroAnimator() const {
    return AbilityHero::FindAnimator(tpInput, GetGameObject());
}

Rigidbody* qvSoftFlying::HeroBody() const {
    return rb.Resolve();
}

// Registers settings, events and methods under plain string names. Renaming a member does not
// change its string, so the two have to be kept in step by hand. Running state such as the timers
// of a take-off is left out.
void qvSoftFlying::Describe(TypeTable<qvSoftFlying>& table) {
    table.Base<qvBehaviour>();
    table.Field("flyingToggleInput", &qvSoftFlying::flyingToggleInput);
    table.Field("flyingToggleSubInput", &qvSoftFlying::flyingToggleSubInput);
    table.Field("invertPitching", &qvSoftFlying::invertPitching);
    table.Field("verticalInput", &qvSoftFlying::verticalInput);
    table.Field("horizontalInput", &qvSoftFlying::horizontalInput);
    table.Field("fastTurnInput", &qvSoftFlying::fastTurnInput);
    table.Field("boostInput", &qvSoftFlying::boostInput);
    table.Field("airBrakeInput", &qvSoftFlying::airBrakeInput);
    table.Field("flyingCameraState", &qvSoftFlying::flyingCameraState);
    table.Field("useLockCamera", &qvSoftFlying::useLockCamera);
    table.Field("behindTargetSmoothRotation", &qvSoftFlying::behindTargetSmoothRotation);
    table.Field("startFlyingToCameraDirection", &qvSoftFlying::startFlyingToCameraDirection);
    table.Field("jumpToFlyingCurve", &qvSoftFlying::jumpToFlyingCurve);
    table.Field("flyingDrag", &qvSoftFlying::flyingDrag);
    table.Field("minStartFlyingSpeed", &qvSoftFlying::minStartFlyingSpeed);
    table.Field("maxFlyingSpeed", &qvSoftFlying::maxFlyingSpeed);
    table.Field("flyingSpeedAccel", &qvSoftFlying::flyingSpeedAccel);
    table.Field("speedReduceRatio", &qvSoftFlying::speedReduceRatio);
    table.Field("rotationSpeed", &qvSoftFlying::rotationSpeed);
    table.Field("resetPoseSpeed", &qvSoftFlying::resetPoseSpeed);
    table.Field("pitchingAngle", &qvSoftFlying::pitchingAngle);
    table.Field("yawingAngle", &qvSoftFlying::yawingAngle);
    table.Field("pitchingSpeed", &qvSoftFlying::pitchingSpeed);
    table.Field("yawingSpeed", &qvSoftFlying::yawingSpeed);
    table.Field("minGroundDistance", &qvSoftFlying::minGroundDistance);
    table.Field("extraGravity", &qvSoftFlying::extraGravity);
    table.Field("fallMinHeight", &qvSoftFlying::fallMinHeight);
    table.Field("fallMinVerticalVelocity", &qvSoftFlying::fallMinVerticalVelocity);
    table.Field("stamina", &qvSoftFlying::stamina);
    table.Field("boostStamina", &qvSoftFlying::boostStamina);
    table.Field("staminaRecoveryDelay", &qvSoftFlying::staminaRecoveryDelay);
    table.Field("maxFasterFlyingSpeed", &qvSoftFlying::maxFasterFlyingSpeed);
    table.Field("fasterFlyingSpeedAccel", &qvSoftFlying::fasterFlyingSpeedAccel);
    table.Field("maxBoostSpeed", &qvSoftFlying::maxBoostSpeed);
    table.Field("boostTime", &qvSoftFlying::boostTime);
    table.Field("boostSpeedCurve", &qvSoftFlying::boostSpeedCurve);
    table.Field("cancelBoostDotFactor", &qvSoftFlying::cancelBoostDotFactor);
    table.Field("airBrakeTime", &qvSoftFlying::airBrakeTime);
    table.Field("rotateOnAirBrake", &qvSoftFlying::rotateOnAirBrake);
    table.Field("rotateSpeedOnAirBrake", &qvSoftFlying::rotateSpeedOnAirBrake);
    table.Field("useAirResistance", &qvSoftFlying::useAirResistance);
    table.Field("flyingGravity", &qvSoftFlying::flyingGravity);
    table.Field("groundLayerMask", &qvSoftFlying::groundLayerMask);
    table.Field("surfaceCaster", &qvSoftFlying::surfaceCaster);
    table.Field("obstacleLayerMask", &qvSoftFlying::obstacleLayerMask);
    table.Field("collisionCaster", &qvSoftFlying::collisionCaster);
    table.Field("collisionBehaviour", &qvSoftFlying::collisionBehaviour);
    table.Field("collisionAngle", &qvSoftFlying::collisionAngle);
    table.Field("crashVelocity", &qvSoftFlying::crashVelocity);
    table.Field("useCrashRagdoll", &qvSoftFlying::useCrashRagdoll);
    table.Field("collisionKnockBackForce", &qvSoftFlying::collisionKnockBackForce);
    table.Field("fasterFlyingCaster", &qvSoftFlying::fasterFlyingCaster);
    table.Field("airTrailsObj", &qvSoftFlying::airTrailsObj);
    table.Field("readyToBoostFx", &qvSoftFlying::readyToBoostFx);
    table.Field("boostFx", &qvSoftFlying::boostFx);
    table.Field("chainedAction", &qvSoftFlying::chainedAction);
    table.Field("allowFromVehicleRider", &qvSoftFlying::allowFromVehicleRider);
    table.Field("allowFromGrapplingRope", &qvSoftFlying::allowFromGrapplingRope);
    table.Field("allowFromGrapplingHook", &qvSoftFlying::allowFromGrapplingHook);
    table.Field("allowFromMotorcycle", &qvSoftFlying::allowFromMotorcycle);
    table.Field("allowFromWallRun", &qvSoftFlying::allowFromWallRun);
    table.Field("OnStartOnGround", &qvSoftFlying::OnStartOnGround);
    table.Field("OnStartOnAir", &qvSoftFlying::OnStartOnAir);
    table.Field("OnFinishJumpToFlyng", &qvSoftFlying::OnFinishJumpToFlyng);
    table.Field("OnFinish", &qvSoftFlying::OnFinish);
    table.Field("OnStartBoost", &qvSoftFlying::OnStartBoost);
    table.Field("OnFinishBoost", &qvSoftFlying::OnFinishBoost);
    table.Field("OnStartLanding", &qvSoftFlying::OnStartLanding);
    table.Field("OnStartFalling", &qvSoftFlying::OnStartFalling);
    table.Field("OnCrash", &qvSoftFlying::OnCrash);
    table.Field("debugMode", &qvSoftFlying::debugMode);
    table.Field("isAvailable", &qvSoftFlying::isAvailable);
    // Methods registered by name as well; a changed signature or removed method has to be
    // reflected here.
    table.Operation("StartBoost", &qvSoftFlying::StartBoost);
    table.Operation("FinishBoost", &qvSoftFlying::FinishBoost);
    table.Operation("ResetPose", &qvSoftFlying::ResetPose);
    table.Operation("LockCamera", &qvSoftFlying::LockCamera);
    table.Operation("CheckChainedAction", &qvSoftFlying::CheckChainedAction);
    table.Operation("EnterActionState", &qvSoftFlying::EnterActionState);
    table.Operation("EnterLandingState", &qvSoftFlying::EnterLandingState);
    table.Operation("ExitActionState", &qvSoftFlying::ExitActionState);
}
