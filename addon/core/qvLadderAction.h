#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vLadderAction.h"

// The add-on's ladder climbing: optionally a ladder is taken only from the ground (not jumping or rolling), and a
// ladder with a moving hold has it raised to the character's height when the climb starts.
class qvLadderAction : public vLadderAction {
public:
    bool useOnlyOnGrounded = false;

    void EnterLadderInput() override;
    void TriggerEnterLadder() override;

    static void Describe(engine::TypeTable<qvLadderAction>& table);
};
