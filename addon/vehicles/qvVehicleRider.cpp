/*
 * Takes a character from standing near a vehicle into one of its seats and back out, as a state
 * machine running None, Enter, Riding, Exit and None again. Boarding claims a seat on the vehicle,
 * locks the character's controls and glides it into place in a routine; EnterActionState then
 * starts the ride. A normal exit glides out in a second routine, while ragdoll exits and
 * interruptions skip that glide, and they meet in ExitEntry. vehicleAssistant and seatIndex
 * together name the held seat, so they have to stay set until ReleaseSeat has told the vehicle.
 */
#include "addon/vehicles/qvVehicleRider.h"

#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "addon/vehicles/qvVehicleAssistant.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/HeadTrack.h"
#include "packages/thirdperson/Ragdoll.h"

#include <limits>

using namespace engine;

namespace {

// The weights are written in both cases, so a missing target returns the limb to its animation
// instead of leaving it pulled to an earlier goal.
void SetGoal(Animator& animator, AvatarIKGoal goal, const Ref<Transform>& target) {
    const Transform* resolved = target.Resolve();
    const float weight = resolved != nullptr ? 1.0f : 0.0f;
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKRotationWeight(goal, weight);
    if (resolved != nullptr) {
        animator.SetIKPosition(goal, resolved->GetPosition());
        animator.SetIKRotation(goal, resolved->GetRotation());
    }
}

}  // namespace

void qvVehicleRider::Start() {
    StartRoutine(StartUpRoutine());
}

// Availability is granted last, after the component lookups, and a character without an input
// component ends here without it.
Routine qvVehicleRider::StartUpRoutine() {
    co_await WaitEndOfFrame();
    tpInput = Ref<qvThirdPersonInput>(GetComponent<qvThirdPersonInput>());
    if (!tpInput.IsValid()) {
        co_return;
    }
    headTrack = Ref<HeadTrack>(GetComponent<HeadTrack>());
    ragdoll = Ref<Ragdoll>(GetComponent<Ragdoll>());
    isAvailable = true;
}

void qvVehicleRider::Update() {
    if (!IsAvailable()) {
        return;
    }
    EnterInput();
    ExitInput();
}

void qvVehicleRider::EnterInput() {
    if (riderState_ != RiderState::None || lockInput || !enterInput.useInput || !enterInput.GetButtonDown()) {
        return;
    }
    const Ref<qvVehicleAssistant> vehicle = FindVehicle();
    if (!vehicle.IsValid()) {
        return;
    }
    EnterVehicle(vehicle);
}

void qvVehicleRider::ExitInput() {
    // Boarding takes enterDuration, so the press that started it can never also be the one that ends the ride.
    if (riderState_ != RiderState::Riding || lockInput || !exitInput.useInput || !exitInput.GetButtonDown()) {
        return;
    }
    ExitVehicle();
}

// Searches by collider but ranks by the vehicle's root position, so a long vehicle can be found
// although its root lies beyond enterDistance. Distances stay squared, since only their order
// matters: roots 2 m and 3 m away compare as 4 and 9. A vehicle with several colliders in range
// simply comes up again with the same distance.
Ref<qvVehicleAssistant> qvVehicleRider::FindVehicle() const {
    const Vector3 position = GetTransform().GetPosition();
    Ref<qvVehicleAssistant> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Collider>& found : Physics::OverlapSphere(position, enterDistance, Physics::DefaultRaycastLayers,
                                                             QueryTriggerInteraction::Ignore)) {
        const Collider* collider = found.Resolve();
        qvVehicleAssistant* vehicle =
            collider != nullptr ? collider->GetComponentInParent<qvVehicleAssistant>() : nullptr;
        if (vehicle == nullptr || !vehicle->IsAvailable() || vehicle->IsDead() || !vehicle->HasEmptySeat()) {
            continue;
        }
        const float distance = (vehicle->GetTransform().GetPosition() - position).sqrMagnitude();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = Ref<qvVehicleAssistant>(vehicle);
        }
    }
    return nearest;
}

// A missing controller counts as busy, which keeps EnterVehicle from seating a character that
// could not be locked.
bool qvVehicleRider::IsBusyElsewhere() const {
    const qvThirdPersonController* controller = GetController();
    return controller == nullptr || controller->IsRiderOnAction() || controller->IsSwimOnAction() ||
           controller->IsRagdolled() || controller->IsDead();
}

// Tries the entries in list order and boards through the first that accepts the rider. When it
// returns false, this rider's state, vehicle and seat index are unchanged.
bool qvVehicleRider::EnterVehicle(Ref<qvVehicleAssistant> vehicle) {
    qvVehicleAssistant* assistant = vehicle.Resolve();
    if (!IsAvailable() || riderState_ != RiderState::None || assistant == nullptr || IsBusyElsewhere()) {
        return false;
    }
    for (std::size_t e = 0; e < assistant->entryList.size(); ++e) {
        // Finding an empty seat is only a first check; the vehicle's EnterEntry makes the claim
        // and may still refuse, in which case the next entry is tried.
        const std::optional<int> seat = VehicleEntryExtension::TryGetEmptyEntrySeat(assistant->entryList[e]);
        if (!seat || !assistant->EnterEntry(static_cast<int>(e), Ref<qvVehicleRider>(this))) {
            continue;
        }
        // Has to be set before this class's own EnterEntry, which finds the seat through it.
        vehicleAssistant = vehicle;
        // The seat the vehicle recorded for this rider takes precedence; the one found empty above
        // is just the fallback.
        const std::optional<VehicleSeatIndex> taken =
            VehicleEntryExtension::GetRiderEntrySeat(assistant->entryList, this);
        seatIndex = taken.value_or(VehicleSeatIndex{static_cast<int>(e), *seat});
        EnterEntry();
        return true;
    }
    Debug::Log("qvVehicleRider: '{}' has no free seat for '{}'", assistant->GetGameObject().GetName(),
               GetGameObject().GetName());
    return false;
}

void qvVehicleRider::EnterEntry() {
    riderState_ = RiderState::Enter;
    LockController();
    const VehicleEntrySeat* seat = GetSeat();
    // The world pose is kept while parenting, so the rider does not jump and its local pose
    // becomes the offset from the seat that MoveIntoSeatRoutine closes.
    GetTransform().SetParent(seat != nullptr ? seat->seat.Resolve() : nullptr, true);
    moveRoutine_ = StartRoutine(MoveIntoSeatRoutine());
}

// Works in the seat's local space, so the glide follows a moving vehicle. With an enterDuration of
// 0.5 s, 0.25 s elapsed gives t = 0.5, half the original offset and turn.
Routine qvVehicleRider::MoveIntoSeatRoutine() {
    const Vector3 startPosition = GetTransform().GetLocalPosition();
    const Quaternion startRotation = GetTransform().GetLocalRotation();
    float elapsed = 0.0f;
    while (elapsed < enterDuration) {
        co_await WaitNextFrame();
        elapsed += Time::deltaTime();
        const float t = enterDuration > 0.0f ? Mathf::Clamp01(elapsed / enterDuration) : 1.0f;
        GetTransform().SetLocalPosition(Vector3::Lerp(startPosition, Vector3::zero, t));
        GetTransform().SetLocalRotation(Quaternion::Slerp(startRotation, Quaternion::identity, t));
    }
    // Cleared before finishing, because EnterActionState can reach ExitEntry through Interrupt,
    // and that would otherwise stop the very routine it is being called from.
    moveRoutine_ = {};
    EnterActionState();
}

void qvVehicleRider::EnterActionState() {
    qvVehicleAssistant* assistant = vehicleAssistant.Resolve();
    const qvVehicleEntry* entry = GetEntry();
    // The vehicle or its entry can disappear during the glide; the boarding is then undone so that
    // the character gets its controls back.
    if (assistant == nullptr || entry == nullptr) {
        Interrupt();
        return;
    }
    GetTransform().SetLocalPosition(Vector3::zero);
    GetTransform().SetLocalRotation(Quaternion::identity);
    // The seat is marked Occupied before the vehicle's EnterActionState runs, so the vehicle's
    // code meets a rider who is already seated.
    assistant->SetEntry(seatIndex.entry, Ref<qvVehicleRider>(this), VehicleSeatState::Occupied);
    riderState_ = RiderState::Riding;
    isOnAction = true;
    SetCapsuleForRiding(true);
    assistant->EnterActionState(Ref<qvVehicleRider>(this));
    // Only an entry with canDrive switches the vehicle's controller on; a passenger passes false
    // here.
    assistant->SetVehicleController(Ref<qvVehicleRider>(this), entry->canDrive, false);
    Debug::Log("qvVehicleRider: '{}' sits in '{}'", GetGameObject().GetName(), assistant->GetGameObject().GetName());
    OnFinishEnter.Invoke();
}

// Starts a normal exit, from Riding only. If the vehicle refuses, the rider stays seated with its
// state untouched.
bool qvVehicleRider::ExitVehicle() {
    qvVehicleAssistant* assistant = vehicleAssistant.Resolve();
    if (riderState_ != RiderState::Riding || assistant == nullptr) {
        return false;
    }
    if (!assistant->ExitEntry(seatIndex.entry, Ref<qvVehicleRider>(this), 0.0f)) {
        return false;
    }
    riderState_ = RiderState::Exit;
    assistant->SetVehicleController(Ref<qvVehicleRider>(this), false, false);
    // From here the rider moves in world space and no longer follows the vehicle, though it still
    // holds the vehicle and seat index for finding the exit point.
    GetTransform().SetParent(nullptr, true);
    moveRoutine_ = StartRoutine(MoveOutRoutine());
    return true;
}

Routine qvVehicleRider::MoveOutRoutine() {
    const Vector3 startPosition = GetTransform().GetPosition();
    const qvVehicleEntry* entry = GetEntry();
    const Transform* exitPoint = entry != nullptr ? entry->exitCheckPoint.Resolve() : nullptr;
    // The target is copied before the first wait, so the loop never touches the entry or transform
    // pointers, which may not outlive a frame. Without an exit point the rider waits out
    // exitDuration where it is.
    const Vector3 target = exitPoint != nullptr ? exitPoint->GetPosition() : startPosition;
    float elapsed = 0.0f;
    while (elapsed < exitDuration) {
        co_await WaitNextFrame();
        elapsed += Time::deltaTime();
        const float t = exitDuration > 0.0f ? Mathf::Clamp01(elapsed / exitDuration) : 1.0f;
        GetTransform().SetPosition(Vector3::Lerp(startPosition, target, t));
    }
    moveRoutine_ = {};
    ExitEntry(false);
}

// The common end of a normal exit, a ragdoll exit and an interruption, valid from Enter, Riding or
// Exit. On a rider already on foot it does nothing, so a second call is harmless.
void qvVehicleRider::ExitEntry(bool byRagdoll) {
    if (riderState_ == RiderState::None) {
        return;
    }
    // A glide still in progress would go on moving the character after it has been put out.
    if (moveRoutine_.IsRunning()) {
        StopRoutine(moveRoutine_);
    }
    moveRoutine_ = {};
    if (qvVehicleAssistant* assistant = vehicleAssistant.Resolve()) {
        assistant->SetVehicleController(Ref<qvVehicleRider>(this), false, false);
    }
    GetTransform().SetParent(nullptr, true);
    // Must come before ExitActionState, which clears the vehicle and seat index that lead to the
    // exit point.
    PlaceAtExitPoint();
    ExitActionState(byRagdoll);
}

void qvVehicleRider::ExitByRagdoll(DamageRecord /*damage*/, Vector3 direction, float force) {
    ExitEntry(true);
    const Ragdoll* limp = ragdoll.Resolve();
    Rigidbody* hips = limp != nullptr ? limp->GetHips() : nullptr;
    if (hips != nullptr) {
        // The push follows ExitEntry, which has switched the ragdoll on by then. As a velocity
        // change it ignores the mass of the hips: a unit direction with force 5 adds 5 m/s.
        hips->AddForce(direction * force, ForceMode::VelocityChange);
    }
}

void qvVehicleRider::ExitActionState(bool byRagdoll) {
    ReleaseSeat();
    // Remembered before the flag is cleared, so OnFinishExit is raised only for a rider who had
    // sat down, not for a boarding cut short.
    const bool wasRiding = isOnAction;
    isOnAction = false;
    riderState_ = RiderState::None;
    SetCapsuleForRiding(false);
    // Runs before the ragdoll is activated, since it rewrites the body's gravity, kinematic flag
    // and velocity and would otherwise override what the ragdoll sets up.
    UnlockController();
    if (byRagdoll) {
        if (Ragdoll* limp = ragdoll.Resolve()) {
            limp->ActivateRagdoll();
        }
    }
    if (wasRiding) {
        Debug::Log("qvVehicleRider: '{}' is out on foot", GetGameObject().GetName());
        // Raised last, so listeners find the seat released and the rider back in None.
        OnFinishExit.Invoke();
    }
}

// Ends boarding, riding or leaving at once, without the glide out. With nothing in progress it
// only drops a leftover vehicle reference and riding flag.
void qvVehicleRider::Interrupt() {
    if (riderState_ == RiderState::None) {
        isOnAction = false;
        vehicleAssistant = {};
        return;
    }
    if (qvVehicleAssistant* assistant = vehicleAssistant.Resolve()) {
        assistant->Interrupt(Ref<qvVehicleRider>(this));
    }
    ExitEntry(false);
}

// Tells the vehicle first, because the call needs the entry index that is cleared right after. If
// the vehicle no longer exists, the rider's own record is still reset.
void qvVehicleRider::ReleaseSeat() {
    if (qvVehicleAssistant* assistant = vehicleAssistant.Resolve()) {
        assistant->ExitActionState(seatIndex.entry, Ref<qvVehicleRider>(this));
    }
    vehicleAssistant = {};
    seatIndex = {};
}

void qvVehicleRider::PlaceAtExitPoint() {
    const qvVehicleEntry* entry = GetEntry();
    const Transform* exitPoint = entry != nullptr ? entry->exitCheckPoint.Resolve() : nullptr;
    Transform& transform = GetTransform();
    if (exitPoint != nullptr) {
        transform.SetPosition(exitPoint->GetPosition());
    }
    // The seat may have been tilted, so the rider is stood upright facing the same way over the
    // ground: a forward of (0, 0.6, 0.8) flattens to (0, 0, 0.8) and normalises to (0, 0, 1). A
    // forward pointing straight up or down leaves no heading, and the rotation is kept.
    const Vector3 flatForward = Vector3::ProjectOnPlane(transform.GetForward(), Vector3::up);
    if (flatForward.sqrMagnitude() > 0.0f) {
        transform.SetRotation(Quaternion::LookRotation(flatForward.normalized(), Vector3::up));
    }
}

void qvVehicleRider::OnAnimatorIK(int /*layer*/) {
    // isOnAction is set once the rider is seated, so limbs are not drawn to the seat's targets
    // during the glide in.
    if (!IsAvailable() || !isOnAction) {
        return;
    }
    const qvThirdPersonController* controller = GetController();
    Animator* animator = controller != nullptr ? controller->animator.Resolve() : nullptr;
    if (animator == nullptr) {
        return;
    }
    OnIKHands(*animator);
    OnIKFeet(*animator);
}

void qvVehicleRider::OnIKHands(Animator& animator) {
    const VehicleEntrySeat* seat = GetSeat();
    // Without a seat an empty reference is passed, which sets the weights to zero.
    SetGoal(animator, AvatarIKGoal::LeftHand, seat != nullptr ? seat->ikLeftHand : Ref<Transform>());
    SetGoal(animator, AvatarIKGoal::RightHand, seat != nullptr ? seat->ikRightHand : Ref<Transform>());
}

void qvVehicleRider::OnIKFeet(Animator& animator) {
    const VehicleEntrySeat* seat = GetSeat();
    SetGoal(animator, AvatarIKGoal::LeftFoot, seat != nullptr ? seat->ikLeftFoot : Ref<Transform>());
    SetGoal(animator, AvatarIKGoal::RightFoot, seat != nullptr ? seat->ikRightFoot : Ref<Transform>());
}

// Hands the character over to the seat: input is blocked, movement flags are cleared and the body
// turns kinematic, so physics does not pull it away from its parent. UnlockController reverses
// this and must follow on every way out.
void qvVehicleRider::LockController() {
    if (qvThirdPersonInput* input = tpInput.Resolve()) {
        input->SetLockAllInput(true);
        input->lockMoveInput = true;
    }
    qvThirdPersonController* controller = GetController();
    if (controller == nullptr) {
        return;
    }
    controller->isCrouching = false;
    controller->isJumping = false;
    controller->isSprinting = false;
    controller->lockMovement = true;
    controller->lockRotation = true;
    // Held at grounded, with the ground check off so that nothing under the moving seat changes
    // it.
    controller->isGrounded = true;
    controller->disableCheckGround = true;
    controller->ResetInputAnimatorParameters();
    controller->verticalVelocity = 0.0f;
    if (Rigidbody* body = controller->_rigidbody.Resolve()) {
        // Velocity is written while the body is not yet kinematic; UnlockController mirrors this
        // by clearing the flag first.
        body->SetVelocity(Vector3::zero);
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
    }
}

void qvVehicleRider::UnlockController() {
    if (qvThirdPersonInput* input = tpInput.Resolve()) {
        input->SetLockAllInput(false);
        input->lockMoveInput = false;
    }
    qvThirdPersonController* controller = GetController();
    if (controller == nullptr) {
        return;
    }
    controller->lockMovement = false;
    controller->lockRotation = false;
    controller->isGrounded = true;
    controller->disableCheckGround = false;
    controller->ResetInputAnimatorParameters();
    controller->verticalVelocity = 0.0f;
    if (Rigidbody* body = controller->_rigidbody.Resolve()) {
        body->SetUseGravity(true);
        body->SetIsKinematic(false);
        body->SetVelocity(Vector3::zero);
    }
}

void qvVehicleRider::SetCapsuleForRiding(bool riding) {
    const qvThirdPersonController* controller = GetController();
    CapsuleCollider* capsule = controller != nullptr ? controller->_capsuleCollider.Resolve() : nullptr;
    if (capsule == nullptr) {
        return;
    }
    // The riding centre is half the height, which keeps the capsule's bottom at the character's
    // origin: a height of 1.2 puts the centre at 0.6. On foot, the controller's default height and
    // centre return.
    const float height = riding ? ridingCapsuleColliderHeight : controller->colliderHeightDefault;
    capsule->SetHeight(height);
    capsule->SetCenter(riding ? Vector3(0.0f, height * 0.5f, 0.0f) : controller->colliderCenterDefault);
}

// Returns a pointer into the vehicle's own list, or nullptr when the index no longer fits it. Look
// it up again after a wait instead of keeping it, as the vehicle or its lists may have changed.
VehicleEntrySeat* qvVehicleRider::GetSeat() const {
    qvVehicleEntry* entry = GetEntry();
    if (entry == nullptr || seatIndex.seat < 0 || static_cast<std::size_t>(seatIndex.seat) >= entry->seatList.size()) {
        return nullptr;
    }
    return &entry->seatList[static_cast<std::size_t>(seatIndex.seat)];
}

qvVehicleEntry* qvVehicleRider::GetEntry() const {
    qvVehicleAssistant* assistant = vehicleAssistant.Resolve();
    if (assistant == nullptr || seatIndex.entry < 0 ||
        static_cast<std::size_t>(seatIndex.entry) >= assistant->entryList.size()) {
        return nullptr;
    }
    return &assistant->entryList[static_cast<std::size_t>(seatIndex.entry)];
}

// The component lookup covers the time before StartUpRoutine has found the input. Once there is an
// input, its cc decides alone, so an unset cc gives nullptr.
qvThirdPersonController* qvVehicleRider::GetController() const {
    const qvThirdPersonInput* input = tpInput.Resolve();
    return input != nullptr ? input->cc.Resolve() : GetComponent<qvThirdPersonController>();
}

void qvVehicleRider::Describe(TypeTable<qvVehicleRider>& table) {
    table.Base<qvBehaviour>();
    table.Field("enterInput", &qvVehicleRider::enterInput);
    table.Field("exitInput", &qvVehicleRider::exitInput);
    table.Field("enterDistance", &qvVehicleRider::enterDistance);
    table.Field("enterDuration", &qvVehicleRider::enterDuration);
    table.Field("exitDuration", &qvVehicleRider::exitDuration);
    table.Field("ridingCapsuleColliderHeight", &qvVehicleRider::ridingCapsuleColliderHeight);
    table.Field("forceExitDamage", &qvVehicleRider::forceExitDamage);
    table.Field("exitRagdollForce", &qvVehicleRider::exitRagdollForce);
    // The vehicle reference is registered, but the seat index and riding flag that belong with it
    // are not.
    table.Field("vehicleAssistant", &qvVehicleRider::vehicleAssistant);
    table.Operation("ExitVehicle", &qvVehicleRider::ExitVehicle);
    table.Operation("ExitEntry", &qvVehicleRider::ExitEntry);
    table.Operation("Interrupt", &qvVehicleRider::Interrupt);
}
