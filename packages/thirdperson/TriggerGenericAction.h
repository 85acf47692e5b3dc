#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/UIEvent.h"
#include "packages/thirdperson/InputBinding.h"

#include <string>

namespace engine {
class GameObject;
}

// A place where the character does something at the press of a button (picks something up, pulls a lever). The
// character's generic action controller finds it through its trigger collider, makes it current and runs it.
// Lives on an object with a trigger collider.
class TriggerGenericAction : public engine::Behaviour {
public:
    InputBinding actionInput{"E", "A", "A"};
    bool autoAction = false;    // runs as soon as the character is inside, without the button
    std::string playAnimation;  // animator state the character plays; empty: the action is done at once
    float endExitTime = 0.95f;  // share of that state that counts as its end
    bool destroyAfter = false;  // destroyed once used
    float destroyDelay = 0.0f;  // seconds after the use

    engine::UIEvent<> OnPressActionInput;  // the action was taken
    engine::UIEvent<> OnPlayerEnter;
    engine::UIEvent<> OnPlayerExit;
    engine::UIEvent<> OnStartAnimation;
    engine::UIEvent<> OnEndAnimation;
    engine::Event<engine::Ref<engine::GameObject>> OnValidate;  // a character took it as its current action

    // The character took the action: derived actions do their work, then OnPressActionInput is raised.
    virtual void DoAction(engine::GameObject& character);
    // The action is over (its animation played through): OnEndAnimation, then the destroy when destroyAfter.
    virtual void FinishAction();

    static void Describe(engine::TypeTable<TriggerGenericAction>& table);
};
