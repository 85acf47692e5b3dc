#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vTriggerLadderAction.h"

// A ladder whose hold can follow the climber: with isStaticEnterMatchTarget off, the match target moves to the
// height of the character taking hold (plus enterMatchTargetYOffset), so a ladder can be taken at any rung.
class qvTriggerLadderAction : public vTriggerLadderAction {
public:
    bool isStaticEnterMatchTarget = true;
    float enterMatchTargetYOffset = 0.1f;  // meters above the character's feet

    static void Describe(engine::TypeTable<qvTriggerLadderAction>& table);
};
