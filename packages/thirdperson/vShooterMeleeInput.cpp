#include "packages/thirdperson/vShooterMeleeInput.h"

#include "addon/core/qvThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/ShooterManager.h"

using namespace engine;

void vShooterMeleeInput::Start() {
    qvMeleeCombatInput::Start();
    if (!shooterManager) {
        shooterManager = GetGameObject().GetComponent<ShooterManager>();
    }
}

void vShooterMeleeInput::InputHandle() {
    qvMeleeCombatInput::InputHandle();
    if (lockShooterInput_) {
        isAiming = false;
        isShooting = false;
        aimMode = false;
        return;
    }
    AimInput();
    ShotInput();
    ReloadInput();
}

void vShooterMeleeInput::AimInput() {
    const ShooterManager* manager = shooterManager.Resolve();
    const qvThirdPersonController* controller = cc.Resolve();
    bool free = controller == nullptr || !controller->customAction;
    isAiming = manager != nullptr && manager->HasWeapon() && free && aimInput.GetButton();
    aimMode = isAiming;
}

// Without aiming a gun fires only from the hip, when the shooter manager allows it.
void vShooterMeleeInput::ShotInput() {
    isShooting = shotInput.GetButton();
    ShooterManager* manager = shooterManager.Resolve();
    const qvThirdPersonController* controller = cc.Resolve();
    if (!isShooting || manager == nullptr || !manager->HasWeapon()) {
        return;
    }
    if ((!isAiming && !manager->hipfireShot) || (controller != nullptr && controller->customAction)) {
        return;
    }
    manager->Shoot(GetAimPosition());
}

void vShooterMeleeInput::ReloadInput() {
    if (ShooterManager* manager = shooterManager.Resolve(); manager != nullptr && reloadInput.GetButtonDown()) {
        manager->ReloadWeapon();
    }
}

void vShooterMeleeInput::SetLockShooterInput(bool value) {
    lockShooterInput_ = value;
    if (value) {
        isAiming = false;
        isShooting = false;
    }
}

void vShooterMeleeInput::SetCustomIKAdjustState(const std::string& stateName) {
    customIKAdjustState_ = stateName;
}

void vShooterMeleeInput::ResetCustomIKAdjustState() {
    customIKAdjustState_.clear();
}

Vector3 vShooterMeleeInput::GetAimPosition() const {
    const Transform* view = GetMoveReference().Resolve();
    const Transform& eye = view != nullptr ? *view : GetTransform();
    const ShooterManager* manager = shooterManager.Resolve();
    if (manager == nullptr) {
        return eye.GetPosition() + eye.GetForward() * 100.0f;
    }
    return manager->FindAimPoint(eye.GetPosition(), eye.GetForward());
}

void vShooterMeleeInput::Describe(TypeTable<vShooterMeleeInput>& table) {
    table.Base<qvMeleeCombatInput>();
    table.Field("aimInput", &vShooterMeleeInput::aimInput);
    table.Field("shotInput", &vShooterMeleeInput::shotInput);
    table.Field("reloadInput", &vShooterMeleeInput::reloadInput);
    table.Field("shooterManager", &vShooterMeleeInput::shooterManager);
    table.Operation("SetLockShooterInput", &vShooterMeleeInput::SetLockShooterInput);
    table.Operation("SetCustomIKAdjustState", &vShooterMeleeInput::SetCustomIKAdjustState);
    table.Operation("ResetCustomIKAdjustState", &vShooterMeleeInput::ResetCustomIKAdjustState);
}
