#pragma once

#include "addon/core/qvMeleeCombatInput.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/InputBinding.h"

// The shooter-and-melee input: aim, shoot and reload buttons on top of the melee input. Lives on the hero when
// it carries guns. It only reads the buttons so far; shooting comes with the shooter manager.
class vShooterMeleeInput : public qvMeleeCombatInput {
public:
    InputBinding aimInput{"Mouse1", "LT", "LT"};
    InputBinding shotInput{"Mouse0", "RT", "Shoot"};
    InputBinding reloadInput{"R", "LB", "Reload"};

    bool isShooting = false;  // the shot button is held

    static void Describe(engine::TypeTable<vShooterMeleeInput>& table);

protected:
    void InputHandle() override;
};
