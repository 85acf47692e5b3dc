#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// Several jumps in the air. Lives on the hero; while it is there the input leaves the jump button to it. So far
// only what the motor and the input read of it.
class qvMultiJump : public qvBehaviour {
public:
    // Set by the ability's start routine once what it needs is there; until that routine is built the ability
    // stays unavailable, so placing it on the hero changes nothing.
    bool isAvailable = false;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }

    static void Describe(engine::TypeTable<qvMultiJump>& table);
};
