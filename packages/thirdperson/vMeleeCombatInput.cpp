/*
 * Turns the attack and block buttons into animator parameters and melee manager calls, after the
 * base class has handled its own input. MeleeInput drives each pass: it either clears the triggers
 * and blocking, or reads weak attack, strong attack and block in that order. Both paths end by
 * writing the move set and blocking state to the animator. Animator access goes through
 * MeleeAnimator, so a character without a melee manager gets no parameter writes.
 */
#include "packages/thirdperson/vMeleeCombatInput.h"

#include "addon/core/qvThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "packages/thirdperson/DrawHideMeleeWeapons.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/vAnimatorParameters.h"

using namespace engine;

namespace {

// These names must match the parameters in the animator controller; they are hashed once, at
// compile time.
constexpr int kWeakAttack = Animator::StringToHash("WeakAttack");
constexpr int kStrongAttack = Animator::StringToHash("StrongAttack");
constexpr int kAttackID = Animator::StringToHash("AttackID");
constexpr int kMoveSetID = Animator::StringToHash("MoveSet_ID");
constexpr int kIsBlocking = Animator::StringToHash("IsBlocking");

}  // namespace

void vMeleeCombatInput::Start() {
    qvThirdPersonInput::Start();
    if (!meleeManager) {
        meleeManager = GetGameObject().GetComponent<MeleeManager>();
    }
    // May stay empty; the attack conditions then treat the character as not equipping.
    drawHide_ = GetGameObject().GetComponent<DrawHideMeleeWeapons>();
}

void vMeleeCombatInput::InputHandle() {
    qvThirdPersonInput::InputHandle();
    MeleeInput();
}

// Locking clears the triggers and blocking at once instead of waiting for the next input pass.
// Unlocking only drops the flag, and the next pass reads the buttons afresh.
void vMeleeCombatInput::SetLockMeleeInput(bool value) {
    lockMeleeInput = value;
    if (value) {
        ResetAttackTriggers();
        isBlocking = false;
    }
}

void vMeleeCombatInput::MeleeInput() {
    // Cleared ahead of the early return, so a press from the previous pass never lingers when
    // attacks are refused.
    isAttacking = false;
    if (lockMeleeInput || !MeleeAttackConditions()) {
        ResetAttackTriggers();
        isBlocking = false;
        // Needed on the refused path too, or the animator would keep the last blocking value it
        // was given.
        UpdateMeleeAnimations();
        return;
    }
    MeleeWeakAttackInput();
    MeleeStrongAttackInput();
    BlockingInput();
    UpdateMeleeAnimations();
}

// The point where a derived class can change the rule; the package's own test stays callable
// separately, without going through the override.
bool vMeleeCombatInput::MeleeAttackConditions() {
    return PackageAttackConditions();
}

bool vMeleeCombatInput::PackageAttackConditions() {
    const qvThirdPersonController* controller = cc.Resolve();
    if (!meleeManager || controller == nullptr) {
        return false;
    }
    const DrawHideMeleeWeapons* drawHide = drawHide_.Resolve();
    bool equipping = drawHide != nullptr && drawHide->isEquipping;
    const Animator* animator = MeleeAnimator();
    // Layer 0 is the base layer. With no usable animator this counts as not in transition, so the
    // other conditions decide.
    bool inTransition = animator != nullptr && animator->IsInTransition(0);
    return controller->isGrounded && !controller->customAction && !controller->isJumping && !controller->isCrouching &&
           !controller->isRolling && !equipping && !inTransition;
}

void vMeleeCombatInput::MeleeWeakAttackInput() {
    if (weakAttackInput.GetButtonDown()) {
        TriggerAttack(kWeakAttack);
    }
}

void vMeleeCombatInput::MeleeStrongAttackInput() {
    if (strongAttackInput.GetButtonDown()) {
        TriggerAttack(kStrongAttack);
    }
}

void vMeleeCombatInput::BlockingInput() {
    isBlocking = blockInput.GetButton();
}

void vMeleeCombatInput::TriggerAttack(int triggerHash) {
    MeleeManager* manager = meleeManager.Resolve();
    if (manager == nullptr) {
        return;
    }
    isAttacking = true;
    isBlocking = false;
    manager->OnAttackStart();
    if (Animator* animator = MeleeAnimator()) {
        // The id is written ahead of the trigger, so the animator already holds this attack's id
        // when the trigger is acted on.
        animator->SetInteger(kAttackID, manager->GetAttackID());
        animator->SetTrigger(triggerHash);
    }
}

void vMeleeCombatInput::ResetAttackTriggers() {
    if (Animator* animator = MeleeAnimator()) {
        animator->ResetTrigger(kWeakAttack);
        animator->ResetTrigger(kStrongAttack);
    }
}

void vMeleeCombatInput::UpdateMeleeAnimations() {
    const MeleeManager* manager = meleeManager.Resolve();
    Animator* animator = MeleeAnimator();
    if (manager == nullptr || animator == nullptr) {
        return;
    }
    // With defaultMoveSetID 5, the override writes 5 whatever is held; otherwise 5 is only handed
    // to the manager, and its answer is written.
    int moveSet = overrideWeaponMoveSet ? defaultMoveSetID : manager->GetMoveSetID(defaultMoveSetID);
    animator->SetInteger(kMoveSetID, moveSet);
    animator->SetBool(kIsBlocking, isBlocking);
}

// The melee parameters are written only on a character that fights in melee: one without a melee manager keeps
// an animator that need not declare them.
Animator* vMeleeCombatInput::MeleeAnimator() const {
    if (!meleeManager) {
        return nullptr;
    }
    Animator* animator = GetGameObject().GetComponent<Animator>();
    // An animator without a controller has no parameters to set, so it is treated like a missing
    // one.
    return animator != nullptr && animator->GetController() ? animator : nullptr;
}

// isAttacking and isBlocking are left out of the table: they are per-pass results that MeleeInput
// works out anew, not settings.
void vMeleeCombatInput::Describe(TypeTable<vMeleeCombatInput>& table) {
    table.Base<qvThirdPersonInput>();
    table.Field("weakAttackInput", &vMeleeCombatInput::weakAttackInput);
    table.Field("strongAttackInput", &vMeleeCombatInput::strongAttackInput);
    table.Field("blockInput", &vMeleeCombatInput::blockInput);
    table.Field("lockMeleeInput", &vMeleeCombatInput::lockMeleeInput);
    table.Field("overrideWeaponMoveSet", &vMeleeCombatInput::overrideWeaponMoveSet);
    table.Field("defaultMoveSetID", &vMeleeCombatInput::defaultMoveSetID);
    table.Field("meleeManager", &vMeleeCombatInput::meleeManager);
    table.Operation("SetLockMeleeInput", &vMeleeCombatInput::SetLockMeleeInput);
}
