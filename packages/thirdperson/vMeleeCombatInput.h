#pragma once

#include "addon/core/qvThirdPersonInput.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/InputBinding.h"

// The melee-combat input: attack and block buttons on top of the locomotion input. Lives on the hero in place of
// the plain input. It only reads the buttons so far; the attacks come with the melee manager.
class vMeleeCombatInput : public qvThirdPersonInput {
public:
    InputBinding weakAttackInput{"Mouse0", "RB", "RB"};
    InputBinding strongAttackInput{"Alpha1", "RT", "RT"};
    InputBinding blockInput{"Mouse1", "LB", "LB"};

    bool isAttacking = false;  // an attack button went down this frame
    bool isBlocking = false;   // the block button is held

    static void Describe(engine::TypeTable<vMeleeCombatInput>& table);

protected:
    void InputHandle() override;
};
