#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vShooterMeleeInput.h"

// The add-on's shooter-melee input layer. Adds nothing yet: the seam where the add-on's shooter rules go.
class qvShooterMeleeInput : public vShooterMeleeInput {
public:
    static void Describe(engine::TypeTable<qvShooterMeleeInput>& table);
};
