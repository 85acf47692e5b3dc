#pragma once

#include "addon/core/qvThirdPersonInput.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/InputBinding.h"

namespace engine {
class Animator;
}
class DrawHideMeleeWeapons;
class MeleeManager;

// The melee-combat input: weak and strong attack and block buttons on top of the locomotion input. Lives on the
// hero in place of the plain input. An attack press sets the attack's animator trigger and starts the melee
// manager's attack; the attack animation's events open its hit window. Without a melee manager on the character
// the buttons do nothing. Abilities and riders lock the melee input while they own the hands; a locked input, or
// one whose attack conditions fail, clears the attack triggers and blocking every frame.
class vMeleeCombatInput : public qvThirdPersonInput {
public:
    InputBinding weakAttackInput{"Mouse0", "RB", "RB"};
    InputBinding strongAttackInput{"Alpha1", "RT", "RT"};
    InputBinding blockInput{"Mouse1", "LB", "LB"};

    bool lockMeleeInput = false;
    // The animator's "MoveSet_ID" is defaultMoveSetID while overridden (water walking), else the held weapon's.
    bool overrideWeaponMoveSet = false;
    int defaultMoveSetID = 0;

    bool isAttacking = false;  // an attack button went down this frame
    bool isBlocking = false;   // the block button is held

    engine::Ref<MeleeManager> meleeManager;  // the character's, found at start

    void SetLockMeleeInput(bool value);
    // Clears the weak and strong attack triggers, so a press made while attacks were refused does not fire later.
    void ResetAttackTriggers();
    // True when an attack may start: a melee manager, grounded, not in an action, not jumping, crouching, rolling or
    // equipping, and the animator's base layer not in a transition.
    [[nodiscard]] virtual bool MeleeAttackConditions();

    static void Describe(engine::TypeTable<vMeleeCombatInput>& table);

protected:
    void Start() override;
    void InputHandle() override;

    // The melee half of a frame's input: attacks and blocking, or their reset when refused or locked.
    void MeleeInput();
    virtual void MeleeWeakAttackInput();
    virtual void MeleeStrongAttackInput();
    virtual void BlockingInput();
    // The move set, attack id and blocking the animator plays under.
    void UpdateMeleeAnimations();
    [[nodiscard]] bool PackageAttackConditions();

private:
    void TriggerAttack(int triggerHash);
    [[nodiscard]] engine::Animator* MeleeAnimator() const;

    engine::Ref<DrawHideMeleeWeapons> drawHide_;
};
