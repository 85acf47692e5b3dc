/*
 * Registers the ladder's two own fields by name, on top of those of its base vTriggerLadderAction.
 */
#include "addon/core/qvTriggerLadderAction.h"

using namespace engine;

void qvTriggerLadderAction::Describe(TypeTable<qvTriggerLadderAction>& table) {
    table.Base<vTriggerLadderAction>();
    table.Field("isStaticEnterMatchTarget", &qvTriggerLadderAction::isStaticEnterMatchTarget);
    table.Field("enterMatchTargetYOffset", &qvTriggerLadderAction::enterMatchTargetYOffset);
}
