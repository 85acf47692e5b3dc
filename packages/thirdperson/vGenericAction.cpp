/*
 * Collects the action triggers the character enters, picks the nearest as current and runs it from
 * button press to end of animation. The physics callbacks fill and empty the list; Update either
 * waits for the running action to end or prunes the list, chooses and reads input, never both in
 * one frame. StartAction and FinishAction bracket an action, and runningAction_ remembers its
 * trigger separately from triggerAction, which can change meanwhile.
 */
#include "packages/thirdperson/vGenericAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "packages/thirdperson/TriggerGenericAction.h"
#include "packages/thirdperson/vThirdPersonMotor.h"

#include <algorithm>
#include <limits>

using namespace engine;

void vGenericAction::Update() {
    if (doingAction) {
        if (AnimationPlayedThrough()) {
            FinishAction();
        }
        return;
    }
    ForgetGoneTriggers();
    CheckForTriggerAction();
}

void vGenericAction::OnTriggerEnter(Collider& other) {
    TriggerGenericAction* trigger = other.GetGameObject().GetComponent<TriggerGenericAction>();
    if (trigger == nullptr) {
        return;
    }
    Ref<TriggerGenericAction> entry(trigger);
    // A trigger already in the list is not added again, so a repeated enter raises no second
    // OnPlayerEnter.
    if (std::find(triggerActions.begin(), triggerActions.end(), entry) == triggerActions.end()) {
        triggerActions.push_back(entry);
        trigger->OnPlayerEnter.Invoke();
    }
}

void vGenericAction::OnTriggerExit(Collider& other) {
    TriggerGenericAction* trigger = other.GetGameObject().GetComponent<TriggerGenericAction>();
    if (trigger == nullptr) {
        return;
    }
    Ref<TriggerGenericAction> entry(trigger);
    std::erase(triggerActions, entry);
    // During an action the current trigger is left alone; ForgetGoneTriggers clears it on the
    // first Update after the action, because it is no longer in the list.
    if (triggerAction == entry && !doingAction) {
        triggerAction = {};
    }
    trigger->OnPlayerExit.Invoke();
}

// A trigger destroyed or switched off while the character stood in it sends no exit.
void vGenericAction::ForgetGoneTriggers() {
    std::erase_if(triggerActions, [](const Ref<TriggerGenericAction>& entry) {
        const TriggerGenericAction* trigger = entry.Resolve();
        return trigger == nullptr || !trigger->IsActiveAndEnabled();
    });
    if (std::find(triggerActions.begin(), triggerActions.end(), triggerAction) == triggerActions.end()) {
        triggerAction = {};
    }
}

void vGenericAction::CheckForTriggerAction() {
    if ((triggerActions.empty() && !triggerAction) || lockTriggerEvents) {
        return;
    }
    Ref<TriggerGenericAction> nearest = GetNearestAction();
    // Comparing with the last choice raises the two events on a change only, not each frame the
    // character stands there.
    if (nearest != triggerAction) {
        triggerAction = nearest;
        if (TriggerGenericAction* trigger = nearest.Resolve()) {
            trigger->OnValidate.Invoke(Ref<GameObject>(&GetGameObject()));
            OnEnterTriggerAction.Invoke(nearest);
        }
    }
    TriggerActionInput();
}

void vGenericAction::TriggerActionInput() {
    TriggerGenericAction* trigger = triggerAction.Resolve();
    // The lock and the running flag count here too, since listeners called just before by
    // CheckForTriggerAction can set them.
    if (trigger == nullptr || doingAction || lockTriggerEvents) {
        return;
    }
    if (!trigger->autoAction && !trigger->actionInput.GetButtonDown()) {
        return;
    }
    if (!ActionConditions()) {
        return;
    }
    StartAction(*trigger);
}

// A character without a motor passes, as there is no state to forbid the action.
bool vGenericAction::ActionConditions() const {
    const vThirdPersonMotor* motor = GetGameObject().GetComponent<vThirdPersonMotor>();
    return motor == nullptr || (!motor->customAction && !motor->isDead && motor->isGrounded);
}

Ref<TriggerGenericAction> vGenericAction::GetNearestAction() const {
    Ref<TriggerGenericAction> nearest;
    float best = std::numeric_limits<float>::max();
    Vector3 position = GetTransform().GetPosition();
    for (const Ref<TriggerGenericAction>& entry : triggerActions) {
        const TriggerGenericAction* trigger = entry.Resolve();
        if (trigger == nullptr || !trigger->IsActiveAndEnabled()) {
            continue;
        }
        float distance = Vector3::Distance(position, trigger->GetTransform().GetPosition());
        if (distance < best) {
            best = distance;
            nearest = entry;
        }
    }
    return nearest;
}

void vGenericAction::StartAction(TriggerGenericAction& trigger) {
    // Set before DoAction and the event, so a listener that gets back into TriggerActionInput
    // cannot start a second action.
    doingAction = true;
    runningAction_ = Ref<TriggerGenericAction>(&trigger);
    animationEntered_ = false;
    trigger.DoAction(GetGameObject());
    OnStartAction.Invoke();

    Animator* animator = GetGameObject().GetComponent<Animator>();
    bool animated = !trigger.playAnimation.empty() && animator != nullptr &&
                    animator->HasState(0, Animator::StringToHash(trigger.playAnimation));
    // Without a playable state there is nothing to wait for, so the action starts and finishes
    // within this call and the motor never enters a custom action.
    if (!animated) {
        FinishAction();
        return;
    }
    SetCustomAction(true);
    animator->CrossFadeInFixedTime(trigger.playAnimation, 0.1f);
    trigger.OnStartAnimation.Invoke();
}

bool vGenericAction::AnimationPlayedThrough() {
    const TriggerGenericAction* trigger = runningAction_.Resolve();
    const Animator* animator = GetGameObject().GetComponent<Animator>();
    // With the trigger or the animator gone the end could never be seen, so the action counts as
    // finished and the motor is released.
    if (trigger == nullptr || animator == nullptr) {
        return true;
    }
    AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    bool inState = state.IsName(trigger->playAnimation) && !animator->IsInTransition(0);
    if (inState) {
        animationEntered_ = true;
    }
    // animationEntered_ keeps the old state, still current before the cross-fade, from looking
    // like an early exit. With endExitTime 0.8, a normalized time of 0.79 goes on and 0.82 ends
    // the action.
    bool leftEarly = animationEntered_ && !state.IsName(trigger->playAnimation) && !animator->IsInTransition(0);
    return (inState && state.normalizedTime >= trigger->endExitTime) || leftEarly;
}

void vGenericAction::FinishAction() {
    doingAction = false;
    SetCustomAction(false);
    // Copied and cleared before OnEndAction, and resolved only after it, so a trigger destroyed by
    // a listener is noticed.
    Ref<TriggerGenericAction> finished = runningAction_;
    runningAction_ = {};
    OnEndAction.Invoke();
    TriggerGenericAction* trigger = finished.Resolve();
    if (trigger == nullptr) {
        return;
    }
    trigger->FinishAction();
    if (trigger->destroyAfter) {
        // Taken out at once, without waiting for an exit, so the next Update does not choose it
        // again.
        std::erase(triggerActions, finished);
        triggerAction = {};
    }
}

void vGenericAction::SetCustomAction(bool value) {
    if (vThirdPersonMotor* motor = GetGameObject().GetComponent<vThirdPersonMotor>()) {
        motor->customAction = value;
    }
}

void vGenericAction::Describe(TypeTable<vGenericAction>& table) {
    table.Field("lockTriggerEvents", &vGenericAction::lockTriggerEvents);
    table.Operation("SetLockTriggerEvents", &vGenericAction::SetLockTriggerEvents);
}
