/*
 * Extends the car rider with two locks, one on melee input and one on drawing or hiding melee
 * weapons. The start routine fills the component references only after the base routine has made
 * the rider available, and a reference left empty just skips its part. EnterEntry sets both locks
 * as boarding starts, and ExitActionState and Interrupt release them through ReleaseMeleeLocks, so
 * a new way out of the vehicle has to do the same.
 */
#include "addon/vehicles/qvVehicleRiderMelee.h"

#include "addon/core/qvMeleeCombatInput.h"
#include "engine/core/GameObject.h"
#include "packages/thirdperson/DrawHideMeleeWeapons.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/MeleeWeapon.h"

using namespace engine;

Routine qvVehicleRiderMelee::StartUpRoutine() {
    co_await WaitForRoutine(StartRoutine(qvVehicleRider::StartUpRoutine()));
    if (!IsAvailable()) {
        co_return;
    }
    meleeCombatInput = Ref<qvMeleeCombatInput>(GetComponent<qvMeleeCombatInput>());
    meleeManager = Ref<MeleeManager>(GetComponent<MeleeManager>());
    drawHideWeapons = Ref<DrawHideMeleeWeapons>(GetComponent<DrawHideMeleeWeapons>());
}

void qvVehicleRiderMelee::Update() {
    const vThirdPersonInput* input = tpInput.Resolve();
    if (!IsAvailable() || input == nullptr || !input->IsEnabled()) {
        return;
    }
    qvVehicleRider::Update();
}

bool qvVehicleRiderMelee::HasWeapon() const {
    const MeleeManager* manager = meleeManager.Resolve();
    if (manager == nullptr) {
        return false;
    }
    // A weapon object that exists but is inactive, itself or through a parent, does not count as
    // held.
    for (const Ref<MeleeWeapon>& side : {manager->rightWeapon, manager->leftWeapon}) {
        const MeleeWeapon* weapon = side.Resolve();
        if (weapon != nullptr && weapon->GetGameObject().IsActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

// The hide is asked for before the draw/hide input is locked, and the lock goes on even when
// nothing was hidden. HasWeapon is virtual, so a derived rider answers here for its own kind of
// weapon.
void qvVehicleRiderMelee::EnterEntry() {
    qvVehicleRider::EnterEntry();
    if (DrawHideMeleeWeapons* drawHide = drawHideWeapons.Resolve()) {
        if (hideWeaponsWhenEnter && HasWeapon()) {
            drawHide->ForceHide(false);
        }
        drawHide->SetLockDrawHideInput(true);
    }
    if (qvMeleeCombatInput* melee = meleeCombatInput.Resolve()) {
        melee->SetLockMeleeInput(true);
    }
}

void qvVehicleRiderMelee::ReleaseMeleeLocks() {
    if (DrawHideMeleeWeapons* drawHide = drawHideWeapons.Resolve()) {
        drawHide->SetLockDrawHideInput(false);
    }
    if (qvMeleeCombatInput* melee = meleeCombatInput.Resolve()) {
        melee->SetLockMeleeInput(false);
    }
}

void qvVehicleRiderMelee::ExitActionState(bool byRagdoll) {
    ReleaseMeleeLocks();
    qvVehicleRider::ExitActionState(byRagdoll);
}

void qvVehicleRiderMelee::Interrupt() {
    ReleaseMeleeLocks();
    qvVehicleRider::Interrupt();
}

void qvVehicleRiderMelee::Describe(TypeTable<qvVehicleRiderMelee>& table) {
    table.Base<qvVehicleRider>();
    table.Field("hideWeaponsWhenEnter", &qvVehicleRiderMelee::hideWeaponsWhenEnter);
}
