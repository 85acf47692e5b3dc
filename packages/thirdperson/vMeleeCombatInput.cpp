#include "packages/thirdperson/vMeleeCombatInput.h"

using namespace engine;

void vMeleeCombatInput::InputHandle() {
    qvThirdPersonInput::InputHandle();
    isAttacking = weakAttackInput.GetButtonDown() || strongAttackInput.GetButtonDown();
    isBlocking = blockInput.GetButton();
}

void vMeleeCombatInput::Describe(TypeTable<vMeleeCombatInput>& table) {
    table.Base<qvThirdPersonInput>();
    table.Field("weakAttackInput", &vMeleeCombatInput::weakAttackInput);
    table.Field("strongAttackInput", &vMeleeCombatInput::strongAttackInput);
    table.Field("blockInput", &vMeleeCombatInput::blockInput);
}
