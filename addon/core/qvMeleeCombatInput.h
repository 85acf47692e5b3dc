#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vMeleeCombatInput.h"

// The add-on's melee-input layer: a dead or missing character reads no input, a ragdolled one no locomotion, and
// attacks are allowed at once while swimming (in water there is no ground to test).
class qvMeleeCombatInput : public vMeleeCombatInput {
public:
    [[nodiscard]] bool GetLockMeleeInput() const { return lockMeleeInput; }
    // The package's melee-input lock.
    void SetLockMeleeInput(bool value) { vMeleeCombatInput::SetLockMeleeInput(value); }

    [[nodiscard]] bool MeleeAttackConditions() override;

    static void Describe(engine::TypeTable<qvMeleeCombatInput>& table);

protected:
    void InputHandle() override;
};
