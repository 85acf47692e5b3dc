#pragma once

#include "addon/abilities/AbilityPickup.h"
#include "addon/abilities/qvGrapplingRope.h"
#include "engine/core/TypeTable.h"

// A pick-up that adds ropes to the hero's grappling rope, up to its maximum.
class qvGrapplingRopeCollectable final
    : public AbilityPickup<qvGrapplingRope, &qvGrapplingRope::ropeAmount, &qvGrapplingRope::ropeMaxAmount> {
public:
    void CollectGrapplingRope() { Collect(); }

    static void Describe(engine::TypeTable<qvGrapplingRopeCollectable>& table);
};
