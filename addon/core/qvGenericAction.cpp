/*
 * Keeps the current trigger in step with the nearest one while no action runs, then reads the
 * trigger input.
 */
#include "addon/core/qvGenericAction.h"

#include "engine/core/GameObject.h"
#include "packages/thirdperson/TriggerGenericAction.h"

using namespace engine;

void qvGenericAction::CheckForTriggerAction() {
    // An empty list alone does not end the check: a trigger that is still current must remain
    // replaceable.
    if ((triggerActions.empty() && !triggerAction) || lockTriggerEvents) {
        return;
    }
    Ref<TriggerGenericAction> nearest = GetNearestAction();
    if (!doingAction && nearest != triggerAction) {
        // When nearest is null this clears the current trigger, and neither event below is raised.
        triggerAction = nearest;
        if (TriggerGenericAction* trigger = nearest.Resolve()) {
            trigger->OnValidate.Invoke(Ref<GameObject>(&GetGameObject()));
            OnEnterTriggerAction.Invoke(nearest);
        }
    }
    TriggerActionInput();
}

void qvGenericAction::Describe(TypeTable<qvGenericAction>& table) {
    table.Base<vGenericAction>();
}
