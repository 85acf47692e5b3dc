/*
 * Layers melee handling over the base flight: a successful take-off locks melee input and, if
 * lockMeleeWeapon is set, hides a held weapon and locks its draw/hide input. Ending the flight
 * releases both locks. The three sibling components are looked up once at start and null-checked
 * at each use, so a hero without one skips that part.
 */
#include "addon/abilities/qvSoftFlyingMelee.h"

#include "addon/core/qvMeleeCombatInput.h"
#include "packages/thirdperson/DrawHideMeleeWeapons.h"
#include "packages/thirdperson/MeleeManager.h"

using namespace engine;

Routine qvSoftFlyingMelee::StartAbilityRoutine() {
    co_await WaitForRoutine(StartRoutine(qvSoftFlying::StartAbilityRoutine()));
    meleeCombatInput = GetComponent<qvMeleeCombatInput>();
    meleeManager = GetComponent<MeleeManager>();
    drawHideMeleeWeapons = GetComponent<DrawHideMeleeWeapons>();
}

void qvSoftFlyingMelee::Update() {
    if (IsAvailable()) {
        qvSoftFlying::Update();
    }
    // Checked even while the ability is unavailable, so a flight already under way keeps its lock,
    // renewed every frame in case other code released it.
    if (GetFlyingState() == FlyingAnimatorState::None) {
        return;
    }
    if (qvMeleeCombatInput* melee = meleeCombatInput.Resolve()) {
        melee->SetLockMeleeInput(true);
    }
}

bool qvSoftFlyingMelee::HasWeapon() const {
    const MeleeManager* manager = meleeManager.Resolve();
    return manager != nullptr && manager->HasWeapon();
}

void qvSoftFlyingMelee::EnterActionState(bool fromGround) {
    // Read before the base call, since isOnAction is true afterwards both for a new take-off and
    // for a repeated call in mid-flight.
    bool wasOnAction = isOnAction;
    qvSoftFlying::EnterActionState(fromGround);
    // A refused take-off leaves the hands and the buttons as they were: nothing would give them back.
    if (wasOnAction || !isOnAction) {
        return;
    }
    DrawHideMeleeWeapons* drawHide = drawHideMeleeWeapons.Resolve();
    if (HasWeapon() && drawHide != nullptr && lockMeleeWeapon) {
        drawHide->ForceHide(true);
        drawHide->SetLockDrawHideInput(true);
    }
    if (qvMeleeCombatInput* melee = meleeCombatInput.Resolve()) {
        melee->SetLockMeleeInput(true);
    }
}

void qvSoftFlyingMelee::ExitActionState() {
    // Tested before the base call ends the flight; a call outside flight leaves locks set by
    // others alone.
    if (isOnAction) {
        if (DrawHideMeleeWeapons* drawHide = drawHideMeleeWeapons.Resolve()) {
            drawHide->SetLockDrawHideInput(false);
        }
        if (qvMeleeCombatInput* melee = meleeCombatInput.Resolve()) {
            melee->SetLockMeleeInput(false);
        }
    }
    qvSoftFlying::ExitActionState();
}

void qvSoftFlyingMelee::Describe(TypeTable<qvSoftFlyingMelee>& table) {
    table.Base<qvSoftFlying>();
    table.Field("lockMeleeWeapon", &qvSoftFlyingMelee::lockMeleeWeapon);
}
