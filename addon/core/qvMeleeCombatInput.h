#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vMeleeCombatInput.h"

// The add-on's melee-input layer. Adds nothing yet: the seam where the add-on's melee rules go.
class qvMeleeCombatInput : public vMeleeCombatInput {
public:
    static void Describe(engine::TypeTable<qvMeleeCombatInput>& table);
};
