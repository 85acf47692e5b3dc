#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/AIHeadTrack.h"

// The add-on's AI head-track layer. Adds nothing.
class qvAIHeadtrack : public AIHeadTrack {
public:
    static void Describe(engine::TypeTable<qvAIHeadtrack>& table);
};
