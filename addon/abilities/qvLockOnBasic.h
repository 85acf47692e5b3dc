#pragma once

#include "addon/abilities/qvLockOn.h"
#include "engine/core/TypeTable.h"

// The lock-on for characters without weapon handling: the plain lock-on under its own name, so scenes can say
// which variant a character uses.
class qvLockOnBasic final : public qvLockOn {
public:
    [[nodiscard]] bool HasWeapon() const override { return false; }

    static void Describe(engine::TypeTable<qvLockOnBasic>& table);

protected:
    engine::Routine StartStepRoutine() override;
};
