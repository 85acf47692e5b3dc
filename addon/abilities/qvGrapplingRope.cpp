/*
 * Runs a rope throw from aiming to the end of the pull. Each frame a ray through the screen centre
 * looks for an anchor; pressing aim on one starts a short delay, after which the state goes from
 * Aiming to Throw. ThrowRope then sends the rope out, and ReadyToGrappleRope starts the pull,
 * which FixedUpdate advances until FinishGrapplingMove. The state value, isAiming, isThrowing,
 * isOnAction and isOnMoveAction together gate these steps, so they have to change together.
 * SetAimingMode, FinishGrapplingMove and Interrupt are the ways back to None, and they differ in
 * the events they raise.
 */
#include "addon/abilities/qvGrapplingRope.h"

#include "addon/abilities/AbilityHero.h"
#include "addon/abilities/qvGrapplingRopeUI.h"
#include "addon/abilities/qvScreenCrosshair.h"
#include "addon/abilities/qvSpringRope.h"
#include "addon/core/ChainedAction.h"
#include "addon/core/QIXMath.h"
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
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "packages/thirdperson/HeadTrack.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kIsGrounded = "IsGrounded";
constexpr const char* kIsCrouching = "IsCrouching";
constexpr const char* kMoveState = "GrapplingRopeMove";
// Invoke and CancelInvoke both take this name, so a pending throw can be called off; Describe
// registers the method under the same text.
constexpr const char* kThrowRopeNew = "ThrowRopeNew";

}  // namespace

void qvGrapplingRope::Start() {
    StartRoutine(StartAbilityRoutine());
}

// Binds the hero's parts one frame late and turns the ability on as its last step. If the rope,
// the controller or the head tracking is missing it stops early, isAvailable is not set here, and
// Update does nothing while that is false.
Routine qvGrapplingRope::StartAbilityRoutine() {
    co_await WaitEndOfFrame();
    qvSpringRope* rope = springRope.Resolve();
    if (rope != nullptr) {
        audioSource = rope->GetGameObject().GetComponent<AudioSource>();
    }
    // Has to come before Controller(), which finds the controller through tpInput.
    tpInput = GetGameObject().GetComponent<qvThirdPersonInput>();
    const qvThirdPersonController* controller = Controller();
    if (rope == nullptr || controller == nullptr || GetGameObject().GetComponent<HeadTrack>() == nullptr) {
        co_return;
    }
    const CapsuleCollider* capsule = controller->_capsuleCollider.Resolve();
    lookAtOffset = Vector3::up * (capsule != nullptr ? capsule->GetHeight() : controller->colliderHeightDefault);
    // Only a human rig replaces the hand transforms with its bones; on other rigs they keep what
    // they held. The rope gets its throw hand afterwards, so it receives the final one.
    if (const Animator* animator = HeroAnimator(); animator != nullptr && animator->IsHuman()) {
        rightHandTransform = animator->GetBoneTransform(HumanBodyBones::RightHand);
        leftHandTransform = animator->GetBoneTransform(HumanBodyBones::LeftHand);
    }
    rope->SetThrowTransform(rightHandTransform);
    // This radius is also the arrival distance of the pull: UpdateGrapplingMove ends once the hero
    // is this close to the target.
    colliderRadius = capsule != nullptr ? capsule->GetRadius() : controller->colliderRadiusDefault;
    ShowAmount();
    if (qvGrapplingRopeUI* panel = GetGrapplingRopeUI()) {
        panel->SetActive(!useUnlimitedRope);
    }
    SetIsAvailable(true);
}

// The integer value of the state is what the animator receives, so renumbering the enum also
// changes what its transitions see. The state is stored even when there is no animator.
void qvGrapplingRope::SetGrapplingRopeState(GrapplingRopeStateType value) {
    if (value == grapplingRopeState_) {
        return;
    }
    grapplingRopeState_ = value;
    if (Animator* animator = HeroAnimator()) {
        animator->SetInteger(kStateParameter, static_cast<int>(value));
    }
}

// The search runs only while no panel is remembered, so a panel that turns up later is still found
// by a later call.
qvGrapplingRopeUI* qvGrapplingRope::GetGrapplingRopeUI() {
    if (!grapplingRopeUI_) {
        grapplingRopeUI_ = FindObjectOfType<qvGrapplingRopeUI>(true);
    }
    return grapplingRopeUI_.Resolve();
}

qvScreenCrosshair* qvGrapplingRope::GetScreenCrosshair() {
    if (!screenCrosshair_) {
        screenCrosshair_ = FindObjectOfType<qvScreenCrosshair>(true);
    }
    return screenCrosshair_.Resolve();
}

// Adds to the count rather than replacing it: with 3 ropes, a value of 2 gives 5, and
// OnRopeCollected receives 2. No maximum is applied here.
void qvGrapplingRope::SetAmount(int value) {
    ropeAmount += value;
    ShowAmount();
    OnRopeCollected.Invoke(value);
}

void qvGrapplingRope::ShowAmount() {
    if (qvGrapplingRopeUI* panel = GetGrapplingRopeUI()) {
        panel->UpdateAmount(ropeAmount, ropeMaxAmount);
    }
}

// A missing controller counts as dead, which lets callers use the controller without a further
// test once this returns false.
bool qvGrapplingRope::IsDead() const {
    const qvThirdPersonController* controller = Controller();
    return controller == nullptr || controller->isDead;
}

void qvGrapplingRope::Update() {
    if (!IsAvailable()) {
        return;
    }
    qvThirdPersonController* controller = Controller();
    if (controller == nullptr) {
        return;
    }
    // Locked actions stop the whole update, except while free climbing.
    if (!controller->IsVFreeClimbOnAction() && controller->lockActions) {
        return;
    }
    // Runs on every frame while the hero is dead. OnCancelAction is still raised only once,
    // because SetAimingMode clears isOnAction the first time. A running pull keeps isOnMoveAction,
    // and FixedUpdate ends it.
    if (IsDead()) {
        SetAimingMode(false, true);
        ReleaseHook(true);
        return;
    }
    // Set every frame, so switching useUnlimitedRope during play shows or hides the counter.
    if (qvGrapplingRopeUI* panel = GetGrapplingRopeUI()) {
        panel->SetActive(!useUnlimitedRope);
    }
    // With stamina used up, input, turning and aiming all pause; a grapplingStamina of 0 or less
    // turns this test off.
    if (grapplingStamina > 0.0f && controller->currentStamina <= 0.0f) {
        return;
    }
    UpdateThrowInput();
    UpdateCancelInput();
    // During the throw the vertical speed is replaced, not scaled: with a value of 0.5, a velocity
    // of (3, -6, 2) becomes (3, 0.5, 2), so the hero hangs almost still in the air. A value of
    // exactly 1 leaves the fall alone.
    if (grapplingRopeState_ == GrapplingRopeStateType::Throw && gravityMultiplier != 1.0f) {
        if (Rigidbody* body = HeroBody()) {
            Vector3 velocity = body->GetVelocity();
            body->SetVelocity(Vector3(velocity.x, gravityMultiplier, velocity.z));
        }
    }
    MoveAndRotate();
    // Comes after the input, so an aim press is judged by the anchor found in the previous frame.
    UpdateAimPosition();
}

// Refuses while an aim or a throw is under way, so two throws cannot overlap. After that, each
// running action blocks the aim unless its own allow flag is set.
bool qvGrapplingRope::GrapplingRopeAimingCondition() const {
    const qvThirdPersonController* c = Controller();
    if (isAiming || isThrowing || c == nullptr) {
        return false;
    }
    if (c->IsVehicleRiderOnAction() && !allowFromVehicleRider) {
        return false;
    }
    if ((c->IsRiderOnAction() && !allowFromMotorcycle) || (c->IsWallRunOnAction() && !allowFromWallRun)) {
        return false;
    }
    return !c->IsVFreeClimbOnAction() || allowFromFreeClimb;
}

bool qvGrapplingRope::GrapplingRopeThrowCondition() const {
    return isAiming && isValidTarget && !isThrowing;
}

void qvGrapplingRope::UpdateThrowInput() {
    // Needed because isAiming and isThrowing are both false during the pull, so the aiming
    // condition alone would let a new throw begin.
    if (grapplingRopeState_ == GrapplingRopeStateType::GrapplingMove) {
        return;
    }
    if (!aimInput.GetButtonDown() || !GrapplingRopeAimingCondition() || !THrowRopeBool) {
        return;
    }
    // Only checks the count. The rope is spent in ThrowRope, so an aim that is cancelled before
    // that costs nothing.
    if (!useUnlimitedRope && ropeAmount <= 0) {
        OnRopeEmpty.Invoke();
        return;
    }
    qvThirdPersonInput* input = tpInput.Resolve();
    if (input != nullptr && !aimingCameraState.empty()) {
        input->ChangeCameraState(aimingCameraState, true);
    }
    SetAimingMode(true, false);
    if (debugMode) {
        Debug::Log("Enter AimInput Modeffffffffffffffffffffff");
    }
    Invoke(kThrowRopeNew, kThrowDelay);
}

void qvGrapplingRope::ThrowRopeNew() {
    // An interrupt, a cancel or death during the half second leaves nothing to throw.
    if (!isAiming || IsDead()) {
        return;
    }
    isAiming = false;
    isThrowing = true;
    // Passing false for isCancled frees the movement but keeps isOnAction and raises no event,
    // since the action goes on as a throw.
    SetAimingMode(false, false);
    if (qvThirdPersonInput* input = tpInput.Resolve()) {
        input->ResetCameraState();
    }
    SetGrapplingRopeState(GrapplingRopeStateType::Throw);
    if (debugMode) {
        Debug::Log("Enter Rope THrow Mode");
    }
}

// Has three uses: (true, false) enters aiming, (false, false) leaves aiming while the action goes
// on or its caller ends it, and (false, true) ends the whole action and may raise OnCancelAction.
void qvGrapplingRope::SetAimingMode(bool enable, bool isCancled) {
    isAiming = enable;
    qvThirdPersonInput* input = tpInput.Resolve();
    if (input != nullptr) {
        input->aimMode = enable;
    }
    qvThirdPersonController* controller = Controller();
    if (enable) {
        // Both locks are taken here and released below; when moving is allowed while aiming,
        // neither is set.
        if (!canMoveOnAiming) {
            if (input != nullptr) {
                input->lockMoveInput = true;
            }
            if (controller != nullptr) {
                controller->lockMovement = true;
            }
            if (debugMode) {
                Debug::Log("Eneringggggggggggggggg");
            }
        }
        isOnAction = true;
        SetGrapplingRopeState(GrapplingRopeStateType::Aiming);
        OnStartAction.Invoke();
        return;
    }
    // While a ride is on, the two movement locks are left as they are.
    if (controller == nullptr || !controller->IsRiderOnAction()) {
        if (input != nullptr) {
            input->lockMoveInput = false;
        }
        if (controller != nullptr) {
            controller->lockMovement = false;
        }
    }
    if (isCancled) {
        CancelInvoke(kThrowRopeNew);
        // Remembered before it is cleared, so that the event is raised only if there was an action
        // to cancel. Listeners then already see the None state.
        bool wasOnAction = isOnAction;
        isOnAction = false;
        SetGrapplingRopeState(GrapplingRopeStateType::None);
        if (wasOnAction) {
            OnCancelAction.Invoke();
        }
    }
}

// Works only during the pull. Passing true sets the remaining distance to the arrival distance, so
// the hero is recorded as arrived.
void qvGrapplingRope::UpdateCancelInput() {
    if (cancelInput.GetButtonDown() && isOnAction && grapplingRopeState_ == GrapplingRopeStateType::GrapplingMove) {
        FinishGrapplingMove(true);
    }
}

// Turns the hero to the camera's forward direction while aiming or throwing. A climbing hero is
// neither moved nor turned here, and during a ride nothing happens at all.
void qvGrapplingRope::MoveAndRotate() {
    qvThirdPersonController* controller = Controller();
    if ((!isAiming && !isThrowing) || controller == nullptr || controller->IsRiderOnAction()) {
        return;
    }
    bool climbing = controller->IsVFreeClimbOnAction();
    qvThirdPersonInput* input = tpInput.Resolve();
    if (canMoveOnAiming && !climbing && input != nullptr) {
        input->MoveStep();
    }
    const Camera* camera = targetCamera.Resolve();
    if (!climbing && camera != nullptr) {
        controller->RotateToDirection(camera->GetTransform().GetForward(), true);
    }
}

// The nearest collider that is not the hero's own decides whether there is an anchor. With hits at
// 2 m (the hero's arm), 9 m (a wall) and 12 m (an anchor), the arm is skipped, the wall decides
// and the anchor does not count.
void qvGrapplingRope::UpdateAimPosition() {
    const Camera* camera = targetCamera.Resolve();
    if (camera == nullptr) {
        ShowAnchor(false);
        return;
    }
    Ray ray = camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 0.0f));
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, Mathf::Infinity, targetLayerMask);
    // The loop below stops at the first foreign hit, so it depends on the hits being in order of
    // distance.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    const Transform& hero = GetTransform();
    bool valid = false;
    for (const RaycastHit& hit : hits) {
        const Collider* collider = hit.collider.Resolve();
        if (collider == nullptr || collider->GetTransform().IsChildOf(hero)) {
            continue;
        }
        valid = collider->GetGameObject().CompareTag(kAnchorTag);
        if (valid) {
            // Written only for a valid anchor, so it otherwise keeps the last good point. It goes
            // on following the view until ThrowRope reads it, even after the aim press.
            aimPosition = hit.point;
            distanceLimit.current = Vector3::Distance(hero.GetPosition(), hit.point);
        }
        break;
    }
    const qvThirdPersonController* controller = Controller();
    // A climbing hero can only throw within a cone around its forward direction: with a limit of
    // 60 degrees, an anchor at 75 degrees is dropped.
    if (valid && controller != nullptr && controller->IsVFreeClimbOnAction() && allowFromFreeClimb) {
        valid = Vector3::Angle(hero.GetForward(), aimPosition - hero.GetPosition()) <= maxAimingAngleOnFreeClimb;
    }
    ShowAnchor(valid);
    if (qvScreenCrosshair* crosshair = GetScreenCrosshair()) {
        crosshair->SetAimToCenter(isValidTarget);
    }
}

// Keeps the two flags equal: THrowRopeBool lets an aim press through, isValidTarget feeds
// GrapplingRopeThrowCondition and the crosshair. The pictures follow the same value.
void qvGrapplingRope::ShowAnchor(bool valid) {
    isValidTarget = valid;
    THrowRopeBool = valid;
    if (Image* image = crosshairImage.Resolve()) {
        image->SetEnabled(valid);
        if (valid) {
            image->sprite = crosshairSprite;
            image->color = Color(0.0f, 1.0f, 0.0f, 1.0f);
        }
    }
    if (GameObject* ropeImage = RopeImage.Resolve()) {
        ropeImage->SetActive(valid);
    }
}

// Acts only in the Throw state, so a call that comes after an interrupt neither spends a rope nor
// throws one.
void qvGrapplingRope::ThrowRope() {
    if (grapplingRopeState_ != GrapplingRopeStateType::Throw) {
        return;
    }
    if (!useUnlimitedRope) {
        // Stops at 0: a count of 1 becomes 0, and 0 stays 0.
        ropeAmount = std::max(ropeAmount - 1, 0);
        ShowAmount();
    }
    isThrowing = true;
    PlayClip(acThrowRope);
    if (qvSpringRope* rope = springRope.Resolve()) {
        rope->Throw(aimPosition);
    }
}

void qvGrapplingRope::PlayClip(const Ref<AudioClip>& clip) {
    AudioSource* source = audioSource.Resolve();
    if (!clip || source == nullptr) {
        return;
    }
    // With a pitchRange of 0.2 the pitch falls between 0.8 and 1.2, so repeated throws do not
    // sound alike.
    source->pitch = Random::Range(1.0f - pitchRange, 1.0f + pitchRange);
    source->clip = clip;
    source->Play();
}

// Each allow flag that let the aim start during another action also decides here whether that
// action is ended. This runs before the pull takes over input, camera and gravity.
void qvGrapplingRope::CheckChainedAction() {
    if (allowFromVehicleRider) {
        ChainedAction::InterruptVehicleRider(*this);
    }
    if (allowFromMotorcycle) {
        ChainedAction::ExitMotorcycle(*this);
    }
    if (allowFromWallRun) {
        ChainedAction::EndWallRun(*this);
    }
    if (allowFromFreeClimb) {
        ChainedAction::InterruptFreeClimb(*this);
    }
}

// Turns a throw into the pull, provided the rope is really out. Everything UpdateGrapplingMove
// measures from (start, target, distance and timer) is reset here, so each pull begins afresh.
void qvGrapplingRope::ReadyToGrappleRope() {
    if (grapplingRopeState_ != GrapplingRopeStateType::Throw) {
        return;
    }
    qvThirdPersonController* controller = Controller();
    const qvSpringRope* rope = springRope.Resolve();
    if (controller == nullptr || rope == nullptr || !rope->isOnAction) {
        // The rope never left the hand: nothing to be pulled along.
        Interrupt();
        return;
    }
    CheckChainedAction();
    qvThirdPersonInput* input = tpInput.Resolve();
    if (input != nullptr) {
        input->SetLockAllInput(true);
        input->ChangeCameraState(cameraState, true);
    }
    Animator* animator = HeroAnimator();
    if (animator != nullptr) {
        animator->CrossFadeInFixedTime(kMoveState, 0.1f);
        animator->SetBool(kIsGrounded, true);
    }
    controller->isGrounded = true;
    // The pull places the hero itself on each physics step, and gravity would add a fall of its
    // own in between.
    if (Rigidbody* body = HeroBody()) {
        body->SetUseGravity(false);
    }
    PlayClip(acStartGrappling);
    SetGrapplingRopeState(GrapplingRopeStateType::GrapplingMove);
    startPosition = GetTransform().GetPosition();
    newPosition = startPosition;
    timer = 0.0f;
    // Taken from the rope and not from aimPosition, which UpdateAimPosition may have moved to
    // another anchor since the throw.
    targetPosition = rope->targetPosition;
    targetDistance = Vector3::Distance(startPosition, targetPosition);
    isThrowing = false;
    // From here on FixedUpdate carries the hero.
    isOnMoveAction = true;
    controller->isCrouching = true;
    if (animator != nullptr) {
        animator->SetBool(kIsCrouching, true);
    }
}

void qvGrapplingRope::FixedUpdate() {
    if (!isOnMoveAction) {
        return;
    }
    if (IsDead()) {
        FinishGrapplingMove(false);
        return;
    }
    UpdateGrapplingMove();
}

// Advances the pull by one physics step. It ends on arrival, when the stamina cannot be paid, at
// no speed, or when the planned time is over, whichever comes first.
void qvGrapplingRope::UpdateGrapplingMove() {
    Transform& hero = GetTransform();
    remainDistance = Vector3::Distance(hero.GetPosition(), targetPosition);
    timer += Time::fixedDeltaTime();
    if (remainDistance <= colliderRadius) {
        FinishGrapplingMove(false);
        return;
    }
    // Not null here: FixedUpdate has already ended the pull if IsDead found no controller.
    qvThirdPersonController* controller = Controller();
    if (!AbilityHero::TrySpendMoveStamina(*controller, grapplingStamina, staminaRecoveryDelay)) {
        FinishGrapplingMove(false);
        return;
    }
    // At no speed the pull would never end: it ends where the hero is.
    if (moveSpeed <= 0.0f) {
        Debug::LogWarning("[QIX-GrapplingRope] moveSpeed is {}; the pull ends", moveSpeed);
        FinishGrapplingMove(false);
        return;
    }
    // The planned time is the starting distance over the speed: 24 m at 12 m/s gives 2 s, so t is
    // 0.25 after 0.5 s. The speed test above keeps this division from being by zero. Reaching 1
    // ends the pull even if a slow curve has left the hero short of the target.
    float t = QIXMath::Remap(timer, 0.0f, targetDistance / moveSpeed, 0.0f, 1.0f);
    if (t >= 1.0f) {
        FinishGrapplingMove(false);
        return;
    }
    controller->RotateToDirection(targetPosition - hero.GetPosition(), true);
    // Along the straight line at the curve's speed; the lift rides on top and comes back to 0 at the anchor.
    float step = moveSpeed * moveSpeedCurve.Evaluate(t) * Time::fixedDeltaTime();
    // newPosition holds the point on the line without the lift, so the lift is never carried into
    // the next step. Over 24 m, an offsetYCurve value of 0.1 raises the hero 2.4 m above that
    // point.
    newPosition = Vector3::MoveTowards(newPosition, targetPosition, step);
    hero.SetPosition(newPosition + Vector3::up * (offsetYCurve.Evaluate(t) * targetDistance));
    if (Rigidbody* body = HeroBody()) {
        // Leaves no speed for the physics to add to the position just set.
        body->SetVelocity(Vector3::zero);
    }
    // Clears the tilt that turning towards a higher or lower target may bring, and keeps the
    // heading.
    Vector3 angles = hero.GetEulerAngles();
    hero.SetEulerAngles(Vector3(0.0f, angles.y, angles.z));
    OnMoving.Invoke();
}

void qvGrapplingRope::ReleaseHook(bool immediate) {
    if (qvSpringRope* rope = springRope.Resolve()) {
        rope->Release(immediate);
    }
}

// Ends a running pull once; a second call finds isOnMoveAction false and returns before any event.
// The rope winds back instead of vanishing, and OnFinishAction comes last, when the state is None
// and the hero has been given back its controls.
void qvGrapplingRope::FinishGrapplingMove(bool byForce) {
    if (byForce) {
        remainDistance = colliderRadius;
    }
    if (!isOnMoveAction) {
        if (debugMode) {
            Debug::LogError("FinishGrapplingMove");
        }
        return;
    }
    isOnMoveAction = false;
    isThrowing = false;
    if (AudioSource* source = audioSource.Resolve()) {
        source->Stop();
    }
    isOnAction = false;
    // With the state at None, an Interrupt called from here on does nothing.
    SetGrapplingRopeState(GrapplingRopeStateType::None);
    StandUp();
    ReleaseHook(false);
    AbilityHero::LeaveGround(tpInput, GetGameObject());
    OnFinishAction.Invoke();
}

// Ends an aim, a throw or a pull without raising OnCancelAction or OnFinishAction, and drops the
// rope at once.
void qvGrapplingRope::Interrupt() {
    if (grapplingRopeState_ == GrapplingRopeStateType::None) {
        return;
    }
    // Without this, the delayed ThrowRopeNew would stay pending and could fire into an aim begun
    // soon afterwards.
    CancelInvoke(kThrowRopeNew);
    if (isAiming) {
        // Passes false for isCancled because true would raise OnCancelAction; the state and
        // isOnAction are cleared below instead.
        SetAimingMode(false, false);
    }
    SetGrapplingRopeState(GrapplingRopeStateType::None);
    isOnAction = false;
    if (AudioSource* source = audioSource.Resolve()) {
        source->Stop();
    }
    remainDistance = colliderRadius;
    ReleaseHook(true);
    isThrowing = false;
    isOnMoveAction = false;
    StandUp();
}

void qvGrapplingRope::StandUp() {
    AbilityHero::StandUp(tpInput, GetGameObject());
}

// The controller, animator and body are looked up at each call and not stored, so callers test the
// result for null, or rely on a test already made.
qvThirdPersonController* qvGrapplingRope::Controller() const {
    return AbilityHero::FindController(tpInput);
}

Animator* qvGrapplingRope::HeroAnimator() const {
    return AbilityHero::FindAnimator(tpInput, GetGameObject());
}

Rigidbody* qvGrapplingRope::HeroBody() const {
    return AbilityHero::FindBody(tpInput);
}

// Registers the settings, events and operations by name. Of the run-time flags only isAvailable is
// listed; isOnAction, isThrowing and isOnMoveAction are not.
void qvGrapplingRope::Describe(TypeTable<qvGrapplingRope>& table) {
    table.Base<qvBehaviour>();
    table.Field("aimInput", &qvGrapplingRope::aimInput);
    table.Field("throwInput", &qvGrapplingRope::throwInput);
    table.Field("cancelInput", &qvGrapplingRope::cancelInput);
    table.Field("aimHoldingButton", &qvGrapplingRope::aimHoldingButton);
    table.Field("cameraState", &qvGrapplingRope::cameraState);
    table.Field("aimingCameraState", &qvGrapplingRope::aimingCameraState);
    table.Field("gravityMultiplier", &qvGrapplingRope::gravityMultiplier);
    table.Field("springRope", &qvGrapplingRope::springRope);
    table.Field("useUnlimitedRope", &qvGrapplingRope::useUnlimitedRope);
    table.Field("ropeAmount", &qvGrapplingRope::ropeAmount);
    table.Field("ropeMaxAmount", &qvGrapplingRope::ropeMaxAmount);
    table.Field("noDamageOnAction", &qvGrapplingRope::noDamageOnAction);
    table.Field("noRagdollOnAction", &qvGrapplingRope::noRagdollOnAction);
    table.Field("targetLayerMask", &qvGrapplingRope::targetLayerMask);
    table.Field("moveSpeedCurve", &qvGrapplingRope::moveSpeedCurve);
    table.Field("offsetYCurve", &qvGrapplingRope::offsetYCurve);
    table.Field("distanceLimit", &qvGrapplingRope::distanceLimit);
    table.Field("moveSpeed", &qvGrapplingRope::moveSpeed);
    table.Field("grapplingStamina", &qvGrapplingRope::grapplingStamina);
    table.Field("staminaRecoveryDelay", &qvGrapplingRope::staminaRecoveryDelay);
    table.Field("canMoveOnAiming", &qvGrapplingRope::canMoveOnAiming);
    table.Field("acThrowRope", &qvGrapplingRope::acThrowRope);
    table.Field("acStartGrappling", &qvGrapplingRope::acStartGrappling);
    table.Field("pitchRange", &qvGrapplingRope::pitchRange);
    table.Field("OnStartAction", &qvGrapplingRope::OnStartAction);
    table.Field("OnCancelAction", &qvGrapplingRope::OnCancelAction);
    table.Field("OnMoving", &qvGrapplingRope::OnMoving);
    table.Field("OnFinishAction", &qvGrapplingRope::OnFinishAction);
    table.Field("OnRopeEmpty", &qvGrapplingRope::OnRopeEmpty);
    table.Field("OnRopeCollected", &qvGrapplingRope::OnRopeCollected);
    table.Field("allowFromVehicleRider", &qvGrapplingRope::allowFromVehicleRider);
    table.Field("allowFromMotorcycle", &qvGrapplingRope::allowFromMotorcycle);
    table.Field("allowFromWallRun", &qvGrapplingRope::allowFromWallRun);
    table.Field("allowFromFreeClimb", &qvGrapplingRope::allowFromFreeClimb);
    table.Field("maxAimingAngleOnFreeClimb", &qvGrapplingRope::maxAimingAngleOnFreeClimb);
    table.Field("autoTransitToFreeClimb", &qvGrapplingRope::autoTransitToFreeClimb);
    table.Field("chainedAction", &qvGrapplingRope::chainedAction);
    table.Field("targetCamera", &qvGrapplingRope::targetCamera);
    table.Field("crosshairImage", &qvGrapplingRope::crosshairImage);
    table.Field("crosshairSprite", &qvGrapplingRope::crosshairSprite);
    table.Field("RopeImage", &qvGrapplingRope::RopeImage);
    table.Field("debugMode", &qvGrapplingRope::debugMode);
    table.Field("isAvailable", &qvGrapplingRope::isAvailable);
    table.Operation("SetAmount", &qvGrapplingRope::SetAmount);
    table.Operation("ThrowRopeNew", &qvGrapplingRope::ThrowRopeNew);
    table.Operation("ThrowRope", &qvGrapplingRope::ThrowRope);
    table.Operation("ReadyToGrappleRope", &qvGrapplingRope::ReadyToGrappleRope);
    table.Operation("ReleaseHook", &qvGrapplingRope::ReleaseHook);
    table.Operation("FinishGrapplingMove", &qvGrapplingRope::FinishGrapplingMove);
    table.Operation("Interrupt", &qvGrapplingRope::Interrupt);
    table.Operation("CheckChainedAction", &qvGrapplingRope::CheckChainedAction);
}
