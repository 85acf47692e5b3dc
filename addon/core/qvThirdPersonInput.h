#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vThirdPersonInput.h"

// The add-on's input layer: the motorcycle keeps the basic-input lock while it is ridden, the wall run and the
// multi-jump get the jump press before the package, and rolls follow the add-on's stricter conditions.
class qvThirdPersonInput : public vThirdPersonInput {
public:
    // Ignored while riding the motorcycle.
    void SetLockBasicInput(bool value) override;

    static void Describe(engine::TypeTable<qvThirdPersonInput>& table);

protected:
    void JumpInput() override;
    // Not rolling (or allowed to roll again), grounded, moving, not in an action, stamina above the roll's cost,
    // not jumping, not sliding.
    [[nodiscard]] bool RollConditions() override;
};
