/*
 * Lets an armed hero switch the fire buttons between hand weapons and the motorcycle's launchers.
 * Update polls the toggle and then the two fire inputs, which act only in vehicle weapon mode and
 * in the Riding state. The toggle passes the new mode on to the shooter and melee inputs, the
 * ShooterManager and the launchers, so they change together. EnterActionState and ExitActionState
 * save and restore the manager's IK and hip fire settings around the ride.
 */
#include "addon/vehicles/qvMotorcycleRiderShooter.h"

#include "addon/core/qvDrawHideShooterWeapons.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "addon/vehicles/qvVWLauncher.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "packages/thirdperson/ShooterManager.h"

using namespace engine;

namespace {

// Like the melee test, this needs the object to be active in the hierarchy, so a gun that is put
// away leaves the hand free.
bool IsHeld(const Ref<GameObject>& weapon) {
    const GameObject* held = weapon.Resolve();
    return held != nullptr && held->IsActiveInHierarchy();
}

}  // namespace

Routine qvMotorcycleRiderShooter::StartUpRoutine() {
    co_await WaitForRoutine(StartRoutine(qvMotorcycleRiderMelee::StartUpRoutine()));
    if (!IsAvailable()) {
        co_return;
    }
    shooterMeleeInput = Ref<qvShooterMeleeInput>(GetComponent<qvShooterMeleeInput>());
    shooterManager = Ref<ShooterManager>(GetComponent<ShooterManager>());
    drawHideShooterWeapons = Ref<qvDrawHideShooterWeapons>(GetComponent<qvDrawHideShooterWeapons>());
}

// Guns are checked first and melee weapons second, so either kind takes the left hand off its
// grip.
bool qvMotorcycleRiderShooter::HasLeftHandWeapon() const {
    const ShooterManager* manager = shooterManager.Resolve();
    if (manager != nullptr && IsHeld(manager->leftWeapon)) {
        return true;
    }
    return qvMotorcycleRiderMelee::HasLeftHandWeapon();
}

bool qvMotorcycleRiderShooter::HasRightHandWeapon() const {
    const ShooterManager* manager = shooterManager.Resolve();
    if (manager != nullptr && IsHeld(manager->rightWeapon)) {
        return true;
    }
    return qvMotorcycleRiderMelee::HasRightHandWeapon();
}

bool qvMotorcycleRiderShooter::HasWeapon() const {
    return HasLeftHandWeapon() || HasRightHandWeapon();
}

// Repeats the basic rider's steps instead of calling its Update, so a step added there has to be
// added here too.
void qvMotorcycleRiderShooter::Update() {
    if (!IsAvailable()) {
        return;
    }
    EnterInput();
    ExitInput();
    if (!isOnAction || !vcBikeInput.IsValid()) {
        return;
    }
    deltaTime = Time::deltaTime();
    SetRiderCapsuleCollider();
    // Runs before the fire inputs, so a toggle takes effect on a fire button held in the same
    // frame.
    ToggleWeaponInput();
    GunLaunchInput();
    RocketLaunchInput();
}

void qvMotorcycleRiderShooter::OnAnimatorIK(int /*layer*/) {
    const ShooterManager* manager = shooterManager.Resolve();
    // Reloading keeps the left hand off the grip even when no left-hand weapon is held.
    PlaceRiderLimbs(manager != nullptr && manager->isReloading);
}

// Requiring Riding shuts the vehicle weapons off during the get-on and get-off transitions, when
// vcBikeInput may already or still be valid.
bool qvMotorcycleRiderShooter::CanUseVehicleWeapons() const {
    return vcBikeInput.IsValid() && riderState == MotorcycleRidingState::Riding;
}

void qvMotorcycleRiderShooter::ToggleWeaponInput() {
    if (!toggleWeaponInput.useInput || !toggleWeaponInput.GetButtonDown() || !CanUseVehicleWeapons()) {
        return;
    }
    qvMotorcycle* motorcycle = GetRiddenMotorcycle();
    // Tested before the mode flips, so a motorcycle without weapons cannot leave the hero with
    // locked hand weapon input.
    if (motorcycle == nullptr || !motorcycle->HasVehicleWeapon()) {
        return;
    }
    isVehicleWeaponMode = !isVehicleWeaponMode;
    if (qvShooterMeleeInput* shooter = shooterMeleeInput.Resolve()) {
        // Locking follows the new mode: entering vehicle weapon mode locks the hero's shooter and
        // melee input, and leaving it unlocks both.
        shooter->SetLockShooterInput(isVehicleWeaponMode);
    }
    if (qvMeleeCombatInput* melee = meleeCombatInput.Resolve()) {
        melee->SetLockMeleeInput(isVehicleWeaponMode);
    }
    // Hand weapons are hidden only on the way into the mode; switching back makes no call to
    // drawHide.
    if (qvDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.Resolve();
        drawHide != nullptr && isVehicleWeaponMode) {
        drawHide->ForceHide(false);
    }
    if (ShooterManager* manager = shooterManager.Resolve(); manager != nullptr && useHipFireOnRiding) {
        // Hip fire is the opposite of the vehicle mode, so it returns when the toggle goes back to
        // the hand guns. With useHipFireOnRiding off, the manager's setting is left alone.
        manager->hipfireShot = !isVehicleWeaponMode;
    }
    motorcycle->EnableLaunchers(Ref<Transform>(&GetTransform()), isVehicleWeaponMode);
}

// Reads the held state of the button, so LaunchGun is called on every Update while it stays down;
// this method applies no firing interval.
void qvMotorcycleRiderShooter::GunLaunchInput() {
    if (!gunInput.useInput || !gunInput.GetButton() || !isVehicleWeaponMode || !CanUseVehicleWeapons()) {
        return;
    }
    qvMotorcycle* motorcycle = GetRiddenMotorcycle();
    if (motorcycle != nullptr && motorcycle->gunLauncher.IsValid()) {
        motorcycle->LaunchGun();
    }
}

// Independent of the gun input, so holding both buttons launches from both in the same frame.
void qvMotorcycleRiderShooter::RocketLaunchInput() {
    if (!rocketInput.useInput || !rocketInput.GetButton() || !isVehicleWeaponMode || !CanUseVehicleWeapons()) {
        return;
    }
    qvMotorcycle* motorcycle = GetRiddenMotorcycle();
    if (motorcycle != nullptr && motorcycle->rocketLauncher.IsValid()) {
        motorcycle->LaunchRocket();
    }
}

void qvMotorcycleRiderShooter::EnterActionState() {
    qvMotorcycleRiderMelee::EnterActionState();
    ShooterManager* manager = shooterManager.Resolve();
    if (manager == nullptr) {
        return;
    }
    // Both settings are saved before they are cleared, since ExitActionState has no other source
    // for the old values.
    oldUseLeftIK = manager->useLeftIK;
    oldUseRightIK = manager->useRightIK;
    manager->useLeftIK = false;
    manager->useRightIK = false;
    // ExitActionState tests the same flag, so useHipFireOnRiding should not change during a ride:
    // turning it off midway would leave hip fire unrestored, and turning it on would restore a
    // value that was not saved for this ride.
    if (useHipFireOnRiding) {
        oldHipFireShot = manager->hipfireShot;
        manager->hipfireShot = true;
    }
}

void qvMotorcycleRiderShooter::ExitActionState(bool byRagdoll) {
    // Keeps a call outside a ride from writing stale saved settings into the manager. It has to
    // precede the base call, which ends the ride.
    if (!isOnAction) {
        return;
    }
    qvMotorcycleRiderMelee::ExitActionState(byRagdoll);
    ShooterManager* manager = shooterManager.Resolve();
    if (manager == nullptr) {
        return;
    }
    manager->useLeftIK = oldUseLeftIK;
    manager->useRightIK = oldUseRightIK;
    if (useHipFireOnRiding) {
        manager->hipfireShot = oldHipFireShot;
    }
}

void qvMotorcycleRiderShooter::Describe(TypeTable<qvMotorcycleRiderShooter>& table) {
    table.Base<qvMotorcycleRiderMelee>();
    table.Field("toggleWeaponInput", &qvMotorcycleRiderShooter::toggleWeaponInput);
    table.Field("gunInput", &qvMotorcycleRiderShooter::gunInput);
    table.Field("rocketInput", &qvMotorcycleRiderShooter::rocketInput);
    table.Field("isVehicleWeaponMode", &qvMotorcycleRiderShooter::isVehicleWeaponMode);
    table.Field("useHipFireOnRiding", &qvMotorcycleRiderShooter::useHipFireOnRiding);
    // The input methods are registered by name as operations, so a caller using the table can run
    // them outside Update; their own checks still apply.
    table.Operation("ToggleWeaponInput", &qvMotorcycleRiderShooter::ToggleWeaponInput);
    table.Operation("GunLaunchInput", &qvMotorcycleRiderShooter::GunLaunchInput);
    table.Operation("RocketLaunchInput", &qvMotorcycleRiderShooter::RocketLaunchInput);
}
