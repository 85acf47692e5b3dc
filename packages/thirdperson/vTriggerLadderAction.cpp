/*
 * Works out where a climb takes hold and the height at which it ends, falling back on the ladder's
 * own transform when a reference does not resolve.
 */
#include "packages/thirdperson/vTriggerLadderAction.h"

#include "engine/core/Transform.h"

using namespace engine;

Transform& vTriggerLadderAction::GetMatchTarget() const {
    Transform* target = matchTarget.Resolve();
    return target != nullptr ? *target : GetTransform();
}

// With the exit point at y 5.0 and the default exitTopHeight of 0.4, the feet climb out at 4.6.
// The fallback height has nothing subtracted from it.
float vTriggerLadderAction::GetTopExitFeetHeight() const {
    const Transform* top = topExitPoint.Resolve();
    return top != nullptr ? top->GetPosition().y - exitTopHeight : GetTransform().GetPosition().y;
}

void vTriggerLadderAction::Describe(TypeTable<vTriggerLadderAction>& table) {
    table.Field("autoAction", &vTriggerLadderAction::autoAction);
    table.Field("matchTarget", &vTriggerLadderAction::matchTarget);
    table.Field("topExitPoint", &vTriggerLadderAction::topExitPoint);
    table.Field("exitTopHeight", &vTriggerLadderAction::exitTopHeight);
    table.Field("OnDoAction", &vTriggerLadderAction::OnDoAction);
    table.Field("OnPlayerEnter", &vTriggerLadderAction::OnPlayerEnter);
    table.Field("OnPlayerExit", &vTriggerLadderAction::OnPlayerExit);
}
