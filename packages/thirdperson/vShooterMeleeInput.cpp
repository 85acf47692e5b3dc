#include "packages/thirdperson/vShooterMeleeInput.h"

#include "addon/core/qvThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/ShooterManager.h"

using namespace engine;

namespace {

constexpr float kHipAimHeight = 1.4f;       // meters above the hero's feet a hip shot leaves from (his chest)
constexpr float kFreeAimDistance = 100.0f;  // meters: how far the aim reaches without a shooter manager

}  // namespace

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

// Aimed, the shot goes where the camera's centre looks. From the hip it goes the way the hero faces, out of his
// chest, raised or lowered as far as the camera looks up or down: the camera need not be behind him.
Vector3 vShooterMeleeInput::GetAimPosition() const {
    const Transform* view = GetMoveReference().Resolve();
    const Transform& eye = view != nullptr ? *view : GetTransform();
    Vector3 origin = eye.GetPosition();
    Vector3 direction = eye.GetForward();
    if (!isAiming) {
        const Transform& hero = GetTransform();
        Vector3 heading = hero.GetForward();
        heading.y = 0.0f;
        if (heading.sqrMagnitude() > 1e-6f) {
            float rise = Mathf::Clamp(direction.y, -1.0f, 1.0f);
            float level = Mathf::Sqrt(1.0f - rise * rise);
            origin = hero.GetPosition() + Vector3::up * kHipAimHeight;
            direction = heading.normalized() * level + Vector3::up * rise;
        }
    }
    const ShooterManager* manager = shooterManager.Resolve();
    if (manager == nullptr) {
        return origin + direction * kFreeAimDistance;
    }
    return manager->FindAimPoint(origin, direction);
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
