#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class Collider;
}
class TriggerGenericAction;

// The character's side of button-press actions: keeps the action triggers it stands in, makes the nearest one
// current, and runs it when its button goes down (or at once for an automatic one), playing its animation as a
// custom action until it has played through. Lives on the character beside its motor; works in Update.
class vGenericAction : public engine::Behaviour {
public:
    bool lockTriggerEvents = false;  // no new current action is taken and none is started
    bool doingAction = false;        // an action runs now
    std::vector<engine::Ref<TriggerGenericAction>> triggerActions;  // the triggers the character is inside
    engine::Ref<TriggerGenericAction> triggerAction;                // the current one

    engine::Event<engine::Ref<TriggerGenericAction>> OnEnterTriggerAction;  // a trigger became current
    engine::Event<> OnStartAction;
    engine::Event<> OnEndAction;

    void SetLockTriggerEvents(bool value) { lockTriggerEvents = value; }
    [[nodiscard]] bool IsDoingAction() const { return doingAction; }
    // The nearest usable trigger the character is inside; empty when none.
    [[nodiscard]] engine::Ref<TriggerGenericAction> GetNearestAction() const;

    static void Describe(engine::TypeTable<vGenericAction>& table);

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Each frame while no action runs: choose the current trigger, then read its input.
    virtual void CheckForTriggerAction();
    // Starts the current action when its button went down (or at once when automatic) and the character may.
    virtual void TriggerActionInput();
    // Not in another custom action, alive and on the ground.
    [[nodiscard]] virtual bool ActionConditions() const;
    void StartAction(TriggerGenericAction& trigger);
    void FinishAction();

private:
    void ForgetGoneTriggers();
    [[nodiscard]] bool AnimationPlayedThrough();
    void SetCustomAction(bool value);

    engine::Ref<TriggerGenericAction> runningAction_;
    bool animationEntered_ = false;
};
