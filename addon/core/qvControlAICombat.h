#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/CombatAI.h"

// The add-on's combat AI layer. Adds nothing: the seam the melee and shooter AI derive through.
class qvControlAICombat : public CombatAI {
public:
    static void Describe(engine::TypeTable<qvControlAICombat>& table);
};
