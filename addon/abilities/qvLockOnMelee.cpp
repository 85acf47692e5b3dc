/*
 * Adds attack-driven facing to the base lock-on. The start routine lets the base bind first, then
 * picks up the melee input and manager. Each frame the base step chooses the target, and
 * FollowTarget then turns camera and hero toward it while an attack runs. Update needs an enabled
 * melee input, so without one neither step happens.
 */
#include "addon/abilities/qvLockOnMelee.h"

#include "addon/abilities/qvTarget.h"
#include "addon/core/qvMeleeCombatInput.h"
#include "addon/core/qvThirdPersonMotor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/vThirdPersonCamera.h"

using namespace engine;

Routine qvLockOnMelee::StartStepRoutine() {
    co_await qvLockOn::StartStepRoutine();
    // The awaited base routine returns normally even when it found no registry, so availability
    // has to be tested here.
    if (!IsAvailable()) {
        co_return;
    }
    meleeCombatInput = RefCast<qvMeleeCombatInput>(tpInput);
    meleeManager = GetComponent<MeleeManager>();
}

void qvLockOnMelee::Update() {
    if (!IsAvailable() || !IsInputEnabled()) {
        return;
    }
    // The base step has to come first, so that the follow uses the target locked or switched to in
    // this frame.
    qvLockOn::Update();
    if (rotateTowardsTarget) {
        FollowTarget();
    }
}

bool qvLockOnMelee::IsInputEnabled() const {
    const qvMeleeCombatInput* input = meleeCombatInput.Resolve();
    return input != nullptr && input->IsEnabled();
}

void qvLockOnMelee::FollowTarget() {
    FollowTargetWhileAttacking();
}

void qvLockOnMelee::FollowTargetWhileAttacking() {
    vThirdPersonCamera* camera = FindCamera();
    const MeleeManager* manager = meleeManager.Resolve();
    if (manager == nullptr || !manager->isAttacking) {
        // Released on every frame without an attack, so a lock from the last attack does not
        // linger.
        if (camera != nullptr) {
            camera->RemoveLockTarget();
        }
        return;
    }
    const qvTarget* target = FindCurrentTarget();
    Transform* aim = target != nullptr ? target->tr.Resolve() : nullptr;
    // The target's transform sits below its character, so the parent is what gets followed. With
    // no target or no parent, camera and hero stay as they are.
    Transform* character = aim != nullptr ? aim->GetParent() : nullptr;
    if (character == nullptr) {
        return;
    }
    if (camera != nullptr) {
        camera->SetLockTarget(Ref<Transform>(character), Vector3::zero, lockCameraSpeed);
    }
    qvThirdPersonMotor* motor = GetComponent<qvThirdPersonMotor>();
    // The hero turns even when no camera was found, but not while riding, when the rider action is
    // in charge.
    if (motor != nullptr && !motor->IsRiderOnAction()) {
        motor->RotateToDirection(character->GetPosition() - GetTransform().GetPosition(), true);
    }
}

vThirdPersonCamera* qvLockOnMelee::FindCamera() const {
    if (const qvThirdPersonInput* input = tpInput.Resolve()) {
        // The camera assigned to the owner's input wins; the shared instance is the fallback when
        // there is no input or its reference is empty.
        if (vThirdPersonCamera* camera = input->tpCamera.Resolve()) {
            return camera;
        }
    }
    return vThirdPersonCamera::GetInstance();
}

bool qvLockOnMelee::HasWeapon() const {
    const MeleeManager* manager = meleeManager.Resolve();
    return manager != nullptr && (manager->HasRightWeapon() || manager->HasLeftWeapon());
}

void qvLockOnMelee::Describe(TypeTable<qvLockOnMelee>& table) {
    table.Base<qvLockOn>();
    table.Field("rotateTowardsTarget", &qvLockOnMelee::rotateTowardsTarget);
    table.Field("lockCameraSpeed", &qvLockOnMelee::lockCameraSpeed);
    table.Field("meleeCombatInput", &qvLockOnMelee::meleeCombatInput);
    table.Field("meleeManager", &qvLockOnMelee::meleeManager);
}
