/*
 * Wraps the base flight so that a hero's guns, throwables, aim canvas and shooter buttons are put
 * away for its duration. The start routine caches the needed components after the base setup, and
 * the later methods resolve those refs on each use and skip whatever is absent. Entering takes
 * things away only when a flight has really begun, and leaving gives them back only while one is
 * still on.
 */
#include "addon/abilities/qvSoftFlyingShooter.h"

#include "addon/core/qvDrawHideShooterWeapons.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/ThrowManager.h"

using namespace engine;

namespace {

bool IsShown(const Ref<GameObject>& weapon) {
    // A gun that exists but sits below an inactive parent counts as not shown.
    const GameObject* held = weapon.Resolve();
    return held != nullptr && held->IsActiveInHierarchy();
}

}  // namespace

Routine qvSoftFlyingShooter::StartAbilityRoutine() {
    co_await WaitForRoutine(StartRoutine(qvSoftFlying::StartAbilityRoutine()));
    shooterMeleeInput = GetComponent<qvShooterMeleeInput>();
    shooterManager = GetComponent<ShooterManager>();
    drawHideShooterWeapons = GetComponent<qvDrawHideShooterWeapons>();
    throwManager = GetComponentInChildren<ThrowManager>(true);
    // A canvas already assigned wins; the search only fills an empty ref.
    if (!aimCanvas) {
        if (const Canvas* canvas = GetComponentInChildren<Canvas>(true)) {
            aimCanvas = &canvas->GetGameObject();
        }
    }
}

void qvSoftFlyingShooter::Update() {
    if (IsAvailable()) {
        qvSoftFlying::Update();
    }
    if (GetFlyingState() == FlyingAnimatorState::None) {
        return;
    }
    // The melee lock is renewed on every update in flight, even when the ability is not available;
    // EnterActionState itself sets only the shooter lock.
    if (qvShooterMeleeInput* shooter = shooterMeleeInput.Resolve()) {
        shooter->SetLockMeleeInput(true);
    }
}

bool qvSoftFlyingShooter::HasWeapon() const {
    const ShooterManager* manager = shooterManager.Resolve();
    return manager != nullptr && (IsShown(manager->rightWeapon) || IsShown(manager->leftWeapon));
}

void qvSoftFlyingShooter::EnterActionState(bool fromGround) {
    // The base call may refuse the take-off, or a flight may already be running. Only off before
    // and on after means a fresh start.
    bool wasOnAction = isOnAction;
    qvSoftFlying::EnterActionState(fromGround);
    // A refused take-off leaves the guns, the throwables, the aim canvas and the buttons as they were: the
    // exit only gives them back after a flight.
    if (wasOnAction || !isOnAction) {
        return;
    }
    qvDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.Resolve();
    // Without a shown gun the draw button stays unlocked too, since hiding and locking go
    // together.
    if (HasWeapon() && drawHide != nullptr && lockShooterWeapon) {
        drawHide->ForceHide(true);
        drawHide->SetLockDrawHideInput(true);
    }
    SetThrowAndAimShown(false);
    if (qvShooterMeleeInput* shooter = shooterMeleeInput.Resolve()) {
        shooter->SetLockShooterInput(true);
    }
}

void qvSoftFlyingShooter::ExitActionState() {
    // Tested before the base exit runs, while the flag still tells whether there is a flight to
    // undo.
    if (isOnAction) {
        if (qvDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.Resolve()) {
            drawHide->SetLockDrawHideInput(false);
        }
        SetThrowAndAimShown(true);
        if (qvShooterMeleeInput* shooter = shooterMeleeInput.Resolve()) {
            shooter->SetLockShooterInput(false);
            shooter->SetLockMeleeInput(false);
        }
    }
    qvSoftFlying::ExitActionState();
}

void qvSoftFlyingShooter::SetThrowAndAimShown(bool shown) {
    // Both live on objects of their own below the hero; switching the hero's own object off would end everything.
    const GameObject& hero = GetGameObject();
    if (ThrowManager* thrower = throwManager.Resolve(); thrower != nullptr && &thrower->GetGameObject() != &hero) {
        thrower->GetGameObject().SetActive(shown);
    }
    if (GameObject* canvas = aimCanvas.Resolve(); canvas != nullptr && canvas != &hero) {
        canvas->SetActive(shown);
    }
}

void qvSoftFlyingShooter::Describe(TypeTable<qvSoftFlyingShooter>& table) {
    table.Base<qvSoftFlying>();
    table.Field("lockShooterWeapon", &qvSoftFlyingShooter::lockShooterWeapon);
    table.Field("aimCanvas", &qvSoftFlyingShooter::aimCanvas);
}
