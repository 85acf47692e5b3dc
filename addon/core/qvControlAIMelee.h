#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/MeleeAI.h"

// The add-on's melee AI layer. Adds nothing: the class scenes put on melee enemies.
class qvControlAIMelee : public MeleeAI {
public:
    static void Describe(engine::TypeTable<qvControlAIMelee>& table);
};
