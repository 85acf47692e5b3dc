/*
 * Decides on each update whether a state's normalized-time point has been reached, with the caller
 * holding the fired flag.
 */
#include "addon/core/StateTriggerRule.h"

#include "engine/anim/AnimatorStateInfo.h"

#include <cmath>

bool StateTriggerRule::FiresOnUpdate(StateTriggerType type, float point, const engine::AnimatorStateInfo& info,
                                     bool& hasTriggered) {
    if (type != StateTriggerType::NormalizedTime || hasTriggered) {
        return false;
    }
    // Dropping the whole part removes completed loops: a time of 2.3 leaves 0.3, which passes a
    // point of 0.25 but not one of 0.5.
    const float whole = std::floor(info.normalizedTime);
    if (info.normalizedTime - whole < point) {
        return false;
    }
    hasTriggered = true;
    return true;
}
