/*
 * Runs a hero's swimming: it detects water by trigger volume or by a fixed surface level, takes
 * the body and the controls over from the normal motor, and hands them back on leaving. Being in
 * water and being in the swim action are separate states: EnterWater records the first, and the
 * fixed step starts the second once the surface target sinks into the band around the surface.
 * Update handles input, breath, capsule and speed, while FixedUpdate handles detection, mode
 * changes and motion. The swim mode and swim state are shared by nearly all steps, so they must be
 * set before the capsule and rigidbody helpers that read them.
 */
#include "addon/abilities/qvSwimming.h"

#include "addon/abilities/qvMSwimmingDivingTrigger.h"
#include "addon/abilities/qvWaterAmbient.h"
#include "addon/core/ChainedAction.h"
#include "addon/core/qvAnimatorParameters.h"
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "packages/thirdperson/Footstep.h"
#include "packages/thirdperson/vGenericAction.h"

using namespace engine;

namespace {

// Values of the capsule's direction. The depth, shore and stand-up tests read the direction back
// from the collider, so the pose is kept in the capsule itself and not in a flag.
constexpr int kCapsuleUpright = 1;
constexpr int kCapsuleLying = 2;

}  // namespace

void qvSwimming::Awake() {
    // This list is what IsOwnCollider compares against. It is taken once here, so a collider added
    // to the hero later is not recognized as its own.
    colliders.clear();
    for (Collider* collider : GetComponentsInChildren<Collider>(true)) {
        colliders.emplace_back(collider);
    }
}

void qvSwimming::Start() {
    StartRoutine(StartAbilityRoutine());
}

Routine qvSwimming::StartAbilityRoutine() {
    // Setup is put off to the end of the frame, which gives the other components started in the
    // same frame their turn before their values are read and stored here.
    co_await WaitEndOfFrame();
    SetUp();
}

// Caches the hero's components and decides whether the ability can be used at all. Input, body,
// capsule and surface target are required; the generic action, footsteps, bubbles, slider and
// ambient are optional and checked where they are used.
void qvSwimming::SetUp() {
    GameObject& object = GetGameObject();
    tpInput = object.GetComponent<qvThirdPersonInput>();
    rb = object.GetComponent<Rigidbody>();
    capsuleCollider = object.GetComponent<CapsuleCollider>();
    Rigidbody* body = rb.Resolve();
    if (!tpInput || body == nullptr || !capsuleCollider || !waterSurfaceTarget) {
        SetIsAvailable(false);
        return;
    }
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    // Kept so that SetSwimRigidbody can put the normal drag back once the hero is no longer
    // swimming.
    origianlDrag = body->GetDrag();
    genericAction = object.GetComponent<vGenericAction>();
    footStep = object.GetComponent<Footstep>();
    if (const Footstep* steps = footStep.Resolve()) {
        oldFootStepVolume = steps->volume;
    }
    swimDashTime.current = 0.0f;
    if (const GameObject* bubbles = mouthBubbleFX.Resolve()) {
        mouthBubbleEmitter = bubbles->GetComponent<qvParticleEmitter>();
    }
    // An origin of 0 or less means no oxygen display: the slider is not set up here,
    // EnterActionState does not show it, and SurfacingBreath does nothing.
    if (oxygen.origin > 0.0f) {
        if (Slider* slider = oxygenSlider.Resolve()) {
            slider->minValue = 0.0f;
            slider->maxValue = oxygen.origin;
            slider->SetValue(oxygen.origin);
        } else if (debugMode) {
            Debug::LogError("[qvMSwimming]BreathSlider should be assigned");
        }
        SetOxygenSlider(false);
    }
    // Limits the outer ends of the light breath range to 0 and 1, because SurfacingBreath compares
    // them with the ratio of current to full oxygen.
    lightBreathOxygenRatio.max = Mathf::Min(lightBreathOxygenRatio.max, 1.0f);
    lightBreathOxygenRatio.min = Mathf::Max(lightBreathOxygenRatio.min, 0.0f);
    if (useWaterAmbient) {
        if (const Transform* camera = CameraTransform()) {
            if (qvWaterAmbient* ambient = camera->GetGameObject().GetComponentInChildren<qvWaterAmbient>(true)) {
                ambient->Init(Ref<qvSwimming>(this));
            }
        }
    }
    // The probe is half as wide as the capsule: a radius of 0.3 gives a probe of 0.15, backed off
    // by the same 0.15. The range is unlimited so that a distance is measured in deep water too;
    // the code that reads it applies its own limits.
    float probeRadius = capsuleCollider.Resolve()->GetRadius() * 0.5f;
    groundCaster.useCast = true;
    groundCaster.radius = probeRadius;
    groundCaster.maxDistance = Mathf::Infinity;
    groundCaster.backOff = probeRadius;
    SetIsAvailable(true);
}

bool qvSwimming::FilterCollider(Collider& other) {
    // Answers for the ground caster, which is handed this object in UpdateGroundDetection; true
    // marks one of the hero's own colliders.
    return IsOwnCollider(other);
}

bool qvSwimming::IsOwnCollider(const Collider& other) const {
    for (const Ref<Collider>& own : colliders) {
        if (own.Resolve() == &other) {
            return true;
        }
    }
    return false;
}

Transform* qvSwimming::CameraTransform() const {
    const qvThirdPersonInput* input = tpInput.Resolve();
    const Camera* camera = input != nullptr ? input->cameraMain.Resolve() : nullptr;
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

Vector3 qvSwimming::CameraDirection() const {
    const Transform* camera = CameraTransform();
    // Without a camera the hero's own forward direction stands in, so callers get a usable
    // direction either way.
    return camera != nullptr ? camera->GetForward() : GetTransform().GetForward();
}

// Can be called on every step with the same value, because EnterWater and ExitWater return early
// when nothing changes. In trigger mode, passing true has no effect: EnterWater needs a volume
// there and gets an empty ref.
void qvSwimming::SetInWater(bool value) {
    if (value) {
        EnterWater({});
    } else {
        ExitWater();
    }
}

float qvSwimming::WaterSurfaceTargetY() {
    const Transform* target = waterSurfaceTarget.Resolve();
    // The field is refreshed on each call, so it holds the height of the last call and not a live
    // one. Without a target the hero's own position is used.
    waterSurfaceTargetY = target != nullptr ? target->GetPosition().y : GetTransform().GetPosition().y;
    return waterSurfaceTargetY;
}

Vector3 qvSwimming::WaterSurfaceTargetDirection() const {
    const Transform* target = waterSurfaceTarget.Resolve();
    return target != nullptr ? target->GetPosition() - GetTransform().GetPosition() : Vector3::zero;
}

float qvSwimming::WaterSurfaceTargetDistance() {
    waterSurfaceTargetDistance = WaterSurfaceTargetDirection().magnitude();
    return waterSurfaceTargetDistance;
}

void qvSwimming::SetSwimMode(SwimModeAnimatorState value) {
    // The animator is written only on a change. The stored value changes even when there is no
    // animator, so the logic does not depend on one.
    if (value == swimMode_) {
        return;
    }
    swimMode_ = value;
    if (Animator* animator = HeroAnimator()) {
        animator->SetInteger(kSwimModeParameter, static_cast<int>(value));
    }
}

void qvSwimming::SetSwimState(SwimStateAnimatorState value) {
    if (value == swimState_) {
        return;
    }
    swimState_ = value;
    if (Animator* animator = HeroAnimator()) {
        animator->SetInteger(kSwimStateParameter, static_cast<int>(value));
    }
}

void qvSwimming::StoreSwimSprint(bool value) {
    // The early return also means that a playback speed set by other code stays until the sprint
    // flag next flips.
    if (value == isSwimSprint) {
        return;
    }
    isSwimSprint = value;
    if (Animator* animator = HeroAnimator()) {
        animator->SetFloat(qvAnimatorParameters::AnimationSpeed, value ? sprintAnimationSpeed : 1.0f);
    }
}

bool qvSwimming::IsInWaterByType() const {
    // Trigger mode remembers the volume itself, level mode only a flag, so the type decides which
    // of the two answers.
    return waterTriggerType == WaterTriggerType::Trigger ? static_cast<bool>(water) : inWater;
}

void qvSwimming::OnTriggerEnter(Collider& other) {
    if (!IsAvailable() || IsMotorInCustomAction()) {
        return;
    }
    if (qvMSwimmingDivingTrigger* diving = other.GetGameObject().GetComponent<qvMSwimmingDivingTrigger>()) {
        // A diving trigger starts the jump only when the hero faces it within the trigger's angle.
        // The same collider still goes through the water test below.
        if (IsInForward(diving->GetTransform(), diving->forwardAngle)) {
            if (debugMode) {
                Debug::Log("OnTriggerEnter() qvMSwimmingDivingTrigger");
            }
            StartDivingJump(*diving);
        }
    }
    WaterTest(other);
}

void qvSwimming::OnTriggerStay(Collider& other) {
    if (!IsAvailable() || IsMotorInCustomAction()) {
        return;
    }
    // Repeats the test while the hero stays inside, because EnterWater may have been refused on
    // entry, for instance during a generic action. The hero then gets into the water as soon as
    // the condition holds.
    WaterTest(other);
}

void qvSwimming::WaterTest(Collider& other) {
    // The first volume wins: while one is held, an overlapping second one is not considered.
    if (waterTriggerType != WaterTriggerType::Trigger || water) {
        return;
    }
    GameObject& object = other.GetGameObject();
    // The layer number becomes a bit of the mask: layer 4 gives 16, so the mask must contain that
    // bit. The tag has to match as well.
    if ((waterLayerMask.value & (1 << object.GetLayer())) != 0 && object.CompareTag(waterTag)) {
        EnterWater(Ref<GameObject>(&object));
    }
}

void qvSwimming::OnTriggerExit(Collider& other) {
    // An exit during a dive from the surface is ignored, so being carried out of the volume for a
    // moment does not end the swim. EndStrandedDive deals with a dive that comes to rest outside
    // the water.
    if (!IsAvailable() || swimMode_ == SwimModeAnimatorState::DivingAboveWater ||
        waterTriggerType != WaterTriggerType::Trigger) {
        return;
    }
    // Only the volume that was entered counts; leaving another trigger changes nothing.
    if (water && Ref<GameObject>(&other.GetGameObject()) == water) {
        ExitWater();
    }
}

void qvSwimming::UpdateWater() {
    if (waterTriggerType != WaterTriggerType::WaterSurfaceLevel) {
        return;
    }
    // The hero counts as in water once its position lies at least the threshold below the surface:
    // with a level of 10 and a threshold of 1, that is at a height of 9 or lower.
    SetInWater(waterSurfaceLevel_ >= GetTransform().GetPosition().y + waterThreshold);
}

// Records the water and applies the changes that hold for the whole stay, but does not start the
// swim action; the band tests in FixedStepInWater do that. The early returns matter for the saved
// settings: running twice would store the already disabled roll and slide values as the old ones,
// and ExitWater would then restore those.
void qvSwimming::EnterWater(Ref<GameObject> waterObj) {
    if (!StartSwimmingCondition()) {
        return;
    }
    if (waterTriggerType == WaterTriggerType::WaterSurfaceLevel) {
        if (inWater) {
            return;
        }
        inWater = true;
    } else {
        const GameObject* volume = waterObj.Resolve();
        if (volume == nullptr || waterObj == water) {
            return;
        }
        water = waterObj;
        // The surface height is the height of the volume object's own position, so that position
        // must lie at the water's surface.
        SetWaterSurfaceLevel(volume->GetTransform().GetPosition().y);
    }
    if (debugMode) {
        Debug::Log("EnterWater()");
    }
    // Other movement abilities are ended before the water settings are applied, so that they do
    // not go on driving the hero in the water.
    CheckChainedAction();
    PlayEntrySplash();
    qvThirdPersonInput* input = tpInput.Resolve();
    if (!useRollingInWater && input != nullptr) {
        // The old value is saved before the roll is switched off; ExitWater puts it back under the
        // same useRollingInWater test.
        oldRollingInput = input->rollInput.useInput;
        input->rollInput.useInput = false;
    }
    SetWaterFootstepVolume(true);
    if (qvThirdPersonController* controller = Controller()) {
        oldUseSlide = controller->useSlide;
        controller->useSlide = false;
    }
    OnEnterWater.Invoke();
}

void qvSwimming::ExitWater() {
    // Makes repeated calls harmless, which level mode needs, since it calls this on every fixed
    // step out of the water.
    if (!water && !inWater) {
        return;
    }
    if (debugMode) {
        Debug::Log("ExitWater()");
    }
    // The water state is cleared before the action ends, so a listener of OnFinish already sees a
    // hero out of the water. OnExitWater follows last, also when no swim action was running.
    water = {};
    SetWaterSurfaceLevel(0.0f);
    inWater = false;
    SetSwimMode(SwimModeAnimatorState::None);
    SetSwimState(SwimStateAnimatorState::None);
    SetWaterFootstepVolume(false);
    if (qvThirdPersonInput* input = tpInput.Resolve(); !useRollingInWater && input != nullptr) {
        input->rollInput.useInput = oldRollingInput;
    }
    if (qvThirdPersonController* controller = Controller()) {
        controller->useSlide = oldUseSlide;
    }
    ExitActionState();
    OnExitWater.Invoke();
}

// Gates both entering water and starting the action. True also guarantees a controller, and with
// it an input, because Controller gets the one through the other; EnterActionState uses both
// pointers without a check on the strength of this.
bool qvSwimming::StartSwimmingCondition() const {
    if (!IsAvailable()) {
        return false;
    }
    const qvThirdPersonController* controller = Controller();
    if (controller == nullptr || controller->currentHealth <= 0.0f) {
        return false;
    }
    if (const vGenericAction* action = genericAction.Resolve(); action != nullptr && action->IsDoingAction()) {
        return false;
    }
    return !controller->IsVehicleRiderOnAction() && !controller->IsRiderOnAction() &&
           !controller->IsVFreeClimbOnAction();
}

void qvSwimming::CheckChainedAction() {
    ChainedAction::InterruptVehicleRider(*this);
    ChainedAction::InterruptGrapplingHook(*this);
    ChainedAction::InterruptGrapplingRope(*this);
    ChainedAction::EndSoftFlying(*this);
    ChainedAction::EndWallRun(*this);
}

void qvSwimming::EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) {
    // A running action is not restarted. Callers that only want another mode during a swim go
    // through SetSwimMode instead.
    if (isOnAction || !StartSwimmingCondition()) {
        return;
    }
    if (debugMode) {
        Debug::Log("EnterActionState()");
    }
    isOnAction = true;
    qvThirdPersonInput* input = tpInput.Resolve();
    qvThirdPersonController* controller = Controller();
    // From here the motor's movement, rotation, speed and ground check are all off, and its
    // leftover input and speeds are zeroed so that nothing from the last walking step carries on
    // into the swim.
    input->SetLockBasicInput(true);
    input->lockMoveInput = true;
    input->sprintInput.useInput = false;
    controller->input = Vector3::zero;
    controller->lockMovement = true;
    controller->lockRotation = true;
    controller->lockSetMoveSpeed = true;
    controller->disableCheckGround = true;
    // With its check off the motor keeps the last grounded state, and a grounded motor brakes the body every step:
    // the swim (and a diving jump's flight) owns the body's motion, so it counts as off the ground.
    controller->isGrounded = false;
    controller->horizontalSpeed = 0.0f;
    controller->verticalSpeed = 0.0f;
    controller->isJumping = false;
    controller->isSprinting = false;
    controller->isCrouching = false;
    inputSmooth = Vector3::zero;

    Animator* animator = HeroAnimator();
    if (animator != nullptr) {
        for (const char* name :
             {"InputHorizontal", "InputVertical", "HorizontalInput", "VerticalInput", "InputMagnitude"}) {
            animator->SetFloat(name, 0.0f);
        }
        animator->SetBool("IsSprinting", false);
        animator->SetFloat(qvAnimatorParameters::AnimationSpeed, 1.0f);
        // Saved before it is switched off, so that ExitActionState can give back the hero's own
        // setting.
        oldApplyRootMotion = animator->applyRootMotion;
        animator->applyRootMotion = false;
    }
    controller->SetIgnoreFalling(true);

    // Each new swim action starts with full oxygen, whatever was left of the last one.
    oxygen.current = oxygen.origin;
    if (oxygen.origin > 0.0f) {
        SetOxygenSlider(true);
    }
    ChangeCameraState(swimIdleCameraState);

    // Picks the opening animation while swimMode_ still holds the old mode; SetSwimMode therefore
    // comes after the switch. Surfacing out of a dive or a diving jump starts no fade here, so the
    // dive's animation is not cut off.
    switch (targetSwimMode) {
        case SwimModeAnimatorState::DivingAboveWater: CrossFade(divingAboveWaterAnimation, 0.25f); break;
        case SwimModeAnimatorState::UnderWater:
            CrossFade(
                targetSwimState != SwimStateAnimatorState::None ? underWaterSwimAnimation : underWaterIdleAnimation,
                0.25f);
            break;
        case SwimModeAnimatorState::AboveWater:
            if (swimMode_ != SwimModeAnimatorState::DivingAboveWater &&
                swimMode_ != SwimModeAnimatorState::DivingJump) {
                CrossFade(
                    swimState_ != SwimStateAnimatorState::None ? aboveWaterSwimAnimation : aboveWaterIdleAnimation,
                    0.25f);
            }
            break;
        case SwimModeAnimatorState::None:
        case SwimModeAnimatorState::DivingJump: break;
    }
    SetSwimMode(targetSwimMode);
    SetSwimState(targetSwimState);
    OnStart.Invoke();
}

void qvSwimming::ExitActionState() {
    if (!isOnAction) {
        return;
    }
    // Cleared first, so that a call coming back here during the cleanup returns at once.
    isOnAction = false;
    if (debugMode) {
        Debug::Log("ExitActionState()");
    }
    // The mode and state must be None before the capsule and rigidbody helpers below run: they
    // read them, and None is what selects the standing capsule, gravity and the original drag.
    SetSwimMode(SwimModeAnimatorState::None);
    SetSwimState(SwimStateAnimatorState::None);

    qvThirdPersonInput* input = tpInput.Resolve();
    qvThirdPersonController* controller = Controller();
    if (input != nullptr) {
        input->SetLockBasicInput(false);
        input->lockMoveInput = false;
        input->sprintInput.useInput = true;
    }
    if (controller != nullptr) {
        controller->lockMovement = false;
        controller->lockRotation = false;
        controller->lockSetMoveSpeed = false;
        controller->disableCheckGround = false;
        controller->isJumping = false;
        controller->isSprinting = false;
        controller->isCrouching = false;
    }
    // VerticalVelocity is zeroed here in addition to the parameters cleared at the start, so that
    // the fall or rise of the swim does not linger in the animator.
    if (Animator* animator = HeroAnimator()) {
        for (const char* name : {"InputHorizontal", "InputVertical", "HorizontalInput", "VerticalInput",
                                 "InputMagnitude", "VerticalVelocity"}) {
            animator->SetFloat(name, 0.0f);
        }
        animator->SetBool("IsSprinting", false);
        animator->applyRootMotion = oldApplyRootMotion;
    }
    if (controller != nullptr) {
        controller->SetIgnoreFalling(false);
    }
    SetSwimCapsuleCollider();
    SetSwimRigidbody();
    ResetPose(true);
    // Has to follow SetSwimCapsuleCollider, whose last case asks for the idle swim camera; the
    // other way round the hero would walk on with that camera.
    ResetCameraState();
    SetMouthBubble(false);
    SetOxygenSlider(false);
    OnFinish.Invoke();
}

void qvSwimming::SetSwimRigidbody() {
    Rigidbody* body = Body();
    if (body == nullptr) {
        return;
    }
    // Only the two swim modes float. In both dive modes gravity and the normal drag apply, so a
    // dive falls like any thrown body, and a drowning hero sinks with gravity but under the swim
    // drag.
    bool swimming = swimMode_ == SwimModeAnimatorState::AboveWater || swimMode_ == SwimModeAnimatorState::UnderWater;
    if (swimming) {
        body->SetUseGravity(swimState_ == SwimStateAnimatorState::Drown);
        body->SetDrag(swimDrag);
    } else {
        body->SetUseGravity(true);
        body->SetDrag(origianlDrag);
    }
}

void qvSwimming::SetWaterFootstepVolume(bool isInWater) {
    Footstep* steps = footStep.Resolve();
    // With the option off the volume is never touched, neither on entry nor on exit. The volume
    // given back is the one read in SetUp.
    if (steps == nullptr || !disableFootstepInWater) {
        return;
    }
    steps->volume = isInWater ? 0.0f : oldFootStepVolume;
}

void qvSwimming::FixedUpdate() {
    if (!IsAvailable() || IsMotorInCustomAction()) {
        return;
    }
    // The order matters: the water state is settled first, then the ground distance and the depth
    // are measured from it, and the step in water uses these results.
    UpdateWater();
    UpdateGroundDetection();
    UpdateCharacterWaterDepth();
    if (water || inWater) {
        // False means that the water step has dealt with this step completely or has ended the
        // action, so no dash, rotation or movement may follow.
        if (!FixedStepInWater()) {
            return;
        }
    } else if (swimMode_ == SwimModeAnimatorState::AboveWater || swimMode_ == SwimModeAnimatorState::UnderWater) {
        ExitActionState();
    }
    EndStrandedDive();
    if (!isOnAction) {
        return;
    }
    // A dash owns the whole step: rotation and movement are skipped, also in the step in which it
    // ends. It ends when its time is used up or its condition fails, and the time is reset for the
    // next one.
    if (swimState_ == SwimStateAnimatorState::SwimDash) {
        if (swimDashTime.current >= swimDashTime.origin || !SwimDashCondition()) {
            swimDashTime.current = 0.0f;
            SetSwimState(SwimStateAnimatorState::None);
            OnFinishDash.Invoke();
        } else {
            SwimDashControl();
        }
        return;
    }
    // The body flies freely here. Only its vertical speed is copied to the controller, which is
    // the value that the fall damping in FixedStepInWater reads when the hero hits the water.
    if (swimMode_ == SwimModeAnimatorState::DivingJump) {
        if (qvThirdPersonController* controller = Controller(); controller != nullptr && Body() != nullptr) {
            controller->verticalVelocity = Body()->GetVelocity().y;
        }
        return;
    }
    UpdateRotation();
    UpdateMovement(Time::fixedDeltaTime());
}

// The fixed step in water: drowning, the band tests, the fall damping and leaving the action.
bool qvSwimming::FixedStepInWater() {
    qvThirdPersonController* controller = Controller();
    Rigidbody* body = Body();
    if (controller == nullptr || body == nullptr) {
        return false;
    }
    float dt = Time::fixedDeltaTime();
    // A drowning hero sinks until the ground is closer than the motor's ground distance; then the
    // body is frozen there. Returning false keeps every swim control off it.
    if (swimState_ == SwimStateAnimatorState::Drown) {
        if (groundCaster.isDetected && groundCaster.distance < controller->groundMaxDistance) {
            body->SetIsKinematic(true);
            return false;
        }
        if (useDeadGravity && !body->IsKinematic()) {
            // A velocity change scaled by the step adds up like an acceleration: a value of -10
            // with a step of 0.02 adds -0.2 to the vertical speed. The value must be negative to
            // pull down, as it multiplies the up vector.
            body->AddForce(Vector3::up * (deadExtraGravity * dt), ForceMode::VelocityChange);
        }
        return false;
    }
    // Checked before the band tests, so a hero who has died goes over to drowning and is not moved
    // to another mode first.
    if (controller->isDead) {
        SetDrowning();
        return false;
    }
    // The flag limits the forward impulse to one per dive; without it the push would be added on
    // every step for as long as the mode lasts.
    if (swimMode_ == SwimModeAnimatorState::DivingAboveWater && !divingAboveWaterTriggered) {
        divingAboveWaterTriggered = true;
        body->AddRelativeForce(Vector3::forward * divingAboveWaterForce, ForceMode::Impulse);
    }

    float level = waterSurfaceLevel_;
    float y = WaterSurfaceTargetY();
    // The surface target's height picks the mode. With a level of 10 and a threshold of 0.1, below
    // 9.9 is under water, 9.9 to 10.1 is at the surface, and higher leaves the mode as it is. Each
    // branch runs only on a change of mode, so its events come once per crossing. Either branch
    // also ends a dive.
    if (y < level - waterSurfaceThreshold) {
        if (swimMode_ != SwimModeAnimatorState::UnderWater) {
            SetSwimMode(SwimModeAnimatorState::UnderWater);
            if (!isOnAction) {
                EnterActionState(swimMode_, swimState_);
            }
            // Comes after the mode is set, since gravity and drag are chosen from it.
            SetSwimRigidbody();
            SetMouthBubble(true);
            OnUnderWater.Invoke();
        }
    } else if (y <= level + waterSurfaceThreshold && swimMode_ != SwimModeAnimatorState::AboveWater) {
        if (!isOnAction) {
            EnterActionState(SwimModeAnimatorState::AboveWater, swimState_);
        }
        SetSwimMode(SwimModeAnimatorState::AboveWater);
        // A rise has reached its goal at the surface; leaving the state on would keep treating the
        // hero as rising.
        if (swimState_ == SwimStateAnimatorState::SwimUp) {
            SetSwimState(SwimStateAnimatorState::None);
        }
        SetSwimRigidbody();
        SurfacingBreath();
        SetMouthBubble(false);
        OnAboveWater.Invoke();
    }

    // The fall is bled off from above: the vertical speed moves up to 0 and never past it, so a hard fall into
    // the water slows down without ever turning into an upward push.
    if (controller->verticalVelocity < 0.0f) {
        // With a resistance of 10 and a step of 0.02, a vertical speed of -5 becomes -4.8, and
        // -0.1 becomes 0. The body's velocity loses a fifth on all axes, not just the vertical
        // one.
        float weight = Mathf::Clamp01(waterResistance * dt);
        controller->verticalVelocity = Mathf::Min(controller->verticalVelocity + waterResistance * dt, 0.0f);
        body->SetVelocity(Vector3::Lerp(body->GetVelocity(), Vector3::zero, weight));
    }

    if (swimMode_ == SwimModeAnimatorState::AboveWater) {
        const CapsuleCollider* capsule = Capsule();
        float radius = capsule != nullptr ? capsule->GetRadius() : 0.0f;
        // Two ways out at the surface. An upright hero leaves when the surface target rises above
        // the band, as when walking up a slope; a lying one leaves when the ground is within two
        // capsule radii, so a radius of 0.3 means 0.6 or closer.
        bool standsUp = !IsCapsuleLying() && y > level + waterSurfaceThreshold;
        bool reachesShore = IsCapsuleLying() && groundCaster.isDetected && groundCaster.distance <= radius * 2.0f;
        if (standsUp || reachesShore) {
            ExitActionState();
            return false;
        }
    }
    // The under water branch sets the mode even when EnterActionState is then refused, and it does
    // not run again for the same mode. This retries the start as soon as the condition holds.
    if (swimMode_ != SwimModeAnimatorState::None && !isOnAction && StartSwimmingCondition()) {
        EnterActionState(swimMode_, SwimStateAnimatorState::None);
    }
    return true;
}

// Only the band tests in water end a dive, so a diving jump that misses the water or never leaves its jetty, a
// dive that glides out of its volume, or a dive started standing in the shallows (whose head never sinks into the
// band) would keep the hero locked in its dive mode for good. A dive whose hero has stood on the ground for a
// moment is over: out of water at once, in the shallows with the head still above the band. The moment lets a
// diving jump leave the jetty it starts from.
void qvSwimming::EndStrandedDive() {
    bool diving =
        swimMode_ == SwimModeAnimatorState::DivingAboveWater || swimMode_ == SwimModeAnimatorState::DivingJump;
    const Rigidbody* body = Body();
    if (!diving || !isOnAction || body == nullptr) {
        diveGroundedSeconds_ = 0.0f;
        return;
    }
    Vector3 velocity = body->GetVelocity();
    // Only the horizontal speed counts, so a hero still sliding along the ground is not yet
    // stranded.
    bool stranded = IsFeetOnGround() && Vector3(velocity.x, 0.0f, velocity.z).magnitude() < kStrandedDiveSpeed;
    if (stranded && IsInWaterByType()) {
        stranded = WaterSurfaceTargetY() > waterSurfaceLevel_ + waterSurfaceThreshold;
    }
    // The time must be unbroken: a single step that fails the test sets the count back to 0.
    diveGroundedSeconds_ = stranded ? diveGroundedSeconds_ + Time::fixedDeltaTime() : 0.0f;
    if (diveGroundedSeconds_ >= kStrandedDiveSeconds) {
        diveGroundedSeconds_ = 0.0f;
        ExitActionState();
    }
}

bool qvSwimming::IsFeetOnGround() const {
    const qvThirdPersonController* controller = Controller();
    const Rigidbody* body = Body();
    // A body moving upward is not standing, even when the ground is still close, as at the start
    // of a jump.
    if (controller == nullptr || body == nullptr || body->GetVelocity().y > 0.1f) {
        return false;
    }
    // The ray starts slightly above the hero's position so that it does not begin inside the
    // ground, and its length makes up for the lift: with a ground distance of 0.2 it is 0.3 long
    // and reaches 0.2 below the position.
    constexpr float kLift = 0.1f;
    Ray ray(GetTransform().GetPosition() + Vector3::up * kLift, Vector3::down);
    // All hits are looked at, because the nearest may be one of the hero's own colliders and would
    // hide the ground behind it.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, kLift + controller->groundMinDistance, groundLayerMask,
                                                     QueryTriggerInteraction::Ignore)) {
        Collider* collider = hit.collider.Resolve();
        if (collider != nullptr && !IsOwnCollider(*collider)) {
            return true;
        }
    }
    return false;
}

void qvSwimming::SurfacingBreath() {
    AudioSource* source = audioSource.Resolve();
    // Without an audio source the breath events are not raised either; an empty clip list only
    // leaves out the sound.
    if (oxygen.origin <= 0.0f || source == nullptr) {
        return;
    }
    float ratio = oxygen.current / oxygen.origin;
    auto playRandom = [source](const std::vector<Ref<AudioClip>>& clips) {
        if (clips.empty()) {
            return;
        }
        int index = Random::Range(0, static_cast<int>(clips.size()));
        source->volume = 1.0f;
        source->PlayOneShot(clips[static_cast<std::size_t>(index)]);
    };
    // The less oxygen is left, the deeper the breath. With limits of 0.3 and 0.7, half full gives
    // a light breath and 0.2 a deep one; 0.9 gives none, and neither does exactly 0.
    if (lightBreathOxygenRatio.min < ratio && ratio <= lightBreathOxygenRatio.max) {
        playRandom(lightBreathClipList);
        OnLightBreath.Invoke();
    } else if (0.0f < ratio && ratio <= lightBreathOxygenRatio.min) {
        playRandom(deepBreathClipList);
        OnDeepBreath.Invoke();
    }
}

void qvSwimming::Update() {
    if (!IsAvailable() || IsMotorInCustomAction()) {
        return;
    }
    // Runs before the action test, so this input is read while the hero is not swimming too.
    DivingAboveWaterInput();
    if (!isOnAction) {
        return;
    }
    if (qvThirdPersonInput* input = tpInput.Resolve()) {
        // Renewed on every frame, so the lock holds even if other code releases it during the
        // swim.
        input->SetLockBasicInput(true);
    }
    // A false result ends the frame here, before any swim input is read.
    if (!BreathConsumption()) {
        return;
    }
    // Steering and sprint input are ignored during a dash, but the dash input below is still read.
    if (swimState_ != SwimStateAnimatorState::SwimDash) {
        SwimmingInput();
        SwimSprintInput();
    }
    SwimDashInput();
    // Follows the input, so that the capsule fits the state chosen in this frame.
    SetSwimCapsuleCollider();
    SetTargetSpeed();
    UpdateSpeed();
}

void qvSwimming::UpdateGroundDetection() {
    // A moving swimmer lies flat, so the probe starts near the lying body: a center height of 1
    // and a probe radius of 0.15 put it 0.85 above the hero's position. At rest it starts from the
    // position itself. Moving in neither swim mode keeps the previous origin.
    bool moving = swimState_ == SwimStateAnimatorState::Swim || swimState_ == SwimStateAnimatorState::SwimDash;
    if (moving) {
        if (swimMode_ == SwimModeAnimatorState::AboveWater) {
            groundCaster.origin = Vector3::up * (swimAboveWaterColliderCenter.y - groundCaster.radius);
        } else if (swimMode_ == SwimModeAnimatorState::UnderWater) {
            groundCaster.origin = Vector3::up * (swimUnderWaterColliderCenter.y - groundCaster.radius);
        }
    } else {
        groundCaster.origin = Vector3::zero;
    }
    groundCaster.Cast(GetTransform(), Vector3::down, groundLayerMask, QueryTriggerInteraction::Ignore, this, 0.0f,
                      false, debugMode);
}

void qvSwimming::UpdateCharacterWaterDepth() {
    if (!water && !inWater) {
        characterWaterDepth = 0.0f;
        return;
    }
    const CapsuleCollider* capsule = Capsule();
    if (capsule == nullptr) {
        return;
    }
    // Upright, the depth is counted down to the hero's position. Lying, the body's underside is
    // taken as one radius below the surface target: with a surface at 10, a target at 9.8 and a
    // radius of 0.3, the depth is 0.5.
    if (capsule->GetDirection() == kCapsuleUpright) {
        characterWaterDepth = waterSurfaceLevel_ - GetTransform().GetPosition().y;
    } else if (capsule->GetDirection() == kCapsuleLying) {
        characterWaterDepth = waterSurfaceLevel_ - (WaterSurfaceTargetY() - capsule->GetRadius());
    }
}

// Fits the capsule to the current mode and state, and in most cases the camera with it. The cases
// are tried in order and each returns: dash, drowning, swimming, and last being at rest or out of
// the action.
void qvSwimming::SetSwimCapsuleCollider() {
    CapsuleCollider* capsule = Capsule();
    const qvThirdPersonController* controller = Controller();
    if (capsule == nullptr || controller == nullptr) {
        return;
    }
    capsule->SetHeight(controller->colliderHeightDefault);
    Vector3 lyingCenter =
        swimMode_ == SwimModeAnimatorState::AboveWater ? swimAboveWaterColliderCenter : swimUnderWaterColliderCenter;
    // A dash straight up or down keeps the capsule upright, any other lays it flat. The camera
    // state is left as it was.
    if (swimState_ == SwimStateAnimatorState::SwimDash) {
        bool vertical = dashDirection == Vector3::up || dashDirection == Vector3::down;
        capsule->SetDirection(vertical ? kCapsuleUpright : kCapsuleLying);
        capsule->SetCenter(vertical ? swimColliderCenter : lyingCenter);
        return;
    }
    if (swimState_ == SwimStateAnimatorState::Drown) {
        capsule->SetDirection(kCapsuleUpright);
        capsule->SetCenter(controller->colliderCenterDefault);
        ResetCameraState();
        return;
    }
    if (swimMode_ != SwimModeAnimatorState::None && swimState_ == SwimStateAnimatorState::Swim) {
        capsule->SetDirection(kCapsuleLying);
        capsule->SetCenter(lyingCenter);
        if (swimMode_ == SwimModeAnimatorState::AboveWater) {
            ChangeCameraState(swimAboveWaterCameraState);
        } else if (swimMode_ == SwimModeAnimatorState::UnderWater) {
            ChangeCameraState(swimUnderWaterCameraState);
        }
        return;
    }
    capsule->SetDirection(kCapsuleUpright);
    // A mode of None gives the normal standing center, which is how ExitActionState gets the
    // walking capsule back.
    capsule->SetCenter(swimMode_ != SwimModeAnimatorState::None ? swimColliderCenter
                                                                : controller->colliderCenterDefault);
    ChangeCameraState(swimIdleCameraState);
}

void qvSwimming::SetDrowning() {
    // Runs once per death; otherwise the animation would be faded in again on each call.
    if (swimState_ == SwimStateAnimatorState::Drown) {
        return;
    }
    // Both are set before the helpers below, which read them to choose gravity, drag and the
    // upright capsule.
    SetSwimMode(SwimModeAnimatorState::UnderWater);
    SetSwimState(SwimStateAnimatorState::Drown);
    CrossFade(drowningAnimation, 0.2f);
    // Without dead gravity the body keeps the gravity and drag it had when the hero died.
    if (useDeadGravity) {
        SetSwimRigidbody();
    }
    SetSwimCapsuleCollider();
    if (qvThirdPersonInput* input = tpInput.Resolve()) {
        input->SetLockAllInput(true);
    }
    SetMouthBubble(false);
    SetOxygenSlider(false);
}

qvThirdPersonController* qvSwimming::Controller() const {
    const qvThirdPersonInput* input = tpInput.Resolve();
    // The controller is reached through the input, so a lost input also means no controller;
    // callers have to expect null.
    return input != nullptr ? input->cc.Resolve() : nullptr;
}

Animator* qvSwimming::HeroAnimator() const {
    return GetGameObject().GetComponent<Animator>();
}

Rigidbody* qvSwimming::Body() const {
    return rb.Resolve();
}

CapsuleCollider* qvSwimming::Capsule() const {
    return capsuleCollider.Resolve();
}

bool qvSwimming::IsMotorInCustomAction() const {
    const qvThirdPersonController* controller = Controller();
    // Without a controller this is false, so it does not stop the update methods by itself.
    return controller != nullptr && controller->customAction;
}

bool qvSwimming::IsCapsuleLying() const {
    const CapsuleCollider* capsule = Capsule();
    return capsule != nullptr && capsule->GetDirection() == kCapsuleLying;
}

void qvSwimming::CrossFade(const std::string& state, float seconds) {
    // An empty state name means that no animation is wanted, so any of the animation fields may be
    // left blank.
    if (state.empty()) {
        return;
    }
    if (Animator* animator = HeroAnimator()) {
        animator->CrossFadeInFixedTime(state, seconds);
    }
}

void qvSwimming::ChangeCameraState(const std::string& state) {
    // An empty name keeps the current camera state.
    if (state.empty()) {
        return;
    }
    if (qvThirdPersonInput* input = tpInput.Resolve()) {
        input->ChangeCameraState(state, true);
    }
}

void qvSwimming::ResetCameraState() {
    if (qvThirdPersonInput* input = tpInput.Resolve()) {
        input->ResetCameraState();
    }
}

GameObject* qvSwimming::CreateEffect(const Ref<GameObject>& prefab, Vector3 position, Quaternion rotation,
                                     Transform* parent) {
    const GameObject* original = prefab.Resolve();
    // An effect without a prefab is left out, and the caller gets null.
    if (original == nullptr) {
        return nullptr;
    }
    GameObject& made = Instantiate(*original, position, rotation, parent);
    // The copy is switched on explicitly, so the original may be kept inactive.
    made.SetActive(true);
    return &made;
}

// Publishes the settings, events and callable operations under text names. Run-time state such as
// the current mode, the water ref and the saved motor values is left out.
void qvSwimming::Describe(TypeTable<qvSwimming>& table) {
    table.Base<qvBehaviour>();
    table.Field("divingAboveWaterInput", &qvSwimming::divingAboveWaterInput);
    table.Field("verticalInput", &qvSwimming::verticalInput);
    table.Field("horizontalInput", &qvSwimming::horizontalInput);
    table.Field("upInput", &qvSwimming::upInput);
    table.Field("downInput", &qvSwimming::downInput);
    table.Field("dashInput", &qvSwimming::dashInput);
    table.Field("sprintInput", &qvSwimming::sprintInput);
    table.Field("moveInputSmooth", &qvSwimming::moveInputSmooth);
    table.Field("animatorSmooth", &qvSwimming::animatorSmooth);
    table.Field("sprintAnimationSpeed", &qvSwimming::sprintAnimationSpeed);
    table.Field("useRollingInWater", &qvSwimming::useRollingInWater);
    table.Field("swimIdleCameraState", &qvSwimming::swimIdleCameraState);
    table.Field("swimAboveWaterCameraState", &qvSwimming::swimAboveWaterCameraState);
    table.Field("swimUnderWaterCameraState", &qvSwimming::swimUnderWaterCameraState);
    table.Field("waterLayerMask", &qvSwimming::waterLayerMask);
    table.Field("waterTag", &qvSwimming::waterTag);
    table.Field("waterResistance", &qvSwimming::waterResistance);
    table.Field("swimDrag", &qvSwimming::swimDrag);
    table.Field("swimColliderCenter", &qvSwimming::swimColliderCenter);
    table.Field("swimAboveWaterColliderCenter", &qvSwimming::swimAboveWaterColliderCenter);
    table.Field("swimUnderWaterColliderCenter", &qvSwimming::swimUnderWaterColliderCenter);
    table.Field("waterTriggerType", &qvSwimming::waterTriggerType);
    table.Field("waterSurfaceTarget", &qvSwimming::waterSurfaceTarget);
    table.Field("waterThreshold", &qvSwimming::waterThreshold);
    table.Field("waterSurfaceThreshold", &qvSwimming::waterSurfaceThreshold);
    table.Field("aboveWaterIdleAnimation", &qvSwimming::aboveWaterIdleAnimation);
    table.Field("aboveWaterSwimAnimation", &qvSwimming::aboveWaterSwimAnimation);
    table.Field("underWaterIdleAnimation", &qvSwimming::underWaterIdleAnimation);
    table.Field("underWaterSwimAnimation", &qvSwimming::underWaterSwimAnimation);
    table.Field("sprintStamina", &qvSwimming::sprintStamina);
    table.Field("dashStamina", &qvSwimming::dashStamina);
    table.Field("staminaRecoveryDelay", &qvSwimming::staminaRecoveryDelay);
    table.Field("swimSpeed", &qvSwimming::swimSpeed);
    table.Field("swimUpSpeed", &qvSwimming::swimUpSpeed);
    table.Field("swimDownSpeed", &qvSwimming::swimDownSpeed);
    table.Field("swimSpeedSmooth", &qvSwimming::swimSpeedSmooth);
    table.Field("rotationSpeed", &qvSwimming::rotationSpeed);
    table.Field("rotationAtSpotSpeed", &qvSwimming::rotationAtSpotSpeed);
    table.Field("matchSurfaceSpeed", &qvSwimming::matchSurfaceSpeed);
    table.Field("resetPoseSpeed", &qvSwimming::resetPoseSpeed);
    table.Field("sprintSpeedMultiplier", &qvSwimming::sprintSpeedMultiplier);
    table.Field("divingAboveWaterAnimation", &qvSwimming::divingAboveWaterAnimation);
    table.Field("divingAboveWaterForce", &qvSwimming::divingAboveWaterForce);
    table.Field("swimDashUpAnimation", &qvSwimming::swimDashUpAnimation);
    table.Field("swimDashFAboveWaterAnimation", &qvSwimming::swimDashFAboveWaterAnimation);
    table.Field("swimDashFUnderWaterAnimation", &qvSwimming::swimDashFUnderWaterAnimation);
    table.Field("swimDashDownAnimation", &qvSwimming::swimDashDownAnimation);
    table.Field("ignoreLockOn", &qvSwimming::ignoreLockOn);
    table.Field("useContinuousDash", &qvSwimming::useContinuousDash);
    table.Field("swimDashDirection", &qvSwimming::swimDashDirection);
    table.Field("swimDashTime", &qvSwimming::swimDashTime);
    table.Field("swimDashSpeed", &qvSwimming::swimDashSpeed);
    table.Field("dashStopSpeed", &qvSwimming::dashStopSpeed);
    table.Field("swimDashSpeedCurve", &qvSwimming::swimDashSpeedCurve);
    table.Field("useWaterAmbient", &qvSwimming::useWaterAmbient);
    table.Field("disableFootstepInWater", &qvSwimming::disableFootstepInWater);
    table.Field("swimWaterSplashFXPrefab", &qvSwimming::swimWaterSplashFXPrefab);
    table.Field("divingWaterSplashFXPrefab", &qvSwimming::divingWaterSplashFXPrefab);
    table.Field("waterSplashVelocity", &qvSwimming::waterSplashVelocity);
    table.Field("mouthBubbleFX", &qvSwimming::mouthBubbleFX);
    table.Field("mouthBubbleFrequency", &qvSwimming::mouthBubbleFrequency);
    table.Field("mouthBubbleAmountCurve", &qvSwimming::mouthBubbleAmountCurve);
    table.Field("mouthBubbleVolumeCurve", &qvSwimming::mouthBubbleVolumeCurve);
    table.Field("mouthBubbleBClip", &qvSwimming::mouthBubbleBClip);
    table.Field("mouthBubbleMClip", &qvSwimming::mouthBubbleMClip);
    table.Field("mouthBubbleSClip", &qvSwimming::mouthBubbleSClip);
    table.Field("shockWaveReadyFxPrefab", &qvSwimming::shockWaveReadyFxPrefab);
    table.Field("shockWaveFxPrefab", &qvSwimming::shockWaveFxPrefab);
    table.Field("oxygenSlider", &qvSwimming::oxygenSlider);
    table.Field("oxygen", &qvSwimming::oxygen);
    table.Field("breathAmount", &qvSwimming::breathAmount);
    table.Field("oxygenRecoverySpeed", &qvSwimming::oxygenRecoverySpeed);
    table.Field("audioSource", &qvSwimming::audioSource);
    table.Field("lightBreathOxygenRatio", &qvSwimming::lightBreathOxygenRatio);
    table.Field("lightBreathClipList", &qvSwimming::lightBreathClipList);
    table.Field("deepBreathClipList", &qvSwimming::deepBreathClipList);
    table.Field("groundLayerMask", &qvSwimming::groundLayerMask);
    table.Field("groundCaster", &qvSwimming::groundCaster);
    table.Field("dashStopLayerMask", &qvSwimming::dashStopLayerMask);
    table.Field("dashStopCaster", &qvSwimming::dashStopCaster);
    table.Field("drowningAnimation", &qvSwimming::drowningAnimation);
    table.Field("useDeadGravity", &qvSwimming::useDeadGravity);
    table.Field("deadExtraGravity", &qvSwimming::deadExtraGravity);
    table.Field("OnStart", &qvSwimming::OnStart);
    table.Field("OnFinish", &qvSwimming::OnFinish);
    table.Field("OnEnterWater", &qvSwimming::OnEnterWater);
    table.Field("OnExitWater", &qvSwimming::OnExitWater);
    table.Field("OnAboveWater", &qvSwimming::OnAboveWater);
    table.Field("OnUnderWater", &qvSwimming::OnUnderWater);
    table.Field("OnStartDash", &qvSwimming::OnStartDash);
    table.Field("OnFinishDash", &qvSwimming::OnFinishDash);
    table.Field("OnLightBreath", &qvSwimming::OnLightBreath);
    table.Field("OnDeepBreath", &qvSwimming::OnDeepBreath);
    table.Field("debugMode", &qvSwimming::debugMode);
    table.Operation("SetSwimMovement", &qvSwimming::SetSwimMovement);
    table.Operation("StartSwimDashAction", &qvSwimming::StartSwimDashAction);
    table.Operation("PlayFootWaterSplash", &qvSwimming::PlayFootWaterSplash);
    table.Operation("AddOxygen", &qvSwimming::AddOxygen);
    table.Operation("ExitWater", &qvSwimming::ExitWater);
    table.Operation("ExitActionState", &qvSwimming::ExitActionState);
}
