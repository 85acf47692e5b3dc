/*
 * Raises the events of a usable place at the start and end of its action, and can remove the
 * object afterwards. DoAction is called when the action is taken and FinishAction when it is over.
 */
#include "packages/thirdperson/TriggerGenericAction.h"

#include "engine/core/GameObject.h"

using namespace engine;

// The base ignores the character. An override has to call this one, or OnPressActionInput is not
// raised.
void TriggerGenericAction::DoAction(GameObject&) {
    OnPressActionInput.Invoke();
}

void TriggerGenericAction::FinishAction() {
    // Raised before the destroy is requested, so listeners run while the object is still there.
    OnEndAnimation.Invoke();
    if (destroyAfter) {
        Object::Destroy(Ref<Object>(&GetGameObject()), destroyDelay);
    }
}

void TriggerGenericAction::Describe(TypeTable<TriggerGenericAction>& table) {
    table.Field("actionInput", &TriggerGenericAction::actionInput);
    table.Field("autoAction", &TriggerGenericAction::autoAction);
    table.Field("playAnimation", &TriggerGenericAction::playAnimation);
    table.Field("endExitTime", &TriggerGenericAction::endExitTime);
    table.Field("destroyAfter", &TriggerGenericAction::destroyAfter);
    table.Field("destroyDelay", &TriggerGenericAction::destroyDelay);
    table.Field("OnPressActionInput", &TriggerGenericAction::OnPressActionInput);
    table.Field("OnPlayerEnter", &TriggerGenericAction::OnPlayerEnter);
    table.Field("OnPlayerExit", &TriggerGenericAction::OnPlayerExit);
    table.Field("OnStartAnimation", &TriggerGenericAction::OnStartAnimation);
    table.Field("OnEndAnimation", &TriggerGenericAction::OnEndAnimation);
}
