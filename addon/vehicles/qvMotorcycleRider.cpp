/*
 * Takes the hero through getting on a motorcycle, riding it and getting off, as a state machine:
 * None, GetOn, Riding, GetOff, None. EnterInput picks the nearest free entry point, and EnterEntry
 * parents the hero to its seat and locks the walking controller. LateUpdate follows the animation
 * until FinishEnterExitAction moves the state on and calls EnterActionState or ExitActionState,
 * which set up and undo the ride. A forced exit runs ExitEntry and ExitActionState in a row. The
 * methods share vehicleGetOnOff with entryPointIndex, which name the entry point in use, and
 * vcInput, which leads to the motorcycle.
 */
#include "addon/vehicles/qvMotorcycleRider.h"

#include "addon/core/ChainedAction.h"
#include "addon/core/qvFreeClimb.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "addon/vehicles/HubLink.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "addon/vehicles/qvVehicleGetOnOff.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "packages/thirdperson/HeadTrack.h"
#include "packages/thirdperson/Inventory.h"
#include "packages/thirdperson/Ragdoll.h"
#include "packages/thirdperson/vAnimatorParameters.h"

using namespace engine;

namespace {

// Animator input values this close to 0 are written as 0.
constexpr float kInputSnap = 0.01f;

}  // namespace

AnimationHash::AnimationHash(std::string_view name) {
    if (name.empty()) {
        return;
    }
    animationState = std::string(name);
    animationHash = Animator::StringToHash(name);
}

qvMotorcycleRider::qvMotorcycleRider() : riderStateHash(Animator::StringToHash(kRiderStateParameter)) {}

void qvMotorcycleRider::Awake() {
    targetLayerMask = 1 << kInventoryCameraLayer;
    vehicleColliders.assign(kVehicleColliderSlots, Ref<Collider>());
    if (maxEnterDistance.min <= 0.0f) {
        maxEnterDistance.min = 3.0f;
    }
}

void qvMotorcycleRider::Start() {
    StartRoutine(StartUpRoutine());
}

Routine qvMotorcycleRider::StartUpRoutine() {
    // By the end of the frame, other components that start in the same frame have run their own
    // start code.
    co_await WaitEndOfFrame();
    tpInput = Ref<qvThirdPersonInput>(GetComponent<qvThirdPersonInput>());
    if (!tpInput.IsValid()) {
        co_return;
    }
    if (qvThirdPersonController* controller = GetController()) {
        // Removing the handler first means a second run of the routine does not leave it
        // subscribed twice, which would handle each hit twice.
        controller->onReceiveDamage.Unsubscribe(*this, &qvMotorcycleRider::onReceiveDamage);
        controller->onReceiveDamage.Subscribe(*this, &qvMotorcycleRider::onReceiveDamage);
    }
    ragdoll = Ref<Ragdoll>(GetComponent<Ragdoll>());
    headTrack = Ref<HeadTrack>(GetComponent<HeadTrack>());
    FindInventoryCamera();
    SetRiderState(MotorcycleRidingState::None);
    SetIsAvailable(true);
}

void qvMotorcycleRider::FindInventoryCamera() {
    const Inventory* inventory = GetComponentInChildren<Inventory>(true);
    if (inventory == nullptr) {
        return;
    }
    const Transform* parent = inventory->GetTransform().GetParent();
    // The search starts one level above the inventory, so a camera that is its sibling is found
    // too; the true argument takes in inactive ones.
    const GameObject& root = parent != nullptr ? parent->GetGameObject() : inventory->GetGameObject();
    Camera* camera = root.GetComponentInChildren<Camera>(true);
    if (camera == nullptr) {
        return;
    }
    inventoryCamera = Ref<Camera>(camera);
    camera->cullingMask |= 1 << kInventoryCameraLayer;
}

// The field is written before the animator is looked up, so the state moves on even when there is
// no animator to tell.
void qvMotorcycleRider::SetRiderState(MotorcycleRidingState value) {
    if (value == riderState) {
        return;
    }
    riderState = value;
    if (Animator* animator = GetControllerAnimator()) {
        animator->SetInteger(riderStateHash, static_cast<int>(value));
    }
}

// More than a question: it compares the last known answer with the current one and raises
// OnStartAnimation once, on the change from not playing to playing. Outside GetOn and GetOff the
// memory is cleared, so the next animation counts as new.
bool qvMotorcycleRider::IsPlayingAnimation() {
    if (riderState != MotorcycleRidingState::GetOn && riderState != MotorcycleRidingState::GetOff) {
        _isPlayingAnimation = false;
        return false;
    }
    const bool playing = InActionAnimation();
    if (_isPlayingAnimation && !playing) {
        _isPlayingAnimation = false;
    }
    if (!_isPlayingAnimation && playing) {
        _isPlayingAnimation = true;
        OnStartAnimation.Invoke();
    }
    return _isPlayingAnimation;
}

void qvMotorcycleRider::SetIsPlayingAnimation(bool value) {
    _isPlayingAnimation = value;
}

void qvMotorcycleRider::InputHandle() {
    if (!lockInput) {
        MoveInput();
    }
}

void qvMotorcycleRider::UpdateAnimator(float stepSeconds) {
    Animator* animator = GetControllerAnimator();
    if (animator == nullptr || !animator->IsEnabled() || !vcInput.IsValid()) {
        return;
    }
    // Moves a share of the remaining gap each step: a factor of 5 at 0.02 s closes 10% of it. The
    // clamp keeps a long step from overshooting the input.
    inputSmooth = Vector3::Lerp(inputSmooth, input, Mathf::Clamp01(moveInputSmoothDamp * stepSeconds));
    // The smoothing gets ever closer to 0 without settling on it, so small remainders are cut:
    // 0.009 becomes 0, while 0.02 stays.
    if (inputSmooth.x > -kInputSnap && inputSmooth.x < kInputSnap) {
        inputSmooth.x = 0.0f;
    }
    if (inputSmooth.z > -kInputSnap && inputSmooth.z < kInputSnap) {
        inputSmooth.z = 0.0f;
    }
    animator->SetFloat(vAnimatorParameters::InputVertical, inputSmooth.z);
    animator->SetFloat(vAnimatorParameters::InputHorizontal, inputSmooth.x);
}

void qvMotorcycleRider::LateUpdate() {
    if (!IsPlayingAnimation()) {
        return;
    }
    const Animator* animator = GetControllerAnimator();
    const EntryPoint* point = GetEntryPoint();
    if (animator == nullptr || point == nullptr) {
        return;
    }
    const float normalizedTime = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EvaluateToTargetPosition(normalizedTime);
    EvaluateToTargetRotation(normalizedTime);
    // normalizedTime is 1 after one full play, so an endExitTimeAnimation of 0.8 finishes the
    // action once 80% of the clip has played.
    if (normalizedTime >= point->endExitTimeAnimation) {
        FinishEnterExitAction();
    }
}

// Each other movement tested here blocks getting on unless its allowFrom flag is set. Swimming has
// no flag and blocks in any case.
bool qvMotorcycleRider::EnterEntryCondition() const {
    Debug::Log("EnterEntryCondition Input Point");
    if (!IsAvailable()) {
        return false;
    }
    const qvThirdPersonController* controller = GetController();
    if (controller == nullptr) {
        return false;
    }
    if (controller->IsVehicleRiderOnAction() && !allowFromVehicleRider) {
        return false;
    }
    if (controller->IsGrapplingHookOnAction() && !allowFromGrapplingHook) {
        return false;
    }
    if ((controller->IsGrapplingRopeOnAction() || controller->IsGrapplingRopeOnMoveAction()) &&
        !allowFromGrapplingRope) {
        return false;
    }
    if (controller->IsSoftFlyingOnAction() && !allowFromSoftFlying) {
        return false;
    }
    if (controller->IsSwimOnAction()) {
        return false;
    }
    if (controller->IsWallRunOnAction() && !allowFromWallRun) {
        return false;
    }
    return !controller->IsVFreeClimbOnAction() || allowFromFreeClimb;
}

// Ends the movements that EnterEntryCondition has let through, so it follows that check and comes
// before EnterEntry takes hold of the hero. With a flag off, its movement is not touched, since
// the check would already have refused.
void qvMotorcycleRider::CheckChainedAction() {
    qvVehicleRider* carRider = GetComponent<qvVehicleRider>();
    if (allowFromVehicleRider && carRider != nullptr && carRider->IsAvailable() && carRider->isOnAction) {
        carRider->Interrupt();
    }
    if (allowFromGrapplingHook) {
        ChainedAction::InterruptGrapplingHook(*this);
    }
    if (allowFromGrapplingRope) {
        ChainedAction::InterruptGrapplingRope(*this);
    }
    if (allowFromSoftFlying) {
        ChainedAction::EndSoftFlying(*this);
    }
    if (allowFromWallRun) {
        ChainedAction::EndWallRun(*this);
    }
    const qvThirdPersonController* controller = GetController();
    if (allowFromFreeClimb && controller != nullptr && controller->IsVFreeClimbOnAction()) {
        controller->vqixFreeClimb.Resolve()->Interrupt();
    }
}

void qvMotorcycleRider::EnterInput() {
    // Leans on the order of the enum: GetOn and the values after it refuse the input, those before
    // it accept. A new state has to be placed with that in mind.
    if (static_cast<int>(riderState) >= static_cast<int>(MotorcycleRidingState::GetOn)) {
        return;
    }
    const qvThirdPersonController* controller = GetController();
    if (controller != nullptr && controller->IsVehicleRiderAvailable()) {
        const qvVehicleRider::RiderState carState = controller->qixVehicleRider.Resolve()->VehicleRiderState();
        if (carState == qvVehicleRider::RiderState::Enter || carState == qvVehicleRider::RiderState::Exit) {
            return;
        }
    }
    if (!enterInput.useInput || !enterInput.GetButtonDown()) {
        return;
    }
    Debug::Log("Different Enter Input Point");
    const std::optional<int> found = FindEntryPoint();
    if (!found || !EnterEntryCondition()) {
        return;
    }
    Debug::Log("Enter Input Point");
    CheckChainedAction();
    EnterEntry(*found);
}

void qvMotorcycleRider::ExitInput() {
    if (riderState != MotorcycleRidingState::Riding) {
        exitMessageLogged_ = false;
        return;
    }
    // The design logs this every riding frame as a warning; once per ride at the plain level says the same
    // without flooding the log or counting as a fault.
    if (!exitMessageLogged_) {
        Debug::Log("Exit Game MotorBike");
        exitMessageLogged_ = true;
    }
    // CheckExitPoint is last, so its sphere cast is made only on the frame of a press. If the
    // landing place is blocked, the press has no effect and the rider stays on.
    if (!exitInput.useInput || !exitInput.GetButtonDown() || !CheckExitPoint()) {
        return;
    }
    if (EntryPoint* point = GetEntryPoint()) {
        point->entryState = EntryPoint::EntryState::GetOff;
    }
    ExitEntry(false);
}

// Takes the vehicle the hub names, refuses it if it cannot be mounted, and returns the index of
// the nearest free entry point. On success it also leaves entryPointIndex, the point's state and
// the distance values set for the steps that follow.
std::optional<int> qvMotorcycleRider::FindEntryPoint() {
    Debug::Log("OverlapSphereNonAlloc Enter Input Point");
    GameObject* vehicle = HubLink::ReadObjectField(kHubMotorcycleField).Resolve();
    if (vehicle == nullptr) {
        return std::nullopt;
    }
    vehicleColliders[0] = Ref<Collider>(vehicle->GetComponent<Collider>());
    qvMotorcycleBase* motorcycle = vehicle->GetComponent<qvMotorcycleBase>();
    if (motorcycle != nullptr) {
        Debug::Log("vehicleColliders Enter Input Point");
        if (!motorcycle->IsAvailableGetOn(this)) {
            return std::nullopt;
        }
    }
    qvVehicleGetOnOff* getOnOff = vehicle->GetComponent<qvVehicleGetOnOff>();
    vehicleGetOnOff = Ref<qvVehicleGetOnOff>(getOnOff);
    if (getOnOff == nullptr || getOnOff->entryPoints.empty()) {
        return std::nullopt;
    }
    Debug::Log("vehicleGetOnOff Enter Input Point");

    const Vector3 heroPosition = GetTransform().GetPosition();
    std::optional<int> best;
    // Distances are compared squared, which gives the same order without roots: points 2 and 3
    // away count as 4 and 9. On a tie the earlier entry wins, because the test is strict.
    float bestDistance = kNoEntryPointDistance;
    for (std::size_t i = 0; i < getOnOff->entryPoints.size(); ++i) {
        Debug::Log("entryPoints Enter Input Point");
        const EntryPoint& candidate = getOnOff->entryPoints[i];
        const Transform* point = candidate.point.Resolve();
        if (candidate.hasTaken || point == nullptr) {
            continue;
        }
        const float distance = (point->GetPosition() - heroPosition).sqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
            Debug::Log("nearestEntryPointDistance Enter Input Point");
        }
    }
    if (!best) {
        return std::nullopt;
    }
    Debug::Log("nearestEntryPoint Enter Input Point");
    // Checked before the chosen entry is written to, so an overturned or dead motorcycle leaves
    // its entry points unchanged.
    if (motorcycle == nullptr || motorcycle->isOverturned || motorcycle->IsDead()) {
        return std::nullopt;
    }

    entryPointIndex = *best;
    EntryPoint& chosen = getOnOff->entryPoints[static_cast<std::size_t>(*best)];
    chosen.entryState = EntryPoint::EntryState::GetOn;
    chosen.isNearGetOn = bestDistance <= maxEnterDistance.min;
    // The squared distance is used as it is here, not its root.
    enterDistanceProportion =
        bestDistance == 0.0f ? 0.0f : Mathf::Clamp01((maxEnterDistance.max - bestDistance) / (0.0f - bestDistance));
    return best;
}

// Starts getting on; the hero stays in GetOn until LateUpdate has seen the animation through. With
// a bad index or no vehicle, nothing changes and a warning is logged.
void qvMotorcycleRider::EnterEntry(int entryIndex) {
    Debug::Log("EnterEntry Point");
    qvVehicleGetOnOff* getOnOff = vehicleGetOnOff.Resolve();
    if (getOnOff == nullptr || entryIndex < 0 || static_cast<std::size_t>(entryIndex) >= getOnOff->entryPoints.size()) {
        Debug::LogWarning("qvMotorcycleRider.EnterEntry: '{}' has no entry point {} to get on at",
                          GetGameObject().GetName(), entryIndex);
        return;
    }
    entryPointIndex = entryIndex;
    const EntryPoint& point = getOnOff->entryPoints[static_cast<std::size_t>(entryIndex)];
    // The world pose is kept so the hero does not jump; EnterActionState later zeroes the local
    // pose to sit exactly on the seat.
    GetTransform().SetParent(point.seat.Resolve(), true);

    // GetMotorcycle goes through vcInput, so this has to be set before the lines below.
    vcInput = Ref<qvMotorcycleInput>(getOnOff->GetComponent<qvMotorcycleInput>());
    if (qvMotorcycle* motorcycle = GetMotorcycle()) {
        motorcycle->GetOn();
    }
    if (qvThirdPersonController* controller = GetController()) {
        controller->isCrouching = false;
        controller->isJumping = false;
        controller->isSprinting = false;
        controller->isStrafing = false;
    }
    LockController();
    SetRiderState(MotorcycleRidingState::GetOn);
    Debug::Log("MotorcycleRidingState Point");
}

// Starts getting off. With no ride to leave, or an exit already under way, it ends at the first
// test, so the motorcycle's GetOff is not called twice for one exit. With byRagdoll the state goes
// straight to None, since no animation is waited for.
void qvMotorcycleRider::ExitEntry(bool byRagdoll) {
    if (riderState == MotorcycleRidingState::None || riderState == MotorcycleRidingState::GetOff) {
        return;
    }
    if (qvMotorcycle* motorcycle = GetMotorcycle()) {
        motorcycle->GetOff();
    }
    Transform& transform = GetTransform();
    transform.SetParent(nullptr, true);
    // Leaves the hero upright whatever the lean or slope: a forward of (0, -0.6, 0.8) flattens to
    // (0, 0, 0.8) and is normalized to (0, 0, 1). A forward pointing straight up or down has no
    // flat part, and the rotation is then kept.
    const Vector3 flatForward = Vector3::ProjectOnPlane(transform.GetForward(), Vector3::up);
    if (flatForward.sqrMagnitude() > 0.0f) {
        transform.SetRotation(Quaternion::LookRotation(flatForward.normalized(), Vector3::up));
    }
    if (const EntryPoint* point = GetEntryPoint()) {
        if (const Transform* landing = point->point.Resolve()) {
            exitWorldPoint = landing->GetPosition();
        }
    }
    LockController();
    SetRiderState(byRagdoll ? MotorcycleRidingState::None : MotorcycleRidingState::GetOff);
}

void qvMotorcycleRider::EvaluateToTargetPosition(float /*normalizedTime*/) {}

void qvMotorcycleRider::EvaluateToTargetRotation(float /*normalizedTime*/) {}

// The state is changed ahead of the events, so their handlers see the new one. A finished get-on
// leaves Riding behind, which the second test does not match, so one call normally carries out one
// of the two halves.
void qvMotorcycleRider::FinishEnterExitAction() {
    if (riderState == MotorcycleRidingState::GetOn) {
        SetRiderState(MotorcycleRidingState::Riding);
        if (EntryPoint* point = GetEntryPoint()) {
            point->entryState = EntryPoint::EntryState::Occupied;
        }
        OnFinishAnimation.Invoke();
        OnFinishGetOn.Invoke();
        // Comes after the events, so handlers of OnFinishGetOn run before isOnAction and hasTaken
        // are set.
        EnterActionState();
    }
    if (riderState == MotorcycleRidingState::GetOff) {
        SetRiderState(MotorcycleRidingState::None);
        if (EntryPoint* point = GetEntryPoint()) {
            point->entryState = EntryPoint::EntryState::None;
        }
        if (qvThirdPersonInput* thirdPersonInput = tpInput.Resolve()) {
            thirdPersonInput->ResetCameraState();
        }
        OnFinishAnimation.Invoke();
        OnFinishGetOff.Invoke();
        // Last, because it clears vcInput and entryPointIndex, and the lines above still look up
        // the entry point.
        ExitActionState(false);
    }
}

// Sweeps a sphere as wide as the hero from the landing point up along the standing height and
// refuses the exit when it meets something in exitObstacleLayerMask; triggers do not count. With
// no landing point or controller the answer is no, so the rider stays on.
bool qvMotorcycleRider::CheckExitPoint() const {
    const EntryPoint* point = GetEntryPoint();
    const Transform* landing = point != nullptr ? point->point.Resolve() : nullptr;
    const qvThirdPersonController* controller = GetController();
    if (landing == nullptr || controller == nullptr) {
        return false;
    }
    const CapsuleCollider* capsule = controller->_capsuleCollider.Resolve();
    const float radius = capsule != nullptr ? capsule->GetRadius() : controller->colliderRadiusDefault;
    return !Physics::SphereCast(landing->GetPosition(), radius, Vector3::up, controller->colliderHeightDefault,
                                exitObstacleLayerMask.value, QueryTriggerInteraction::Ignore)
                .has_value();
}

// Picks the size from isOnAction, so callers have to change that flag first, as EnterActionState
// and ExitActionState do.
void qvMotorcycleRider::SetRiderCapsuleCollider() {
    const qvThirdPersonController* controller = GetController();
    CapsuleCollider* capsule = controller != nullptr ? controller->_capsuleCollider.Resolve() : nullptr;
    if (capsule == nullptr) {
        return;
    }
    capsule->SetCenter(isOnAction ? riderCenter : controller->colliderCenterDefault);
    capsule->SetHeight(isOnAction ? riderHeight : controller->colliderHeightDefault);
}

void qvMotorcycleRider::onReceiveDamage(DamageRecord damage) {
    if (riderState == MotorcycleRidingState::Riding && damage.activeRagdoll) {
        ExitByForce(true);
    }
}

// Both halves run in the same call, so for a seated rider the state ends at None with no wait for
// the get-off animation. ExitEntry goes first because it reaches the motorcycle through vcInput,
// which ExitActionState clears after a plain exit.
void qvMotorcycleRider::ExitByForce(bool ragdolled) {
    ExitEntry(ragdolled);
    ExitActionState(ragdolled);
}

void qvMotorcycleRider::EnterActionState() {
    isOnAction = true;
    SetRiderState(MotorcycleRidingState::Riding);
    if (EntryPoint* point = GetEntryPoint()) {
        point->hasTaken = true;
    }
    Transform& transform = GetTransform();
    // EnterEntry made the hero a child of the seat, so a zero local pose places it exactly there,
    // whatever offset was left.
    transform.SetLocalPosition(Vector3::zero);
    transform.SetLocalRotation(Quaternion::identity);
    if (qvThirdPersonInput* thirdPersonInput = tpInput.Resolve()) {
        thirdPersonInput->SetLockAllInput(false);
        // The add-on's lock refuses changes while this rider is on action, which is what keeps the basic input
        // locked for the ride; the package's own lock is the one that takes it.
        thirdPersonInput->vThirdPersonInput::SetLockBasicInput(true);
    }
    SetRiderCapsuleCollider();
    SaveAndClearHeadTrackWeights();
    if (const qvMotorcycle* motorcycle = GetMotorcycle()) {
        if (Camera* camera = inventoryCamera.Resolve()) {
            // Saved for ExitActionState to put back; reading it after SetInventoryCameraHeight
            // would store the riding height instead.
            oldInventoryCameraY = camera->GetTransform().GetLocalPosition().y;
        }
        SetInventoryCameraHeight(motorcycle->inventoryCameraPosition);
    }
    const EntryPoint* point = GetEntryPoint();
    qvThirdPersonInput* thirdPersonInput = tpInput.Resolve();
    if (point != nullptr && !point->cameraState.empty() && thirdPersonInput != nullptr) {
        thirdPersonInput->ChangeCameraState(point->cameraState, true);
    }
}

void qvMotorcycleRider::ExitActionState(bool byRagdoll) {
    // Lets the undoing run once per ride. This matters for the head-track weights and the camera
    // height: with no ride before it, the values put back would not have been saved first.
    if (!isOnAction) {
        return;
    }
    // Cleared before the calls below: SetRiderCapsuleCollider chooses the standing size by it, and
    // the add-on's input lock refuses changes while it is set.
    isOnAction = false;
    SetRiderState(MotorcycleRidingState::None);
    if (EntryPoint* point = GetEntryPoint()) {
        point->hasTaken = false;
    }
    UnlockController();
    if (qvThirdPersonController* controller = GetController()) {
        Rigidbody* body = controller->_rigidbody.Resolve();
        const qvMotorcycle* motorcycle = GetMotorcycle();
        const Rigidbody* bikeBody = motorcycle != nullptr ? motorcycle->rb.Resolve() : nullptr;
        if (body != nullptr) {
            // UnlockController has just made the body non-kinematic, which it must be for a
            // velocity to take effect. The hero carries on at the motorcycle's speed if
            // applyVehicleSpeedOnExit is set, and otherwise starts from rest.
            body->SetVelocity(applyVehicleSpeedOnExit && bikeBody != nullptr ? bikeBody->GetVelocity() : Vector3::zero);
        }
    }
    SetRiderCapsuleCollider();
    RestoreHeadTrackWeights();
    SetInventoryCameraHeight(oldInventoryCameraY);
    if (qvThirdPersonInput* thirdPersonInput = tpInput.Resolve()) {
        thirdPersonInput->ResetCameraState();
    }
    if (!byRagdoll) {
        vcInput = {};
        entryPointIndex = -1;
        return;
    }
    if (Ragdoll* limp = ragdoll.Resolve()) {
        limp->ActivateRagdoll();
    }
}

// Hands the hero's movement over to the seat. With gravity off and the body kinematic, physics
// does not pull the hero away from its parent, and isGrounded is forced on with its check disabled
// so that no fall is detected on the way.
void qvMotorcycleRider::LockController() {
    if (qvThirdPersonInput* thirdPersonInput = tpInput.Resolve()) {
        thirdPersonInput->SetLockAllInput(true);
        thirdPersonInput->lockMoveInput = true;
    }
    qvThirdPersonController* controller = GetController();
    if (controller == nullptr) {
        return;
    }
    controller->lockMovement = true;
    controller->lockRotation = true;
    controller->isGrounded = true;
    controller->disableCheckGround = true;
    controller->disableAnimations = true;
    controller->ResetInputAnimatorParameters();
    controller->lockSetMoveSpeed = true;
    controller->verticalVelocity = 0.0f;
    if (Rigidbody* body = controller->_rigidbody.Resolve()) {
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
    }
}

// The counterpart of LockController: the locks set there are released here, together with the
// basic input lock from EnterActionState. isGrounded starts out true, and the ground check is
// enabled again to take over from there.
void qvMotorcycleRider::UnlockController() {
    if (qvThirdPersonInput* thirdPersonInput = tpInput.Resolve()) {
        thirdPersonInput->SetLockAllInput(false);
        thirdPersonInput->lockMoveInput = false;
        thirdPersonInput->SetLockBasicInput(false);
    }
    qvThirdPersonController* controller = GetController();
    if (controller == nullptr) {
        return;
    }
    controller->lockMovement = false;
    controller->lockRotation = false;
    controller->isGrounded = true;
    controller->disableCheckGround = false;
    controller->disableAnimations = false;
    controller->ResetInputAnimatorParameters();
    controller->lockSetMoveSpeed = false;
    controller->verticalVelocity = 0.0f;
    if (Rigidbody* body = controller->_rigidbody.Resolve()) {
        body->SetUseGravity(true);
        body->SetIsKinematic(false);
    }
}

// With the weights at 0, head tracking does not turn the seated body. Call it once per ride: a
// second call before RestoreHeadTrackWeights would save the zeros.
void qvMotorcycleRider::SaveAndClearHeadTrackWeights() {
    HeadTrack* track = headTrack.Resolve();
    if (track == nullptr) {
        return;
    }
    oldHeadTrackStrafeBodyWeight = track->strafeBodyWeight;
    oldHeadTrackAimingBodyWeight = track->aimingBodyWeight;
    oldHeadTrackFreeBodyWeight = track->freeBodyWeight;
    track->strafeBodyWeight = 0.0f;
    track->aimingBodyWeight = 0.0f;
    track->freeBodyWeight = 0.0f;
}

void qvMotorcycleRider::RestoreHeadTrackWeights() {
    HeadTrack* track = headTrack.Resolve();
    if (track == nullptr) {
        return;
    }
    track->strafeBodyWeight = oldHeadTrackStrafeBodyWeight;
    track->aimingBodyWeight = oldHeadTrackAimingBodyWeight;
    track->freeBodyWeight = oldHeadTrackFreeBodyWeight;
}

void qvMotorcycleRider::SetInventoryCameraHeight(float height) {
    Camera* camera = inventoryCamera.Resolve();
    if (camera == nullptr) {
        return;
    }
    Transform& transform = camera->GetTransform();
    Vector3 local = transform.GetLocalPosition();
    local.y = height;
    transform.SetLocalPosition(local);
}

// Returns a pointer into the vehicle's own list, so writes through it reach the vehicle. It is
// null with no vehicle, with the index at -1 or with one past the end. Look it up again rather
// than keep it, since the list may change.
EntryPoint* qvMotorcycleRider::GetEntryPoint() const {
    qvVehicleGetOnOff* getOnOff = vehicleGetOnOff.Resolve();
    if (getOnOff == nullptr || entryPointIndex < 0 ||
        static_cast<std::size_t>(entryPointIndex) >= getOnOff->entryPoints.size()) {
        return nullptr;
    }
    return &getOnOff->entryPoints[static_cast<std::size_t>(entryPointIndex)];
}

qvMotorcycle* qvMotorcycleRider::GetMotorcycle() const {
    const qvMotorcycleInput* motorcycleInput = vcInput.Resolve();
    return motorcycleInput != nullptr ? motorcycleInput->vc.Resolve() : nullptr;
}

// Before StartUpRoutine has found the input component, the controller is taken from the hero's own
// object instead.
qvThirdPersonController* qvMotorcycleRider::GetController() const {
    const qvThirdPersonInput* thirdPersonInput = tpInput.Resolve();
    return thirdPersonInput != nullptr ? thirdPersonInput->cc.Resolve() : GetComponent<qvThirdPersonController>();
}

Animator* qvMotorcycleRider::GetControllerAnimator() const {
    const qvThirdPersonController* controller = GetController();
    return controller != nullptr ? controller->animator.Resolve() : nullptr;
}

// The strings match the member spellings, verticallInput included. Ride state such as riderState
// and entryPointIndex is not entered.
void qvMotorcycleRider::Describe(TypeTable<qvMotorcycleRider>& table) {
    table.Base<qvBehaviour>();
    table.Field("horizontalInput", &qvMotorcycleRider::horizontalInput);
    table.Field("verticallInput", &qvMotorcycleRider::verticallInput);
    table.Field("moveInputSmoothDamp", &qvMotorcycleRider::moveInputSmoothDamp);
    table.Field("LeftControlInput", &qvMotorcycleRider::LeftControlInput);
    table.Field("enterInput", &qvMotorcycleRider::enterInput);
    table.Field("exitInput", &qvMotorcycleRider::exitInput);
    table.Field("applyVehicleSpeedOnExit", &qvMotorcycleRider::applyVehicleSpeedOnExit);
    table.Field("maxEnterDistance", &qvMotorcycleRider::maxEnterDistance);
    table.Field("towardVehicleRotationThreshold", &qvMotorcycleRider::towardVehicleRotationThreshold);
    table.Field("exitObstacleLayerMask", &qvMotorcycleRider::exitObstacleLayerMask);
    table.Field("riderCenter", &qvMotorcycleRider::riderCenter);
    table.Field("riderHeight", &qvMotorcycleRider::riderHeight);
    table.Field("riderAudioSource", &qvMotorcycleRider::riderAudioSource);
    table.Field("callingVehicleClipList", &qvMotorcycleRider::callingVehicleClipList);
    table.Field("chainedAction", &qvMotorcycleRider::chainedAction);
    table.Field("allowFromVehicleRider", &qvMotorcycleRider::allowFromVehicleRider);
    table.Field("allowFromGrapplingRope", &qvMotorcycleRider::allowFromGrapplingRope);
    table.Field("allowFromGrapplingHook", &qvMotorcycleRider::allowFromGrapplingHook);
    table.Field("allowFromSoftFlying", &qvMotorcycleRider::allowFromSoftFlying);
    table.Field("allowFromWallRun", &qvMotorcycleRider::allowFromWallRun);
    table.Field("allowFromFreeClimb", &qvMotorcycleRider::allowFromFreeClimb);
    table.Field("debugMode", &qvMotorcycleRider::debugMode);
    table.Operation("InputHandle", &qvMotorcycleRider::InputHandle);
    table.Operation("CheckChainedAction", &qvMotorcycleRider::CheckChainedAction);
    table.Operation("EnterInput", &qvMotorcycleRider::EnterInput);
    table.Operation("ExitInput", &qvMotorcycleRider::ExitInput);
    table.Operation("ExitEntry", &qvMotorcycleRider::ExitEntry);
    table.Operation("FinishEnterExitAction", &qvMotorcycleRider::FinishEnterExitAction);
    table.Operation("SetRiderCapsuleCollider", &qvMotorcycleRider::SetRiderCapsuleCollider);
    table.Operation("ExitByForce", &qvMotorcycleRider::ExitByForce);
    table.Operation("EnterActionState", &qvMotorcycleRider::EnterActionState);
    table.Operation("ExitActionState", &qvMotorcycleRider::ExitActionState);
}
