#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/AICompanion.h"

// The add-on's companion layer. Adds nothing.
class qvAICompanion : public AICompanion {
public:
    static void Describe(engine::TypeTable<qvAICompanion>& table);
};
