#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class AICompanion;
class AIController;
class CombatAI;

// Decides what an AI character does each frame: patrol its waypoint area (or idle, or follow its leader when it is
// a companion) until it sees a target, then chase it, and fight it within reach when it can fight; a target that
// dies or gets too far away is dropped. Lives beside the AI's controller; switching the controller off (a death
// being handled, a cut scene) leaves the character alone.
class AIStateMachineController : public engine::Behaviour {
public:
    enum class AIState { Idle = 0, Patrol = 1, Chase = 2, Attack = 3, Dead = 4 };

    AIState currentState = AIState::Idle;
    float findTargetRate = 0.25f;      // seconds between looks for a target
    float lostTargetDistance = 20.0f;  // meters: a target farther than this is dropped

    engine::Ref<AIController> controller;  // found at start when unset

    [[nodiscard]] AIState GetState() const { return currentState; }

    static void Describe(engine::TypeTable<AIStateMachineController>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateTarget(AIController& ai);
    [[nodiscard]] AIState Decide(AIController& ai) const;
    void Act(AIController& ai, AIState state);

    engine::Ref<CombatAI> combat_;
    engine::Ref<AICompanion> companion_;
    float findTimer_ = 0.0f;
};
