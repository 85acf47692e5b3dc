/*
 * Checks on which frame animation events reach an object's components, and in what order, through
 * loops, long steps, cross fades and deactivation. Each test plays a small JSON controller for a
 * number of frames and compares the recorded calls, written as name, argument and frame, such as
 * Hit(7)@2. The usual step of 0.125 s is exact in binary, so the middle of a one-second clip falls
 * exactly on frame 4.
 */
#include "tests/engine/anim/AnimTestRig.h"

#include <gtest/gtest.h>

using namespace engine;
using anim_test::AnimatorFixture;

namespace {

using Calls = std::vector<std::string>;

class AnimatorEventTest : public AnimatorFixture {};

// One-state controllers: `stateJson` is the body of the only state.
std::string OneState(std::string_view stateJson) {
    // The text goes after the name inside the same JSON object, so it must be a plain list of keys
    // without braces of its own.
    return fmt::format(R"({{"layers": [{{"name": "Base", "states": [{{"name": "Swing", {}}}]}}]}})", stateJson);
}

TEST_F(AnimatorEventTest, TimedEventsFireOncePerPassAtTheirTime) {
    struct Case {
        const char* name;
        std::string state;
        double frameSeconds;
        int frames;
        Calls expected;
    };
    // In the case with three loops, 0.3 s over a 0.1 s clip passes the middle three times per
    // frame. A looping start fires on frame 1 and then at whole seconds, frames 8 and 16.
    const Case cases[] = {
        {"halfway through a clip that plays once: frame 4 of 0.125 s",
         R"("length": 1, "events": [{"time": 0.5, "function": "Ping"}])",
         0.125,
         20,
         {"Ping@4"}},
        {"an event at 0 fires on entry, in the first step",
         R"("length": 1, "events": [{"time": 0, "function": "Ping"}])",
         0.125,
         10,
         {"Ping@1"}},
        {"the end of a clip that plays once fires when the end is reached, and never again",
         R"("length": 1, "events": [{"time": 1, "function": "Ping"}])",
         0.125,
         20,
         {"Ping@8"}},
        {"a looping clip fires in every loop: frames 4, 12 and 20",
         R"("length": 1, "loop": true, "events": [{"time": 0.5, "function": "Ping"}])",
         0.125,
         20,
         {"Ping@4", "Ping@12", "Ping@20"}},
        {"a looping clip's start fires on entry and at each wrap",
         R"("length": 1, "loop": true, "events": [{"time": 0, "function": "Ping"}])",
         0.125,
         17,
         {"Ping@1", "Ping@8", "Ping@16"}},
        {"a step covering three loops fires three times in that step",
         R"("length": 0.1, "loop": true, "events": [{"time": 0.5, "function": "Ping"}])",
         0.3,
         2,
         {"Ping@1", "Ping@1", "Ping@1", "Ping@2", "Ping@2", "Ping@2"}},
        {"speed doubles the pace: halfway at frame 2",
         R"("length": 1, "speed": 2, "events": [{"time": 0.5, "function": "Ping"}])",
         0.125,
         8,
         {"Ping@2"}},
        {"events carry their argument and fire in time order",
         R"("length": 1, "events": [{"time": 0.75, "function": "Say", "argument": "late"},
                                    {"time": 0.25, "function": "Hit", "argument": 7}])",
         0.125,
         8,
         {"Hit(7)@2", "Say(late)@6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = MakeAnimated(LoadController(OneState(c.state), "Events"));
        // The frame counter runs on from case to case, so expected frames are counted from here.
        int start = Time::frameCount();
        RunFrames(c.frames, c.frameSeconds);

        Calls shifted;
        for (const std::string& call : Events(animator).calls) {
            // Keeps the text up to and including '@' and makes the number relative: with a start
            // of 20, "Ping@24" becomes "Ping@4".
            std::size_t at = call.find('@');
            shifted.push_back(call.substr(0, at + 1) + std::to_string(std::stoi(call.substr(at + 1)) - start));
        }
        EXPECT_EQ(shifted, c.expected);
        // The next case loads another controller under the same name, Events, so this object and
        // its assets go first.
        Object::DestroyImmediate(&animator.GetGameObject());
        Assets::Clear();
    }
}

TEST_F(AnimatorEventTest, CrossFadeKeepsFiringTheOldStateAndFiresTheNewOneAsItPlays) {
    Animator& animator = MakeAnimated(LoadController(R"({"layers": [{"name": "Base", "states": [
        {"name": "Run", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "Hit", "argument": 1}]},
        {"name": "Punch", "length": 1, "events": [{"time": 0, "function": "Hit", "argument": 2},
                                                 {"time": 0.25, "function": "Hit", "argument": 3}]}]}]})"));
    RunFrames(3, 0.125);  // Run at 0.375
    animator.CrossFadeInFixedTime("Punch", 0.5f);

    RunFrames(1, 0.125);  // the fade starts: Punch enters at 0 and both advance by 0.125
    // Run moves from 0.375 to 0.5 in this frame, so both states fire, the entry event of the new
    // one first.
    EXPECT_EQ(Events(animator).calls, (Calls{"Hit(2)@4", "Hit(1)@4"}));
    EXPECT_TRUE(animator.IsInTransition(0));

    RunFrames(3, 0.125);  // Punch passes 0.25 during the fade; the fade ends at 0.5 s
    // Punch stood at 0.125 after frame 4, so it reaches 0.25 on frame 5.
    EXPECT_EQ(Events(animator).calls, (Calls{"Hit(2)@4", "Hit(1)@4", "Hit(3)@5"}));
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Punch"));

    RunFrames(16, 0.125);  // Punch has ended; Run no longer plays
    // These 2 seconds would take a looping Run through 0.5 twice more, so an unchanged count shows
    // it has stopped.
    EXPECT_EQ(Events(animator).calls.size(), 3u);
}

TEST_F(AnimatorEventTest, AnEventNoComponentReceivesIsAnError) {
    MakeAnimated(LoadController(OneState(R"("length": 1, "events": [{"time": 0.25, "function": "Missing"}])")));
    RunFrames(2, 0.125);
    ExpectError("SendMessage 'Missing' has no receiver on 'Hero'");
}

TEST_F(AnimatorEventTest, DeactivatingTheObjectFromAnEventStopsTheRestOfTheStep) {
    Animator& animator = MakeAnimated(LoadController(OneState(R"("length": 1, "events": [
        {"time": 0.25, "function": "Vanish"}, {"time": 0.25, "function": "Ping"}])")));
    // Move callbacks are recorded as well, so that the one missing from frame 2 can be seen.
    Events(animator).recordMoves = true;
    RunFrames(4, 0.125);
    // No Ping after the object went inactive, and no move callback for the step it left.
    EXPECT_EQ(Events(animator).calls, (Calls{"Move@1", "Vanish@2"}));
}

}  // namespace
