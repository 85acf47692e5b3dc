/*
 * Writes targetTimeScale to the engine clock at the moment the trigger type selects. Each of the
 * three state callbacks asks StateTriggerRule whether it is its turn, and they share SetTimeScale
 * as the one effect. The physics step stays as it is, and the earlier scale is not remembered, so
 * going back takes another behaviour.
 */
#include "addon/core/qvTimeScaleSMB.h"

#include "engine/anim/StateMachineBehaviourTable.h"
#include "engine/core/Time.h"

using namespace engine;

void qvTimeScaleSMB::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    // Cleared before the rule is asked, so that a new entry of the state can fire again.
    hasTriggered = false;
    if (StateTriggerRule::FiresOnEnter(triggerType)) {
        SetTimeScale();
    }
}

void qvTimeScaleSMB::OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    if (StateTriggerRule::FiresOnUpdate(triggerType, normalizedTime, stateInfo, hasTriggered)) {
        SetTimeScale();
    }
}

void qvTimeScaleSMB::OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    if (StateTriggerRule::FiresOnExit(triggerType)) {
        SetTimeScale();
    }
}

void qvTimeScaleSMB::SetTimeScale() {
    Time::SetTimeScale(targetTimeScale);
}

void qvTimeScaleSMB::Describe(StateMachineBehaviourTable<qvTimeScaleSMB>& table) {
    table.Base<qvStateMachineBehaviour>();
    table.Field("triggerType", &qvTimeScaleSMB::triggerType);
    table.Field("normalizedTime", &qvTimeScaleSMB::normalizedTime);
    table.Field("targetTimeScale", &qvTimeScaleSMB::targetTimeScale);
    table.Field("hasTriggered", &qvTimeScaleSMB::hasTriggered);
}
