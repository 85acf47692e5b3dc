/*
 * Extends the melee lock-on with a camera follow while aiming. Its start routine awaits the melee
 * one and then fetches the shooter input and manager. The inherited Update still runs the frame
 * and reaches this class through its overrides of IsInputEnabled and FollowTarget.
 */
#include "addon/abilities/qvLockOnShooter.h"

#include "addon/abilities/qvTarget.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/vThirdPersonCamera.h"

using namespace engine;

namespace {

// Checks the whole hierarchy, so a weapon that is itself active under an inactive parent does not
// count as shown.
bool IsShown(const Ref<GameObject>& weapon) {
    const GameObject* object = weapon.Resolve();
    return object != nullptr && object->IsActiveInHierarchy();
}

}  // namespace

Routine qvLockOnShooter::StartStepRoutine() {
    co_await qvLockOnMelee::StartStepRoutine();
    if (!IsAvailable()) {
        co_return;
    }
    shooterMeleeInput = RefCast<qvShooterMeleeInput>(tpInput);
    shooterManager = GetComponent<ShooterManager>();
}

// Both inputs are the owner's one input, cast at the start step: the shooter-melee input is a melee input.
bool qvLockOnShooter::IsInputEnabled() const {
    const qvShooterMeleeInput* input = shooterMeleeInput.Resolve();
    // An owner without a shooter-melee input fails here, which stops the melee part of the frame
    // too.
    return input != nullptr && input->IsEnabled() && qvLockOnMelee::IsInputEnabled();
}

void qvLockOnShooter::FollowTarget() {
    // The melee step releases the camera when no attack runs, so the aiming step must follow it or
    // its lock would be lost in the same frame.
    qvLockOnMelee::FollowTarget();
    FollowTargetWhileAiming();
}

void qvLockOnShooter::FollowTargetWhileAiming() {
    vThirdPersonCamera* camera = FindCamera();
    const qvShooterMeleeInput* input = shooterMeleeInput.Resolve();
    if (camera == nullptr || input == nullptr) {
        return;
    }
    if (!input->IsAiming()) {
        camera->RemoveLockTarget();
        return;
    }
    const qvTarget* target = FindCurrentTarget();
    // Aiming without a target leaves the camera's lock state as the melee step left it.
    if (target != nullptr && target->trRoot) {
        camera->SetLockTarget(target->trRoot, Vector3::zero, lockCameraSpeed);
    }
}

bool qvLockOnShooter::HasWeapon() const {
    if (const ShooterManager* manager = shooterManager.Resolve()) {
        if (IsShown(manager->rightWeapon) || IsShown(manager->leftWeapon)) {
            return true;
        }
    }
    // Reached when no gun is shown or there is no shooter manager, so a melee weapon still counts.
    return qvLockOnMelee::HasWeapon();
}

void qvLockOnShooter::Describe(TypeTable<qvLockOnShooter>& table) {
    table.Base<qvLockOnMelee>();
    table.Field("shooterMeleeInput", &qvLockOnShooter::shooterMeleeInput);
    table.Field("shooterManager", &qvLockOnShooter::shooterManager);
}
