/*
 * Finds the nearest hook target, throws a rope at it and carries the hero there in a straight
 * line. Update searches and reads input; a press enters the Throw state, the throw's events call
 * ThrowHook and then ReadyToGrapple, and FixedUpdate moves the hero until FinishGrapplingMove ends
 * the move. grapplingHookState_, isThrowing, isOnAction and isOnMoveAction together mark the
 * phase, and both FinishGrapplingMove and Interrupt bring them back to rest. Input, gravity and
 * the controller's animations, taken from the hero for the move, are given back through StandUp on
 * either way out.
 */
#include "addon/abilities/qvGrapplingHook.h"

#include "addon/abilities/AbilityHero.h"
#include "addon/abilities/qvGrapplingHookTarget.h"
#include "addon/abilities/qvGrapplingHookUI.h"
#include "addon/abilities/qvHookSpringRope.h"
#include "addon/abilities/qvSwimming.h"
#include "addon/core/ChainedAction.h"
#include "addon/core/QIXMath.h"
#include "addon/core/QIXVector.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kIsGrounded = "IsGrounded";
constexpr const char* kIsCrouching = "IsCrouching";

// The text has to match a state name in the hero's animator, since ReadyToGrapple cross-fades to
// it. GrapplingNormal and any value outside the enumerators end at the last return.
const char* AnimationStateName(qvGrapplingHook::GrapplingAnimationType type) {
    switch (type) {
        case qvGrapplingHook::GrapplingAnimationType::GrapplingTwistFlip: return "GrapplingTwistFlip";
        case qvGrapplingHook::GrapplingAnimationType::GrapplingSwing: return "GrapplingSwing";
        case qvGrapplingHook::GrapplingAnimationType::GrapplingUp: return "GrapplingUp";
        case qvGrapplingHook::GrapplingAnimationType::GrapplingNormal: break;
    }
    return "GrapplingNormal";
}

}  // namespace

void qvGrapplingHook::Start() {
    StartRoutine(StartAbilityRoutine());
}

Routine qvGrapplingHook::StartAbilityRoutine() {
    co_await WaitEndOfFrame();
    if (const qvHookSpringRope* rope = springRope.Resolve()) {
        audioSource = rope->GetGameObject().GetComponent<AudioSource>();
    }
    // -257 is ~(1 << 8), so bit 8 alone is clear in the mask. This replaces any value the field
    // held before.
    findTargetLayerMask = LayerMask(-257);
    // Without a rope, neither the input nor the targets are looked up. With a rope but no
    // controller, targets are gathered but SetIsAvailable is not called.
    if (springRope) {
        tpInput = GetGameObject().GetComponent<qvThirdPersonInput>();
        const qvThirdPersonController* controller = Controller();
        if (controller != nullptr) {
            const CapsuleCollider* capsule = controller->_capsuleCollider.Resolve();
            // The capsule's real size comes first; the controller's defaults stand in only without
            // one. The height becomes lookAtOffset, which the sight test uses and ReadyToGrapple
            // halves.
            float height = capsule != nullptr ? capsule->GetHeight() : controller->colliderHeightDefault;
            lookAtOffset = Vector3::up * height;
            if (const Animator* animator = HeroAnimator(); animator != nullptr && animator->IsHuman()) {
                if (Transform* left = animator->GetBoneTransform(HumanBodyBones::LeftHand)) {
                    leftHandTransform = left;
                }
                if (Transform* right = animator->GetBoneTransform(HumanBodyBones::RightHand)) {
                    rightHandTransform = right;
                }
            }
            colliderRadius = capsule != nullptr ? capsule->GetRadius() : controller->colliderRadiusDefault;
            ShowAmount();
            if (qvGrapplingHookUI* panel = GetGrapplingHookUI()) {
                panel->SetActive(!useUnlimitedHook);
            }
            SetIsAvailable(true);
        }
        CreateGrapplingHookTargetList();
    }
    if (const qvThirdPersonInput* input = tpInput.Resolve()) {
        SetMainCamera(input->cameraMain);
    }
}

void qvGrapplingHook::CreateGrapplingHookTargetList() {
    if (targetsGathered_) {
        return;
    }
    // Set before the search and whatever it finds, so a second call does not search again and
    // objects tagged later are not added here.
    targetsGathered_ = true;
    for (GameObject* object : GameObject::FindGameObjectsWithTag(grapplingHookTargetTag)) {
        if (qvGrapplingHookTarget* target = object->GetComponent<qvGrapplingHookTarget>()) {
            grapplingHookTargets.emplace_back(target);
        }
    }
}

void qvGrapplingHook::SetGrapplingHookState(GrapplingHookStateType value) {
    if (value == grapplingHookState_) {
        return;
    }
    grapplingHookState_ = value;
    if (Animator* animator = HeroAnimator()) {
        // The enumerator's number goes straight to the animator, so renumbering the states would
        // change the value its conditions see.
        animator->SetInteger(kStateParameter, static_cast<int>(value));
    }
}

void qvGrapplingHook::SetLookAngleH(float value) {
    // Kept as well as passed on, because UpdateThrowInput reads its sign to choose the hand.
    lookAngleH = value;
    if (Animator* animator = HeroAnimator()) {
        animator->SetFloat(kLookAngleParameter, value);
    }
}

qvGrapplingHookUI* qvGrapplingHook::GetGrapplingHookUI() {
    if (!grapplingHookUI_) {
        grapplingHookUI_ = FindObjectOfType<qvGrapplingHookUI>(true);
    }
    return grapplingHookUI_.Resolve();
}

void qvGrapplingHook::SetAmount(int value) {
    // The value is added, not assigned: with 2 hooks, SetAmount(3) leaves 5. No maximum is applied
    // here; AbilityPickup::Collect compares with it before calling its ability's SetAmount.
    hookAmount += value;
    ShowAmount();
    OnHookCollected.Invoke(value);
}

void qvGrapplingHook::ShowAmount() {
    if (qvGrapplingHookUI* panel = GetGrapplingHookUI()) {
        panel->UpdateAmount(hookAmount, hookMaxAmount);
    }
}

void qvGrapplingHook::SetMainCamera(Ref<Camera> camera) {
    mainCamera = camera;
}

void qvGrapplingHook::Update() {
    if (!IsAvailable()) {
        return;
    }
    const qvThirdPersonController* controller = Controller();
    // A hook thrown but not yet out counts too: the dead hero must not be carried off by the throw's events.
    if (controller == nullptr || controller->isDead) {
        if (isOnAction || grapplingHookState_ != GrapplingHookStateType::None) {
            Interrupt();
        }
        return;
    }
    if (qvGrapplingHookUI* panel = GetGrapplingHookUI()) {
        panel->SetActive(!useUnlimitedHook);
    }
    // Tested before either input is read: with a stamina cost set and none left, this frame
    // neither searches, throws nor cancels. A move under way is ended from FixedUpdate instead,
    // when TrySpendMoveStamina refuses.
    if (StaminaBlocks()) {
        return;
    }
    // The search runs only at rest, so Update leaves the target alone from the throw to the end of
    // the move, which reads its speed and release time.
    if (grapplingHookState_ == GrapplingHookStateType::None) {
        Ref<qvGrapplingHookTarget> found = FindGrapplingHookTarget();
        // prevTarget moves only on a real change: going from target A to none stores A, and
        // further frames without a target keep it.
        if (found != currentTarget) {
            prevTarget = currentTarget;
        }
        currentTarget = found;
        UpdateThrowInput();
    } else {
        UpdateCancelInput();
    }
    if (grapplingHookState_ != GrapplingHookStateType::Throw) {
        return;
    }
    if (gravityMultiplier != 1.0f) {
        if (Rigidbody* body = HeroBody()) {
            Vector3 velocity = body->GetVelocity();
            // gravityMultiplier is used as the vertical velocity itself: at 0.5 the body's y
            // velocity becomes 0.5 on each frame of the throw, while x and z are kept. At exactly
            // 1 the body is left alone.
            body->SetVelocity(Vector3(velocity.x, gravityMultiplier, velocity.z));
        }
    }
    MoveAndRotate();
}

bool qvGrapplingHook::StaminaBlocks() const {
    const qvThirdPersonController* controller = Controller();
    return grapplingStamina > 0.0f && controller != nullptr && controller->currentStamina <= 0.0f;
}

Ref<qvGrapplingHookTarget> qvGrapplingHook::FindGrapplingHookTarget() {
    if (grapplingHookTargets.empty()) {
        return {};
    }
    Vector3 hero = GetTransform().GetPosition();
    qvGrapplingHookTarget* nearest = nullptr;
    float nearestDistance = 0.0f;
    // Strictly nearer only, so among equal distances the one found first stays.
    for (const Ref<qvGrapplingHookTarget>& entry : grapplingHookTargets) {
        qvGrapplingHookTarget* target = entry.Resolve();
        if (target == nullptr) {
            continue;
        }
        // Squared distances sort the same way as real ones and need no root: 3 and 4 meters
        // compare as 9 and 16.
        float distance = (target->GetTransform().GetPosition() - hero).sqrMagnitude();
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = target;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) {
        return {};
    }
    // Only the nearest target is tried from here on. If it is off screen or out of sight the
    // result is empty, even when a farther one could be reached.
    nearest->SetIsPlayerEnter(true);
    if (!nearest->GetIsHookTargetOnScreen()) {
        return {};
    }
    const Transform* hookPoint = nearest->hookTargetTransform.Resolve();
    nearest->SetIsHookTargetEnabled(QIXVector::IsInSight(GetTransform(), lookAtOffset, hookPoint, findTargetLayerMask));
    return nearest->GetIsHookTargetEnabled() ? Ref<qvGrapplingHookTarget>(nearest) : Ref<qvGrapplingHookTarget>();
}

// Each action tested here has its own allow flag except the landing roll, which refuses outright.
// Stamina and the hook count are not looked at here but in Update and UpdateThrowInput.
bool qvGrapplingHook::GrapplingHookThrowCondition() const {
    const qvThirdPersonController* c = Controller();
    if (!currentTarget || isThrowing || c == nullptr) {
        return false;
    }
    if (c->IsVehicleRiderOnAction() && !allowFromVehicleRider) {
        return false;
    }
    if (c->IsLandingRollOnAction()) {
        return false;
    }
    if ((c->IsRiderOnAction() && !allowFromMotorcycle) || (c->IsSoftFlyingOnAction() && !allowFromSoftFlying)) {
        return false;
    }
    if (c->IsSwimOn()) {
        qvSwimming::SwimModeAnimatorState mode = c->qixSwimming.Resolve()->GetSwimMode();
        bool above = mode == qvSwimming::SwimModeAnimatorState::AboveWater && allowFromAboveWater;
        bool under = mode == qvSwimming::SwimModeAnimatorState::UnderWater && allowFromUnderWater;
        // The mode has to match its own flag: allowFromAboveWater does not help a hero under
        // water, and a mode that is neither of the two refuses.
        if (!above && !under) {
            return false;
        }
    }
    if (c->IsWallRunOnAction() && !allowFromWallRun) {
        return false;
    }
    return !c->IsVFreeClimbOnAction() || allowFromFreeClimb;
}

void qvGrapplingHook::UpdateThrowInput() {
    if (!throwInput.GetButtonDown() || !GrapplingHookThrowCondition()) {
        return;
    }
    // No hook is spent here. ThrowHook takes it when the rope is thrown, so a throw broken off
    // before that costs nothing.
    if (!useUnlimitedHook && hookAmount <= 0) {
        OnHookEmpty.Invoke();
        return;
    }
    isThrowing = true;
    qvThirdPersonInput* input = tpInput.Resolve();
    if (input != nullptr) {
        input->SetLockAllInput(true);
        input->ResetCameraState();
    }
    if (qvHookSpringRope* rope = springRope.Resolve()) {
        // A negative look angle throws from the right hand, 0 or more from the left.
        rope->SetThrowTransform(lookAngleH < 0.0f ? rightHandTransform : leftHandTransform);
    }
    // Nothing has left the hand yet. The state goes to the animator, and ThrowHook and
    // ReadyToGrapple, which both do nothing outside Throw, follow as events.
    SetGrapplingHookState(GrapplingHookStateType::Throw);
}

void qvGrapplingHook::UpdateCancelInput() {
    // ThrowHook sets isOnAction, but FinishGrapplingMove returns early until isOnMoveAction is set
    // too, so a press ends the carried move and not the throw.
    if (cancelInput.GetButtonDown() && isOnAction) {
        FinishGrapplingMove(true);
    }
}

void qvGrapplingHook::MoveAndRotate() {
    qvThirdPersonController* controller = Controller();
    if (!isThrowing || controller == nullptr || controller->IsRiderOnAction() || controller->IsVFreeClimbOnAction()) {
        return;
    }
    const Camera* camera = mainCamera.Resolve();
    if (camera != nullptr) {
        // The hero faces where the camera looks during the throw; once carried,
        // UpdateGrapplingMove turns it toward the goal instead.
        controller->RotateToDirection(camera->GetTransform().GetForward(), true);
    }
}

void qvGrapplingHook::ThrowHook() {
    // A stray event outside a throw (an animation blended in from elsewhere) throws nothing.
    if (grapplingHookState_ != GrapplingHookStateType::Throw) {
        return;
    }
    if (!useUnlimitedHook) {
        // The floor of 0 holds even if the event comes twice in one throw: 1 becomes 0 and stays
        // 0.
        hookAmount = std::max(hookAmount - 1, 0);
        ShowAmount();
    }
    isOnAction = true;
    isThrowing = true;
    PlayClip(acThrowHook);
    if (qvHookSpringRope* rope = springRope.Resolve()) {
        const qvGrapplingHookTarget* target = currentTarget.Resolve();
        rope->Throw(target != nullptr ? target->hookTargetTransform : Ref<Transform>());
    }
    OnStartAction.Invoke();
}

void qvGrapplingHook::PlayClip(const Ref<AudioClip>& clip) {
    AudioSource* source = audioSource.Resolve();
    if (!clip || source == nullptr) {
        return;
    }
    // The pitch varies around 1 from one play to the next: a pitchRange of 0.1 gives 0.9 to 1.1.
    source->pitch = Random::Range(1.0f - pitchRange, 1.0f + pitchRange);
    source->clip = clip;
    source->Play();
}

// Each flag tested here lets a throw begin during an action, and the same flag has that action
// ended before the hero is carried. The two water flags have no counterpart, so this method makes
// no call to end swimming.
void qvGrapplingHook::CheckChainedAction() {
    if (allowFromVehicleRider) {
        ChainedAction::InterruptVehicleRider(*this);
    }
    if (allowFromMotorcycle) {
        ChainedAction::ExitMotorcycle(*this);
    }
    if (allowFromSoftFlying) {
        ChainedAction::EndSoftFlying(*this);
    }
    if (allowFromWallRun) {
        ChainedAction::EndWallRun(*this);
    }
    if (allowFromFreeClimb) {
        ChainedAction::InterruptFreeClimb(*this);
    }
}

void qvGrapplingHook::ReadyToGrapple() {
    if (grapplingHookState_ != GrapplingHookStateType::Throw) {
        return;
    }
    const qvGrapplingHookTarget* target = currentTarget.Resolve();
    qvThirdPersonController* controller = Controller();
    if (target == nullptr || controller == nullptr) {
        // The target went away during the throw: nothing to be carried to.
        Interrupt();
        return;
    }
    // Comes first, so that the input lock, gravity and animation settings below are written after
    // whatever those actions do on ending.
    CheckChainedAction();
    SetGrapplingHookState(GrapplingHookStateType::GrapplingMove);
    Animator* animator = HeroAnimator();
    if (animator != nullptr) {
        animator->CrossFadeInFixedTime(AnimationStateName(target->animationState), 0.1f);
    }
    qvThirdPersonInput* input = tpInput.Resolve();
    if (input != nullptr) {
        input->SetLockAllInput(true);
    }
    if (Rigidbody* body = HeroBody()) {
        body->SetUseGravity(false);
    }
    controller->disableAnimations = true;
    if (animator != nullptr) {
        animator->SetBool(kIsGrounded, true);
    }
    PlayClip(acStartGrappling);
    startPosition = GetTransform().GetPosition();
    timer = 0.0f;

    float halfHeight = lookAtOffset.magnitude() * 0.5f;
    const Transform* destination = target->destinationTransform.Resolve();
    const Transform* hookPoint = target->hookTargetTransform.Resolve();
    // Moves alternate: DestinationChnage 0 leads to the destination, 1 to the hook point, and it
    // flips after each choice. A missing choice falls back to the other transform, then to the
    // target's own.
    const Transform* end = DestinationChnage == 0 ? destination : hookPoint;
    if (end == nullptr) {
        end = destination != nullptr ? destination : hookPoint;
    }
    if (end == nullptr) {
        end = &target->GetTransform();
    }
    // The offset is in the end point's local space, so it follows that transform's rotation and
    // scale. With a height of 1.8 and neither of them, the goal lies 0.9 above the point.
    targetPosition = end->TransformPoint(Vector3::up * halfHeight);
    DestinationChnage = DestinationChnage == 0 ? 1 : 0;
    targetDistance = Vector3::Distance(startPosition, targetPosition);

    isThrowing = false;
    // This flag hands the hero to FixedUpdate, which relies on the start, goal, distance and timer
    // set above.
    isOnMoveAction = true;
    controller->isCrouching = true;
    if (animator != nullptr) {
        animator->SetBool(kIsCrouching, true);
    }
    if (input != nullptr) {
        input->ChangeCameraState(cameraState, true);
    }
}

void qvGrapplingHook::FixedUpdate() {
    if (!isOnMoveAction) {
        return;
    }
    qvThirdPersonController* controller = Controller();
    if (controller == nullptr || controller->isDead) {
        FinishGrapplingMove(false);
        return;
    }
    controller->heightReached = GetTransform().GetPosition().y;
    UpdateGrapplingMove();
}

void qvGrapplingHook::UpdateGrapplingMove() {
    Transform& hero = GetTransform();
    remainDistance = Vector3::Distance(hero.GetPosition(), targetPosition);
    timer += Time::fixedDeltaTime();
    // Measured before this step's movement, so arrival is noticed on the step after the hero comes
    // within its own radius. It is tested before stamina, so the closing step costs none.
    if (remainDistance <= colliderRadius) {
        FinishGrapplingMove(false);
        return;
    }
    qvThirdPersonController* controller = Controller();
    // FixedUpdate has already tested the controller, so it is used here without another check.
    if (!AbilityHero::TrySpendMoveStamina(*controller, grapplingStamina, staminaRecoveryDelay)) {
        FinishGrapplingMove(false);
        return;
    }
    const qvGrapplingHookTarget* target = currentTarget.Resolve();
    // A target lost on the way counts as speed 0 and ends the move below, which is why the target
    // is read without a test further down.
    float moveSpeed = target != nullptr ? target->moveSpeed : 0.0f;
    // At no speed the hero would hang in the air for ever: the move ends where it is.
    if (moveSpeed <= 0.0f) {
        Debug::LogWarning("[QIX-GrapplingHook] the target's moveSpeed is {}; the move ends", moveSpeed);
        FinishGrapplingMove(false);
        return;
    }
    controller->RotateToDirection(targetPosition - hero.GetPosition(), true);

    // The position follows from elapsed time, not from added steps: 20 meters at 10 per second
    // take 2 seconds, so a timer of 0.5 gives t = 0.25, a quarter of the way. The clamp on the
    // next line keeps the hero from passing the goal.
    float t = QIXMath::Remap(timer, 0.0f, targetDistance / moveSpeed, 0.0f, 1.0f);
    newPosition = startPosition + (targetPosition - startPosition) * std::clamp(t, 0.0f, 1.0f);
    hero.SetPosition(newPosition);
    if (Rigidbody* body = HeroBody()) {
        // The move places the hero itself; a velocity left on the body would carry it off the line each step.
        body->SetVelocity(Vector3::zero);
    }
    // At exactly 1 the rope is held until FinishGrapplingMove lets it go. At 0.8 it is released
    // for the last fifth of the move, and the call repeats on each step until the end.
    if (target->releaseHookTime != 1.0f && t >= target->releaseHookTime) {
        ReleaseHook(false);
    }
    Vector3 angles = hero.GetEulerAngles();
    // Pitch is set to 0, so a goal above or below does not leave the hero leaning forward or back;
    // the other two angles are kept.
    hero.SetEulerAngles(Vector3(0.0f, angles.y, angles.z));
    OnMoving.Invoke();
}

void qvGrapplingHook::ReleaseHook(bool immediate) {
    if (qvHookSpringRope* rope = springRope.Resolve()) {
        rope->Release(immediate);
    }
}

void qvGrapplingHook::FinishGrapplingMove(bool byForce) {
    if (byForce) {
        remainDistance = colliderRadius;
    }
    if (!isOnMoveAction) {
        return;
    }
    // Cleared before anything else, so a nested or later call returns at the test above and the
    // closing steps run once for each move.
    isOnMoveAction = false;
    StandUp();
    ReleaseHook(true);
    isThrowing = false;
    if (AudioSource* source = audioSource.Resolve()) {
        source->Stop();
    }
    isOnAction = false;
    SetGrapplingHookState(GrapplingHookStateType::None);
    AbilityHero::LeaveGround(tpInput, GetGameObject());
    // Raised last, so listeners find the state back at None and the rope released.
    OnFinishAction.Invoke();
}

// Breaks off in any state but None, including a throw still in progress, which FinishGrapplingMove
// would leave running. It does not raise OnFinishAction, nor does it give back a hook already
// spent.
void qvGrapplingHook::Interrupt() {
    if (grapplingHookState_ == GrapplingHookStateType::None) {
        return;
    }
    SetGrapplingHookState(GrapplingHookStateType::None);
    isOnAction = false;
    if (AudioSource* source = audioSource.Resolve()) {
        source->Stop();
    }
    remainDistance = colliderRadius;
    ReleaseHook(true);
    isThrowing = false;
    isOnMoveAction = false;
    StandUp();
    if (qvThirdPersonController* controller = Controller()) {
        controller->isGrounded = true;
    }
    if (Animator* animator = HeroAnimator()) {
        animator->SetBool(kIsGrounded, false);
    }
}

// The hook alone turns the controller's animations off for the move, so it alone turns them on again.
void qvGrapplingHook::StandUp() {
    if (qvThirdPersonController* controller = Controller()) {
        controller->disableAnimations = false;
    }
    AbilityHero::StandUp(tpInput, GetGameObject());
}

// Gives nullptr while tpInput is empty, as it may be before StartAbilityRoutine has looked it up,
// so callers test the result.
qvThirdPersonController* qvGrapplingHook::Controller() const {
    return AbilityHero::FindController(tpInput);
}

Animator* qvGrapplingHook::HeroAnimator() const {
    return AbilityHero::FindAnimator(tpInput, GetGameObject());
}

Rigidbody* qvGrapplingHook::HeroBody() const {
    return AbilityHero::FindBody(tpInput);
}

void qvGrapplingHook::Describe(TypeTable<qvGrapplingHook>& table) {
    table.Base<qvBehaviour>();
    table.Field("throwInput", &qvGrapplingHook::throwInput);
    table.Field("cancelInput", &qvGrapplingHook::cancelInput);
    table.Field("cameraState", &qvGrapplingHook::cameraState);
    table.Field("gravityMultiplier", &qvGrapplingHook::gravityMultiplier);
    table.Field("springRope", &qvGrapplingHook::springRope);
    table.Field("leftHandTransform", &qvGrapplingHook::leftHandTransform);
    table.Field("rightHandTransform", &qvGrapplingHook::rightHandTransform);
    table.Field("grapplingHookTargetTag", &qvGrapplingHook::grapplingHookTargetTag);
    table.Field("findTargetLayerMask", &qvGrapplingHook::findTargetLayerMask);
    table.Field("useUnlimitedHook", &qvGrapplingHook::useUnlimitedHook);
    table.Field("hookAmount", &qvGrapplingHook::hookAmount);
    table.Field("hookMaxAmount", &qvGrapplingHook::hookMaxAmount);
    table.Field("grapplingStamina", &qvGrapplingHook::grapplingStamina);
    table.Field("staminaRecoveryDelay", &qvGrapplingHook::staminaRecoveryDelay);
    table.Field("noDamageOnAction", &qvGrapplingHook::noDamageOnAction);
    table.Field("noActiveRagdollWhileAction", &qvGrapplingHook::noActiveRagdollWhileAction);
    table.Field("acThrowHook", &qvGrapplingHook::acThrowHook);
    table.Field("acStartGrappling", &qvGrapplingHook::acStartGrappling);
    table.Field("pitchRange", &qvGrapplingHook::pitchRange);
    table.Field("allowFromVehicleRider", &qvGrapplingHook::allowFromVehicleRider);
    table.Field("allowFromMotorcycle", &qvGrapplingHook::allowFromMotorcycle);
    table.Field("allowFromSoftFlying", &qvGrapplingHook::allowFromSoftFlying);
    table.Field("allowFromAboveWater", &qvGrapplingHook::allowFromAboveWater);
    table.Field("allowFromUnderWater", &qvGrapplingHook::allowFromUnderWater);
    table.Field("allowFromWallRun", &qvGrapplingHook::allowFromWallRun);
    table.Field("allowFromFreeClimb", &qvGrapplingHook::allowFromFreeClimb);
    table.Field("OnStartAction", &qvGrapplingHook::OnStartAction);
    table.Field("OnMoving", &qvGrapplingHook::OnMoving);
    table.Field("OnFinishAction", &qvGrapplingHook::OnFinishAction);
    table.Field("OnHookEmpty", &qvGrapplingHook::OnHookEmpty);
    table.Field("OnHookCollected", &qvGrapplingHook::OnHookCollected);
    table.Field("debugMode", &qvGrapplingHook::debugMode);
    table.Field("isAvailable", &qvGrapplingHook::isAvailable);
    // The operations are reached by these names, ThrowHook and ReadyToGrapple among them, so a
    // changed string breaks the link without a compile error.
    table.Operation("SetAmount", &qvGrapplingHook::SetAmount);
    table.Operation("SetLookAngleH", &qvGrapplingHook::SetLookAngleH);
    table.Operation("ThrowHook", &qvGrapplingHook::ThrowHook);
    table.Operation("ReadyToGrapple", &qvGrapplingHook::ReadyToGrapple);
    table.Operation("ReleaseHook", &qvGrapplingHook::ReleaseHook);
    table.Operation("FinishGrapplingMove", &qvGrapplingHook::FinishGrapplingMove);
    table.Operation("Interrupt", &qvGrapplingHook::Interrupt);
    table.Operation("CheckChainedAction", &qvGrapplingHook::CheckChainedAction);
}
