#pragma once

#include "engine/anim/AnimationClip.h"

#include <vector>

namespace engine {

// Works out which timed events one playback step passes, so every player fires them the same way: exactly
// once per pass of their time, in time order, across loop wraps.
class AnimationEventTimeline final {
public:
    // A step of playback in normalized time (1 = one length; a looping clip's time keeps growing past 1).
    struct Span {
        double from = 0.0;
        double to = 0.0;
        bool includeFrom = false;  // true on the step that enters the clip, so an event at the start time fires
        bool looping = false;      // a looping clip passes each event once per loop; others only once
    };

    // A step that covers more loops than this fires only the passes of about its latest this many loops: a
    // frame hitch must not turn into thousands of calls.
    static constexpr int kMaxLoopsPerStep = 64;

    // The events passed, copied (a receiver may change the clip while they are fired), in firing order.
    [[nodiscard]] static std::vector<AnimationEvent> CollectPassed(const std::vector<AnimationEvent>& events,
                                                                   const Span& span);
};

}  // namespace engine
