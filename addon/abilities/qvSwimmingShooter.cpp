/*
 * Adds gun handling to the melee swim: the methods run the base step and then drive the shooter
 * input, weapon drawing and throwables around it. SetUp looks the components up, EnterActionState
 * and ExitActionState put the Always lock on and take it off, and in between Update sets the lock
 * and the IK pose from the swim state. HasWeapon and IsAiming decide which pose applies and
 * whether UpdateRotation turns with the camera. A component that was not found is skipped, and the
 * rest goes on without it.
 */
#include "addon/abilities/qvSwimmingShooter.h"

#include "addon/core/qvDrawHideShooterWeapons.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/ThrowManager.h"

using namespace engine;

void qvSwimmingShooter::SetUp() {
    qvSwimmingMelee::SetUp();
    if (!IsAvailable()) {
        return;
    }
    GameObject& object = GetGameObject();
    shooterMeleeInput = object.GetComponent<qvShooterMeleeInput>();
    shooterManager = object.GetComponent<ShooterManager>();
    drawHideShooterWeapons = object.GetComponent<qvDrawHideShooterWeapons>();
    throwManager = object.GetComponentInChildren<ThrowManager>(true);
}

void qvSwimmingShooter::Update() {
    if (!IsAvailable()) {
        return;
    }
    qvSwimmingMelee::Update();
    qvShooterMeleeInput* input = shooterMeleeInput.Resolve();
    // Without an active weapon the lock is left as it is, so the one EnterActionState sets under
    // Always is not overwritten here once the guns are hidden.
    if (!isOnAction || input == nullptr || !HasWeapon()) {
        return;
    }
    SwimStateAnimatorState state = GetSwimState();
    // SwimMove locks in each state but None. The other modes lock only while going up or down, so
    // a swimmer moving level can still shoot.
    bool locked = lockWeaponMode == LockWeaponMode::SwimMove
                      ? state != SwimStateAnimatorState::None
                      : state == SwimStateAnimatorState::SwimUp || state == SwimStateAnimatorState::SwimDown;
    input->SetLockShooterInput(locked);
    input->ignoreIK = TargetIgnoreIK();
    std::string adjust = TargetIKAdjust();
    if (adjust.empty()) {
        // The remembered name is cleared along with the reset. Otherwise drawing the gun again in
        // the same pose would compare equal below and the pose would not be sent.
        if (input->HasCustomIKAdjustState()) {
            currentIKAdjust.clear();
            input->ResetCustomIKAdjustState();
        }
    } else if (adjust != currentIKAdjust) {
        currentIKAdjust = adjust;
        input->SetCustomIKAdjustState(adjust);
    }
}

// A gun counts only while its object is active in the hierarchy, so a hidden weapon is the same as
// none. One hand is enough.
bool qvSwimmingShooter::HasWeapon() const {
    const ShooterManager* manager = shooterManager.Resolve();
    if (manager == nullptr) {
        return false;
    }
    const GameObject* right = manager->rightWeapon.Resolve();
    const GameObject* left = manager->leftWeapon.Resolve();
    return (right != nullptr && right->IsActiveInHierarchy()) || (left != nullptr && left->IsActiveInHierarchy());
}

bool qvSwimmingShooter::IsAiming() const {
    const qvShooterMeleeInput* input = shooterMeleeInput.Resolve();
    return input != nullptr && input->IsAiming();
}

bool qvSwimmingShooter::TargetIgnoreIK() const {
    return isOnAction && HasWeapon() && !IsAiming();
}

// Up and down are tested before the swim mode, so they use the same pose above and under water.
// With the default names, an aiming swimmer above water in state None gets "AboveWaterIdleAiming",
// and "AboveWaterSwimAiming" once moving.
std::string qvSwimmingShooter::TargetIKAdjust() const {
    if (!isOnAction || !HasWeapon()) {
        return {};
    }
    bool aiming = IsAiming();
    SwimStateAnimatorState state = GetSwimState();
    bool idle = state == SwimStateAnimatorState::None;
    if (state == SwimStateAnimatorState::SwimUp) {
        return aiming ? ikSwimUpAiming : ikSwimUpIdle;
    }
    if (state == SwimStateAnimatorState::SwimDown) {
        return aiming ? ikSwimDownAiming : ikSwimDownIdle;
    }
    if (GetSwimMode() == SwimModeAnimatorState::AboveWater) {
        if (aiming) {
            return idle ? ikAboveWaterIdleAiming : ikAboveWaterSwimAiming;
        }
        return idle ? ikAboveWaterIdle : ikAboveWaterSwim;
    }
    if (GetSwimMode() == SwimModeAnimatorState::UnderWater) {
        if (aiming) {
            return idle ? ikUnderWaterIdleAiming : ikUnderWaterSwimAiming;
        }
        return idle ? ikUnderWaterIdle : ikUnderWaterSwim;
    }
    return {};
}

// Replaces the base turn only for a swimmer who aims and stays in place; in all other cases the
// base decides.
void qvSwimmingShooter::UpdateRotation() {
    if (!IsAiming() || GetSwimState() != SwimStateAnimatorState::None) {
        qvSwimmingMelee::UpdateRotation();
        return;
    }
    const Transform* camera = CameraTransform();
    qvThirdPersonController* controller = Controller();
    if (camera == nullptr || controller == nullptr) {
        return;
    }
    // Not normalised on purpose: right plus forward turns the body 45 degrees right of the view, the pose the
    // aiming arms are made for.
    Vector3 forward = camera->GetForward();
    // On the surface the view's pitch is dropped to keep moveDirection level; under water it stays
    // in. A level view along z gives (1, 0, 0) + (0, 0, 1) = (1, 0, 1).
    if (GetSwimMode() == SwimModeAnimatorState::AboveWater) {
        forward.y = 0.0f;
    }
    moveDirection = camera->GetRight() + forward;
    if (instantAimRotationOnSwimIdle) {
        controller->RotateToDirection(moveDirection, true);
        return;
    }
    // The gradual turn is yaw only, so the body stays upright even when moveDirection has a pitch.
    // LookRotation needs a direction, hence the length test before it.
    Vector3 flat(moveDirection.x, 0.0f, moveDirection.z);
    if (flat.sqrMagnitude() < 1e-10f) {
        return;
    }
    Transform& own = GetTransform();
    // Covers a share of the remaining angle per call: a rotationSpeed of 5 with a 0.02 s step
    // closes a tenth of it.
    own.SetRotation(Quaternion::Slerp(own.GetRotation(), Quaternion::LookRotation(flat, Vector3::up),
                                      rotationSpeed * Time::fixedDeltaTime()));
}

// Drowning locks the shooter input in each lockWeaponMode, whether or not a gun is held.
void qvSwimmingShooter::SetDrowning() {
    qvSwimmingMelee::SetDrowning();
    if (qvShooterMeleeInput* input = shooterMeleeInput.Resolve()) {
        input->SetLockShooterInput(true);
    }
}

void qvSwimmingShooter::EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) {
    qvSwimmingMelee::EnterActionState(targetSwimMode, targetSwimState);
    // isOnAction is read after the base call, so nothing is put away if the base did not start the
    // swim. In the other lock modes Update alone handles the lock.
    if (!isOnAction || lockWeaponMode != LockWeaponMode::Always) {
        return;
    }
    if (qvDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.Resolve()) {
        if (HasWeapon()) {
            drawHide->ForceHide(true);
        }
        drawHide->SetLockDrawHideInput(true);
    }
    if (ThrowManager* throws = throwManager.Resolve()) {
        // Must be read before the object is switched off, or ExitActionState would restore the
        // hidden state. The object's own flag is kept because that is what SetActive writes.
        oldThrowManagerVisible = throws->GetGameObject().IsActiveSelf();
        throws->GetGameObject().SetActive(false);
    }
    if (qvShooterMeleeInput* input = shooterMeleeInput.Resolve()) {
        input->SetLockShooterInput(true);
    }
}

// The base call comes last because the throwables are restored only while isOnAction is still set.
// Both input locks are released in each mode, since Update and SetDrowning also lock outside
// Always.
void qvSwimmingShooter::ExitActionState() {
    if (qvDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.Resolve()) {
        drawHide->SetLockDrawHideInput(false);
    }
    if (isOnAction && lockWeaponMode == LockWeaponMode::Always) {
        if (ThrowManager* throws = throwManager.Resolve()) {
            throws->GetGameObject().SetActive(oldThrowManagerVisible);
        }
    }
    if (qvShooterMeleeInput* input = shooterMeleeInput.Resolve()) {
        input->SetLockShooterInput(false);
    }
    qvSwimmingMelee::ExitActionState();
}

// Lists the pose names and the turn option. currentIKAdjust and oldThrowManagerVisible stay out,
// as they are working state written during the swim.
void qvSwimmingShooter::Describe(TypeTable<qvSwimmingShooter>& table) {
    table.Base<qvSwimmingMelee>();
    table.Field("ikAboveWaterIdle", &qvSwimmingShooter::ikAboveWaterIdle);
    table.Field("ikAboveWaterIdleAiming", &qvSwimmingShooter::ikAboveWaterIdleAiming);
    table.Field("ikAboveWaterSwim", &qvSwimmingShooter::ikAboveWaterSwim);
    table.Field("ikAboveWaterSwimAiming", &qvSwimmingShooter::ikAboveWaterSwimAiming);
    table.Field("ikUnderWaterIdle", &qvSwimmingShooter::ikUnderWaterIdle);
    table.Field("ikUnderWaterIdleAiming", &qvSwimmingShooter::ikUnderWaterIdleAiming);
    table.Field("ikUnderWaterSwim", &qvSwimmingShooter::ikUnderWaterSwim);
    table.Field("ikUnderWaterSwimAiming", &qvSwimmingShooter::ikUnderWaterSwimAiming);
    table.Field("ikSwimUpIdle", &qvSwimmingShooter::ikSwimUpIdle);
    table.Field("ikSwimUpAiming", &qvSwimmingShooter::ikSwimUpAiming);
    table.Field("ikSwimDownIdle", &qvSwimmingShooter::ikSwimDownIdle);
    table.Field("ikSwimDownAiming", &qvSwimmingShooter::ikSwimDownAiming);
    table.Field("instantAimRotationOnSwimIdle", &qvSwimmingShooter::instantAimRotationOnSwimIdle);
}
