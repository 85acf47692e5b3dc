/*
 * Wraps the hooks of qvSwimming with the melee side of swimming. SetUp finds the hero's melee
 * components and copies the controller's land speeds, and those copies are the unscaled base for
 * each later change. Update runs the swimming first, then the water walk, which rewrites the
 * controller's speeds while the hero wades and restores them afterwards, and last the weapon lock.
 * EnterActionState and ExitActionState belong together: the camera pose and the locks taken by the
 * first are given back by the second. A component that was not found is skipped.
 */
#include "addon/abilities/qvSwimmingMelee.h"

#include "addon/core/QIXMath.h"
#include "addon/core/qvMeleeCombatInput.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonMotorExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "packages/thirdperson/DrawHideMeleeWeapons.h"
#include "packages/thirdperson/Inventory.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/MeleeWeapon.h"

using namespace engine;

void qvSwimmingMelee::SetUp() {
    qvSwimming::SetUp();
    if (!IsAvailable()) {
        return;
    }
    GameObject& object = GetGameObject();
    meleeCombatInput = object.GetComponent<qvMeleeCombatInput>();
    meleeManager = object.GetComponent<MeleeManager>();
    drawHideWeapons = object.GetComponent<DrawHideMeleeWeapons>();
    // The camera is searched for below the inventory's parent, so it may be a sibling of the
    // inventory. Passing true also finds objects that are inactive at this point.
    if (const Inventory* inventory = object.GetComponentInChildren<Inventory>(true)) {
        if (const Transform* parent = inventory->GetTransform().GetParent()) {
            inventoryCamera = parent->GetGameObject().GetComponentInChildren<Camera>(true);
        }
    }
    // Water walking never starts shallower than waterThreshold: a start depth of 0.3 with a
    // threshold of 0.5 becomes 0.5.
    if (startWaterWalkWaterDepth < waterThreshold) {
        if (debugMode) {
            Debug::LogWarning(
                "StartWaterWalkWaterDepth is smaller than WaterThreshold so that it is set to WaterThreshold value.");
        }
        startWaterWalkWaterDepth = waterThreshold;
    }
    maxWaterWalkDepth = WaterSurfaceTargetDistance();
    // Copied before any water walk can touch the controller. Taken later, the copies could hold
    // slowed speeds, and the hero would stay slow on land.
    if (const qvThirdPersonController* controller = Controller()) {
        oldFreeMoveSpeed = qvThirdPersonMotorExtension::DeepCopyMovementSpeed(controller->freeSpeed);
        oldStrafeMoveSpeed = qvThirdPersonMotorExtension::DeepCopyMovementSpeed(controller->strafeSpeed);
    }
    isWaterMove = false;
}

void qvSwimmingMelee::Update() {
    if (!IsAvailable()) {
        return;
    }
    qvSwimming::Update();
    if (useWaterWalk) {
        UpdateWaterWalk();
    }
    // Runs after the base update so that the lock follows the swim state chosen in this frame.
    ApplySwimMoveLock();
}

void qvSwimmingMelee::UpdateWaterWalk() {
    qvThirdPersonController* controller = Controller();
    qvMeleeCombatInput* input = meleeCombatInput.Resolve();
    if (controller == nullptr) {
        return;
    }
    // Wading means standing in water without a swim mode. Starting to swim therefore ends the
    // water walk just as leaving the water does.
    bool wading = GetSwimMode() == SwimModeAnimatorState::None && IsInWaterByType();
    // Starting and ending use different tests. The start needs startWaterWalkWaterDepth, but a
    // running walk lasts as long as the hero wades: with a start of 0.5, a depth falling to 0.4
    // keeps it on, so it does not flicker at the edge.
    if (!isWaterMove) {
        if (!wading || characterWaterDepth < startWaterWalkWaterDepth) {
            return;
        }
        isWaterMove = true;
        if (input != nullptr) {
            input->overrideWeaponMoveSet = true;
            input->defaultMoveSetID = waterWalkMoveSetID;
        }
    }
    if (!wading) {
        isWaterMove = false;
        if (input != nullptr) {
            input->overrideWeaponMoveSet = false;
            input->defaultMoveSetID = 0;
        }
        controller->freeSpeed = qvThirdPersonMotorExtension::DeepCopyMovementSpeed(oldFreeMoveSpeed);
        controller->strafeSpeed = qvThirdPersonMotorExtension::DeepCopyMovementSpeed(oldStrafeMoveSpeed);
        return;
    }
    // A surface target at the origin gives no depth to compare with: any water deep enough to wade in then counts
    // as the deepest walk.
    waterWalkDepthRatio = maxWaterWalkDepth > 0.0f ? Mathf::Clamp01(characterWaterDepth / maxWaterWalkDepth) : 1.0f;
    // Scaled from the saved speeds, not from the controller's current ones. Otherwise the slowdown
    // would be applied again on each frame until the hero stood still.
    controller->freeSpeed = WaterWalkSpeed(oldFreeMoveSpeed);
    controller->strafeSpeed = WaterWalkSpeed(oldStrafeMoveSpeed);
}

// Both curves are read at the depth ratio: a depth of 0.6 with a deepest walk of 1.2 gives 0.5. If
// the move curve returns 0.6 there, a saved running speed of 4 becomes 2.4.
MovementSpeed qvSwimmingMelee::WaterWalkSpeed(const MovementSpeed& saved) const {
    float move = waterWalkMoveSpeedCurve.Evaluate(waterWalkDepthRatio);
    float rotate = waterWalkRotateSpeedCurve.Evaluate(waterWalkDepthRatio);
    // Starts from a default MovementSpeed, so a field added to that type must be set here too or
    // it is lost while wading.
    MovementSpeed speed;
    speed.movementSmooth = saved.movementSmooth;
    speed.animationSmooth = saved.animationSmooth;
    speed.rotateWithCamera = saved.rotateWithCamera;
    speed.walkByDefault = false;
    speed.rotationSpeed = QIXMath::Round(saved.rotationSpeed * rotate, 2);
    speed.walkSpeed = QIXMath::Round(saved.walkSpeed * move, 2);
    speed.runningSpeed = QIXMath::Round(saved.runningSpeed * move, 2);
    speed.sprintSpeed = QIXMath::Round(saved.sprintSpeed * move, 2);
    speed.crouchSpeed = QIXMath::Round(saved.crouchSpeed * move, 2);
    return speed;
}

// The lock is written on each frame of the swim, both on and off, so attacks come back as soon as
// the state returns to None.
void qvSwimmingMelee::ApplySwimMoveLock() {
    if (!isOnAction || lockWeaponMode != LockWeaponMode::SwimMove) {
        return;
    }
    if (qvMeleeCombatInput* input = meleeCombatInput.Resolve()) {
        input->SetLockMeleeInput(GetSwimState() != SwimStateAnimatorState::None);
    }
}

// A weapon counts only while its object is active in the hierarchy, so a hidden one does not slow
// the swim.
bool qvSwimmingMelee::HasWeapon() const {
    const MeleeManager* manager = meleeManager.Resolve();
    if (manager == nullptr) {
        return false;
    }
    const MeleeWeapon* right = manager->rightWeapon.Resolve();
    const MeleeWeapon* left = manager->leftWeapon.Resolve();
    return (right != nullptr && right->GetGameObject().IsActiveInHierarchy()) ||
           (left != nullptr && left->GetGameObject().IsActiveInHierarchy());
}

void qvSwimmingMelee::SetTargetSpeed() {
    qvSwimming::SetTargetSpeed();
    if (holdingWeaponSpeedMultiplier != 1.0f && HasWeapon()) {
        // The base call sets targetSwimSpeed afresh each time, so the factor does not pile up: a
        // speed of 2 with 0.8 gives 1.6.
        targetSwimSpeed *= holdingWeaponSpeedMultiplier;
    }
}

// Drowning locks the attacks whatever lockWeaponMode says; ExitActionState releases them.
void qvSwimmingMelee::SetDrowning() {
    qvSwimming::SetDrowning();
    if (qvMeleeCombatInput* input = meleeCombatInput.Resolve()) {
        input->SetLockMeleeInput(true);
    }
}

void qvSwimmingMelee::EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) {
    qvSwimming::EnterActionState(targetSwimMode, targetSwimState);
    // The base decides whether the swim really begins. If it does not, neither the camera nor the
    // weapons may be touched.
    if (!isOnAction) {
        return;
    }
    if (const Camera* camera = inventoryCamera.Resolve()) {
        Transform& pose = camera->GetTransform();
        // The old pose must be stored before the swimming pose is written, as ExitActionState
        // restores it from here.
        oldInventoryCameraPosition = pose.GetLocalPosition();
        oldInventoryCameraEuler = pose.GetLocalEulerAngles();
        pose.SetLocalPosition(inventoryCameraLocalPosition);
        pose.SetLocalEulerAngles(inventoryCameraLocalEuler);
    }
    if (lockWeaponMode != LockWeaponMode::Always) {
        return;
    }
    if (DrawHideMeleeWeapons* drawHide = drawHideWeapons.Resolve()) {
        if (HasWeapon()) {
            drawHide->ForceHide(true);
        }
        drawHide->SetLockDrawHideInput(true);
    }
    if (qvMeleeCombatInput* input = meleeCombatInput.Resolve()) {
        input->SetLockMeleeInput(true);
    }
}

void qvSwimmingMelee::ExitActionState() {
    // The saved pose is valid only if a swim was entered. This is tested before the base call at
    // the end, so the base cannot change isOnAction first.
    if (isOnAction) {
        if (const Camera* camera = inventoryCamera.Resolve()) {
            camera->GetTransform().SetLocalPosition(oldInventoryCameraPosition);
            camera->GetTransform().SetLocalEulerAngles(oldInventoryCameraEuler);
        }
    }
    // The locks are lifted in each mode, not just Always, because SwimMove and drowning also lock
    // the melee input.
    if (DrawHideMeleeWeapons* drawHide = drawHideWeapons.Resolve()) {
        drawHide->SetLockDrawHideInput(false);
    }
    if (qvMeleeCombatInput* input = meleeCombatInput.Resolve()) {
        input->SetLockMeleeInput(false);
    }
    qvSwimming::ExitActionState();
}

// Registers the settings on top of those of the base. Run-time state, such as the saved speeds and
// the old camera pose, is left out.
void qvSwimmingMelee::Describe(TypeTable<qvSwimmingMelee>& table) {
    table.Base<qvSwimming>();
    table.Field("inventoryCameraLocalPosition", &qvSwimmingMelee::inventoryCameraLocalPosition);
    table.Field("inventoryCameraLocalEuler", &qvSwimmingMelee::inventoryCameraLocalEuler);
    table.Field("lockWeaponMode", &qvSwimmingMelee::lockWeaponMode);
    table.Field("holdingWeaponSpeedMultiplier", &qvSwimmingMelee::holdingWeaponSpeedMultiplier);
    table.Field("useWaterWalk", &qvSwimmingMelee::useWaterWalk);
    table.Field("waterWalkMoveSetID", &qvSwimmingMelee::waterWalkMoveSetID);
    table.Field("startWaterWalkWaterDepth", &qvSwimmingMelee::startWaterWalkWaterDepth);
    table.Field("waterWalkMoveSpeedCurve", &qvSwimmingMelee::waterWalkMoveSpeedCurve);
    table.Field("waterWalkRotateSpeedCurve", &qvSwimmingMelee::waterWalkRotateSpeedCurve);
}
