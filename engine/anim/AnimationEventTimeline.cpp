#include "engine/anim/AnimationEventTimeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<AnimationEvent> AnimationEventTimeline::CollectPassed(const std::vector<AnimationEvent>& events,
                                                                  const Span& span) {
    std::vector<AnimationEvent> passed;
    if (events.empty() || span.to < span.from || (span.to == span.from && !span.includeFrom)) {
        return passed;
    }
    auto isPassed = [&span](double mark) {
        return (span.includeFrom ? mark >= span.from : mark > span.from) && mark <= span.to;
    };
    if (!span.looping) {
        for (const AnimationEvent& event : events) {
            if (isPassed(event.normalizedTime)) {
                passed.push_back(event);
            }
        }
        return passed;
    }
    // Loop k holds the marks k + t; an event at t = 1 of loop k falls on the same instant as t = 0 of loop k + 1
    // and fires first, as the end of one pass comes before the start of the next.
    auto last = static_cast<long long>(std::floor(span.to));
    auto first = std::max(0LL, static_cast<long long>(std::floor(span.from)) - 1);
    first = std::max(first, last - kMaxLoopsPerStep);
    for (long long loop = first; loop <= last; ++loop) {
        for (const AnimationEvent& event : events) {
            if (isPassed(static_cast<double>(loop) + event.normalizedTime)) {
                passed.push_back(event);
            }
        }
    }
    return passed;
}

}  // namespace engine
