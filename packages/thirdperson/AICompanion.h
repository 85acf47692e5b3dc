#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}
class AIController;

// Makes an AI character a companion: with nothing to fight it stays near its leader, walking when it falls behind
// and running when it falls far behind. Lives beside the AI's controller; the AI's state machine controller calls
// FollowStep whenever the AI has no target.
class AICompanion : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> leader;  // the player when unset, found by the "Player" tag
    float followDistance = 3.0f;            // meters: closer than this it stands still
    float runDistance = 8.0f;               // meters: farther than this it runs

    // One frame of following `leader` with `controller`'s walking. False without a leader.
    bool FollowStep(AIController& controller);

    static void Describe(engine::TypeTable<AICompanion>& table);

protected:
    void Start() override;
};
