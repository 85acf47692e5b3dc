#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Transform;
}

// A ladder the character can climb. Its trigger collider marks where a climb can start; the match target is
// where the character's feet take hold, facing the way it faces; the top exit point is where the character
// stands after climbing out at the top. Lives on the ladder's object; the character's ladder action uses it.
class vTriggerLadderAction : public engine::Behaviour {
public:
    bool autoAction = false;                     // the climb starts on touch, without the button
    engine::Ref<engine::Transform> matchTarget;  // the ladder's own transform when unset
    engine::Ref<engine::Transform> topExitPoint;
    float exitTopHeight = 0.4f;  // meters below the top exit point at which the feet climb out

    engine::UIEvent<> OnDoAction;  // a climb started
    engine::UIEvent<> OnPlayerEnter;
    engine::UIEvent<> OnPlayerExit;

    // Where the feet take hold and the facing: the match target's pose, or the ladder's own.
    [[nodiscard]] engine::Transform& GetMatchTarget() const;
    // The feet's height at which a climb up ends; the ladder has no top exit without a top exit point.
    [[nodiscard]] bool HasTopExit() const { return topExitPoint.IsValid(); }
    [[nodiscard]] float GetTopExitFeetHeight() const;

    static void Describe(engine::TypeTable<vTriggerLadderAction>& table);
};
