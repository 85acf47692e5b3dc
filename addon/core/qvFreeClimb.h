#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vFreeClimb.h"

// The add-on's free-climb layer: lets another action end a climb at once.
class qvFreeClimb : public vFreeClimb {
public:
    // Ends free climbing at once, without the climb-off move.
    virtual void Interrupt();

    static void Describe(engine::TypeTable<qvFreeClimb>& table);
};
