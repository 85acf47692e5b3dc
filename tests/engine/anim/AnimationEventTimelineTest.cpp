/*
 * Checks which animation events a step in normalized time passes. CollectPassed takes the step as
 * a span and returns the events in the order they fire. A second test bounds how many loops a
 * single huge step may fire.
 */
#include "engine/anim/AnimationEventTimeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

AnimationEvent At(float time, const char* name) {
    AnimationEvent event;
    event.normalizedTime = time;
    event.functionName = name;
    return event;
}

TEST(AnimationEventTimelineTest, PassesEachMarkOnceInTimeOrder) {
    const std::vector<AnimationEvent> events = {At(0.0f, "start"), At(0.5f, "middle"), At(1.0f, "end")};
    struct Case {
        const char* name;
        AnimationEventTimeline::Span span;
        std::vector<std::string> expected;
    };
    // A span holds the start, the end, whether a mark right at the start counts, and whether the
    // clip loops. The end itself is included. From 0.25 to 2.25 a looping step passes 0.5 and 1.0,
    // then 0.0, 0.5 and 1.0 of the second loop, then 0.0 of the third.
    const Case cases[] = {
        {"entering at 0 passes the start only", {0.0, 0.0, true, false}, {"start"}},
        {"a step that starts at a mark leaves it to the step that reached it", {0.5, 0.75, false, false}, {}},
        {"a step that ends on a mark passes it", {0.25, 0.5, false, false}, {"middle"}},
        {"a clip that plays once passes its marks once, however long it lasts", {0.75, 3.0, false, false}, {"end"}},
        {"at a loop's wrap the end comes before the next start", {0.75, 1.25, false, true}, {"end", "start"}},
        {"two loops in one step", {0.25, 2.25, false, true}, {"middle", "end", "start", "middle", "end", "start"}},
        {"time running backwards passes nothing", {0.75, 0.25, false, true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> passed;
        for (const AnimationEvent& event : AnimationEventTimeline::CollectPassed(events, c.span)) {
            passed.push_back(event.functionName);
        }
        EXPECT_EQ(passed, c.expected);
    }
}

TEST(AnimationEventTimelineTest, AHugeStepFiresOnlyTheLatestLoops) {
    const std::vector<AnimationEvent> events = {At(0.5f, "middle")};
    AnimationEventTimeline::Span span{0.0, 100000.0, false, true};
    // One event per loop makes the event count equal the loop count. The extra one allowed below
    // leaves room for a loop only partly covered.
    auto fired = static_cast<int>(AnimationEventTimeline::CollectPassed(events, span).size());
    EXPECT_GE(fired, AnimationEventTimeline::kMaxLoopsPerStep);
    EXPECT_LE(fired, AnimationEventTimeline::kMaxLoopsPerStep + 1);
}

}  // namespace
