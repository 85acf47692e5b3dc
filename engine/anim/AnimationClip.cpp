/*
 * Inserts each event at the upper bound of its time, behind those with an equal time, so no later
 * sort is needed.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddEvent(AnimationEvent event) {
    auto position =
        std::upper_bound(events_.begin(), events_.end(), event.normalizedTime,
                         [](float time, const AnimationEvent& other) { return time < other.normalizedTime; });
    events_.insert(position, std::move(event));
}

}  // namespace engine
