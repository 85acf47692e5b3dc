/*
 * Decides which input a character reads in its present state and when it may attack.
 */
#include "addon/core/qvMeleeCombatInput.h"

#include "addon/core/qvThirdPersonController.h"
#include "packages/thirdperson/MeleeManager.h"

using namespace engine;

void qvMeleeCombatInput::InputHandle() {
    const qvThirdPersonController* controller = cc.Resolve();
    if (controller == nullptr || controller->isDead) {
        return;
    }
    if (controller->ragdolled) {
        StopMoveInput();
    } else {
        qvThirdPersonInput::InputHandle();
    }
    // Melee input is read in both branches, so a ragdolled character loses locomotion here but
    // still reaches MeleeInput.
    MeleeInput();
}

bool qvMeleeCombatInput::MeleeAttackConditions() {
    const qvThirdPersonController* controller = cc.Resolve();
    // Swimming skips the package's conditions altogether, but a melee manager is still required.
    if (meleeManager && controller != nullptr && controller->IsSwimOnAction()) {
        return true;
    }
    return PackageAttackConditions();
}

void qvMeleeCombatInput::Describe(TypeTable<qvMeleeCombatInput>& table) {
    table.Base<vMeleeCombatInput>();
}
