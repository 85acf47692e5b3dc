/*
 * Adds guns to the melee rider. As boarding starts, EnterEntry saves the shooter manager's two
 * hand IK flags and, as configured, hides the guns and locks their input. While riding, Update
 * refreshes the head turn, keeps melee input locked, picks the IK adjust state and reads the
 * toggle key, and the animator's IK pass chooses between hands on the seat and a hand left to the
 * gun. ExitActionState and Interrupt both go through RestoreShooterState, so anything new that
 * boarding changes has to be undone there.
 */
#include "addon/vehicles/qvVehicleRiderShooter.h"

#include "addon/core/qvDrawHideShooterWeapons.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/vehicles/qvVehicleAssistant.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/HeadTrack.h"
#include "packages/thirdperson/ShooterManager.h"

using namespace engine;

namespace {

// Held means that the reference resolves and the object is active together with its parents; a gun
// that was put away by deactivating it reads as not held.
bool IsHeld(const Ref<GameObject>& weapon) {
    const GameObject* held = weapon.Resolve();
    return held != nullptr && held->IsActiveInHierarchy();
}

// With a target both weights are 1 and the hand goes fully to the target's pose. A null target
// sets both to 0, which gives the hand back to the animation, so a goal position left from an
// earlier pass has no effect.
void SetHandGoal(Animator& animator, AvatarIKGoal goal, const Transform* target) {
    const float weight = target != nullptr ? 1.0f : 0.0f;
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKRotationWeight(goal, weight);
    if (target != nullptr) {
        animator.SetIKPosition(goal, target->GetPosition());
        animator.SetIKRotation(goal, target->GetRotation());
    }
}

}  // namespace

// The parameter name is hashed once here because the value is written on every riding frame. The
// weapon option belongs to a base class, so it cannot stand in the initializer list and is set in
// the body.
qvVehicleRiderShooter::qvVehicleRiderShooter()
    : rotationMagnitudeHash(Animator::StringToHash(kRotationMagnitudeParameter)) {
    hideWeaponsWhenEnter = true;
}

// Waits for the whole chain of base routines, since IsAvailable has its final answer only after
// them. On the early return the three references stay empty, which each use in this class checks
// for.
Routine qvVehicleRiderShooter::StartUpRoutine() {
    co_await WaitForRoutine(StartRoutine(qvVehicleRiderMelee::StartUpRoutine()));
    if (!IsAvailable()) {
        co_return;
    }
    shooterMeleeInput = Ref<qvShooterMeleeInput>(GetComponent<qvShooterMeleeInput>());
    shooterManager = Ref<ShooterManager>(GetComponent<ShooterManager>());
    drawHideShooterWeapons = Ref<qvDrawHideShooterWeapons>(GetComponent<qvDrawHideShooterWeapons>());
}

// Without a controller or animator this gives 0, the same value as a head looking straight ahead.
float qvVehicleRiderShooter::RotationMagnitude() const {
    const qvThirdPersonController* controller = GetController();
    const Animator* animator = controller != nullptr ? controller->animator.Resolve() : nullptr;
    return animator != nullptr ? animator->GetFloat(rotationMagnitudeHash) : 0.0f;
}

void qvVehicleRiderShooter::SetRotationMagnitude(float value) {
    const qvThirdPersonController* controller = GetController();
    if (Animator* animator = controller != nullptr ? controller->animator.Resolve() : nullptr) {
        animator->SetFloat(rotationMagnitudeHash, value);
    }
}

// Uses the hero's own up direction, so the point leans with a tilted seat. Upright at the origin
// with a height of 1.2 it is (0, 1.2, 0).
Vector3 qvVehicleRiderShooter::HeadPoint() const {
    const Transform& transform = GetTransform();
    return transform.GetPosition() + transform.GetUp() * ridingCapsuleColliderHeight;
}

// A filled right slot decides alone, and the left slot is asked only when the right one is empty;
// IsWeaponInLeftHand follows the same order, so the two agree. As an override this also answers
// the weapon check in the melee class's EnterEntry.
bool qvVehicleRiderShooter::HasWeapon() const {
    const ShooterManager* manager = shooterManager.Resolve();
    if (manager == nullptr) {
        return false;
    }
    return manager->rightWeapon.IsValid() ? IsHeld(manager->rightWeapon) : IsHeld(manager->leftWeapon);
}

bool qvVehicleRiderShooter::IsWeaponInLeftHand() const {
    const ShooterManager* manager = shooterManager.Resolve();
    return manager != nullptr && !manager->rightWeapon.IsValid() && IsHeld(manager->leftWeapon);
}

void qvVehicleRiderShooter::Update() {
    const vThirdPersonInput* input = tpInput.Resolve();
    if (!IsAvailable() || input == nullptr || !input->IsEnabled()) {
        return;
    }
    qvVehicleRiderMelee::Update();
    // Read after the base update, so that a ride ending inside it is not treated as still going
    // on.
    if (!isOnAction) {
        return;
    }
    if (VehicleRiderState() == RiderState::Riding) {
        UpdateHeadTrackAngle();
        if (qvMeleeCombatInput* melee = meleeCombatInput.Resolve()) {
            // Set again on each riding frame and not just at boarding, so an unlock made elsewhere
            // during the ride lasts until the next update at most.
            melee->SetLockMeleeInput(true);
        }
        if (qvShooterMeleeInput* shooter = shooterMeleeInput.Resolve()) {
            // With no gun in hand the custom state is dropped, so the riding adjustment does not
            // linger once the gun is put away. An empty state name leaves the current state as it
            // is.
            if (!HasWeapon()) {
                shooter->ResetCustomIKAdjustState();
            } else {
                const std::string& state = shooter->IsAiming() ? ikAdjustRidingAiming : ikAdjustRiding;
                if (!state.empty()) {
                    shooter->SetCustomIKAdjustState(state);
                }
            }
        }
    }
    ToggleWeaponInput();
}

void qvVehicleRiderShooter::UpdateHeadTrackAngle() {
    const HeadTrack* track = headTrack.Resolve();
    if (track == nullptr) {
        return;
    }
    const Vector3 toLook = track->currentLookPosition - HeadPoint();
    // When the look point coincides with the head there is no direction to turn into a rotation,
    // so the last value stays.
    if (toLook.sqrMagnitude() == 0.0f) {
        return;
    }
    const float lookYaw = Mathf::Repeat(Quaternion::LookRotation(toLook, Vector3::up).eulerAngles().y, 360.0f);
    const float riderYaw = Mathf::Repeat(GetTransform().GetEulerAngles().y, 360.0f);
    // Both yaws lie in 0..360, so their plain difference jumps by 360 where the look crosses north (a look at 2
    // degrees from a heading of 358 reads -356); the signed shorter way round is the turn the head makes.
    const float turn = Mathf::DeltaAngle(riderYaw, lookYaw);
    // The limits are applied to the signed turn: with limits of -90 and 90, a rider heading 10 and
    // a look yaw of 160 give a turn of 150, which is stored as 90.
    SetRotationMagnitude(Mathf::Clamp(turn, track->horizontalAngleLimit.x, track->horizontalAngleLimit.y));
}

// Also registered as an operation in Describe, so it checks the riding state itself and does not
// rely on the check in Update.
void qvVehicleRiderShooter::ToggleWeaponInput() {
    if (!toggleWeaponInput.useInput || !toggleWeaponInput.GetButtonDown() || lockInput) {
        return;
    }
    qvVehicleAssistant* assistant = vehicleAssistant.Resolve();
    if (assistant == nullptr || VehicleRiderState() != RiderState::Riding || !assistant->HasVehicleWeapon()) {
        return;
    }
    qvShooterMeleeInput* shooter = shooterMeleeInput.Resolve();
    if (shooter != nullptr) {
        // The shooter input is unlocked first because the draw/hide lock below copies its state;
        // without a shooter input component that lock is simply switched off.
        shooter->SetLockShooterInput(false);
    }
    assistant->SetUseVehicleWeapon(true);
    if (qvDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.Resolve()) {
        drawHide->ForceHide(false);
        drawHide->SetLockDrawHideInput(shooter != nullptr && shooter->IsShooterInputLocked());
    }
}

void qvVehicleRiderShooter::OnAnimatorIK(int /*layer*/) {
    const qvVehicleAssistant* assistant = vehicleAssistant.Resolve();
    const qvVehicleEntry* entry = GetEntry();
    const qvThirdPersonController* controller = GetController();
    Animator* animator = controller != nullptr ? controller->animator.Resolve() : nullptr;
    if (!IsAvailable() || !isOnAction || assistant == nullptr || entry == nullptr || animator == nullptr) {
        return;
    }
    ShooterManager* manager = shooterManager.Resolve();
    const qvDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.Resolve();
    const bool equipping = drawHide != nullptr && drawHide->isEquipping;
    const bool reloading = manager != nullptr && manager->isReloading;
    // While a gun is being drawn or reloaded the hand goals are left untouched, so the seat
    // targets do not pull the hands out of that motion. The feet are placed in either case.
    if (!equipping && !reloading) {
        // Only the car-controller-bound assistant reports steering; a plain assistant never frees the hands.
        if (manager != nullptr) {
            manager->useLeftIK = oldUseLeftIK;
            manager->useRightIK = oldUseRightIK;
        }
        const qvShooterMeleeInput* shooter = shooterMeleeInput.Resolve();
        const bool shootingOrAiming = shooter != nullptr && (shooter->isShooting || shooter->IsAiming());
        if (lockShooterWeaponsOnBoard && shootingOrAiming) {
            OnIKHandsShooting(*animator);
        } else {
            OnIKHands(*animator);
        }
    }
    OnIKFeet(*animator);
}

// Pins only the hand that does not hold the gun: a gun on the right sends the left hand to its
// seat target, and a gun on the left does the reverse. The other hand gets a null target and so
// weight 0. Before the seat is Occupied, or at an entry that cannot drive, both hands are
// released.
void qvVehicleRiderShooter::OnIKHandsShooting(Animator& animator) {
    const VehicleEntrySeat* seat = GetSeat();
    const qvVehicleEntry* entry = GetEntry();
    const bool seated =
        seat != nullptr && entry != nullptr && seat->seatState == VehicleSeatState::Occupied && entry->canDrive;
    const bool leftHanded = IsWeaponInLeftHand();
    SetHandGoal(animator, AvatarIKGoal::LeftHand, seated && !leftHanded ? seat->ikLeftHand.Resolve() : nullptr);
    SetHandGoal(animator, AvatarIKGoal::RightHand, seated && leftHanded ? seat->ikRightHand.Resolve() : nullptr);
}

void qvVehicleRiderShooter::EnterEntry() {
    qvVehicleRiderMelee::EnterEntry();
    ShooterManager* manager = shooterManager.Resolve();
    if (manager != nullptr) {
        // Taken at boarding as the on-foot values; the IK pass and RestoreShooterState both write
        // them back.
        oldUseLeftIK = manager->useLeftIK;
        oldUseRightIK = manager->useRightIK;
    }
    if (qvDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.Resolve()) {
        if (hideWeaponsWhenEnter && HasWeapon()) {
            drawHide->ForceHide(false);
        }
        if (lockShooterWeaponsOnBoard) {
            drawHide->SetLockDrawHideInput(true);
        }
    }
    if (qvShooterMeleeInput* shooter = shooterMeleeInput.Resolve(); shooter != nullptr && lockShooterWeaponsOnBoard) {
        shooter->SetLockShooterInput(true);
    }
}

// Unlocks without asking lockShooterWeaponsOnBoard, so switching that option off in the middle of
// a ride cannot leave a lock behind.
void qvVehicleRiderShooter::RestoreShooterState() {
    if (qvDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.Resolve()) {
        drawHide->SetLockDrawHideInput(false);
    }
    if (qvShooterMeleeInput* shooter = shooterMeleeInput.Resolve()) {
        shooter->SetLockShooterInput(false);
        shooter->ResetCustomIKAdjustState();
    }
    if (ShooterManager* manager = shooterManager.Resolve()) {
        manager->useLeftIK = oldUseLeftIK;
        manager->useRightIK = oldUseRightIK;
    }
}

void qvVehicleRiderShooter::ExitActionState(bool byRagdoll) {
    RestoreShooterState();
    qvVehicleRiderMelee::ExitActionState(byRagdoll);
}

void qvVehicleRiderShooter::Interrupt() {
    qvVehicleRiderMelee::Interrupt();
    RestoreShooterState();
}

void qvVehicleRiderShooter::Describe(TypeTable<qvVehicleRiderShooter>& table) {
    table.Base<qvVehicleRiderMelee>();
    table.Field("toggleWeaponInput", &qvVehicleRiderShooter::toggleWeaponInput);
    table.Field("lockShooterWeaponsOnBoard", &qvVehicleRiderShooter::lockShooterWeaponsOnBoard);
    table.Field("ikAdjustRiding", &qvVehicleRiderShooter::ikAdjustRiding);
    table.Field("ikAdjustRidingAiming", &qvVehicleRiderShooter::ikAdjustRidingAiming);
    table.Operation("ToggleWeaponInput", &qvVehicleRiderShooter::ToggleWeaponInput);
    table.Operation("UpdateHeadTrackAngle", &qvVehicleRiderShooter::UpdateHeadTrackAngle);
}
