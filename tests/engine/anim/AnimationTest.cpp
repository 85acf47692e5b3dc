/*
 * Checks how the Animation component starts, stops, loops and fades clips and finds them by name.
 * MakePlayer builds an object with two clips, and the tests advance it in frames of 0.125 s, a
 * step that floating point holds exactly, so times and weights come out even. Play switches to one
 * clip at once, while CrossFade keeps the old clip going until its weight runs out. Clip events
 * land in the EventLog with their frame number.
 */
#include "engine/anim/Animation.h"
#include "tests/engine/anim/AnimTestRig.h"

#include <gtest/gtest.h>

using namespace engine;
using anim_test::AnimatorFixture;

namespace {

class AnimationTest : public AnimatorFixture {
protected:
    Ref<AnimationClip> MakeClip(const std::string& name, float length, WrapMode mode,
                                std::vector<AnimationEvent> events = {}) {
        auto clip = std::make_unique<AnimationClip>();
        clip->length = length;
        clip->wrapMode = mode;
        for (AnimationEvent& event : events) {
            clip->AddEvent(std::move(event));
        }
        return Assets::Add<AnimationClip>(name, std::move(clip));
    }

    // A player with "Clap" (1 s, once, an event at its middle) as its default clip and "Spin" (0.5 s, loop).
    Animation& MakePlayer(bool playAutomatically) {
        // Inactive while it is being set up, so the clips and the playAutomatically flag are in
        // place before activation starts the component.
        GameObject& object = GameObject::CreateInactive("Hero");
        object.AddComponent<anim_test::EventLog>();
        Animation& animation = object.AddComponent<Animation>();
        AnimationEvent middle;
        middle.normalizedTime = 0.5f;
        middle.functionName = "Ping";
        animation.clip = MakeClip("Clap", 1.0f, WrapMode::Once, {middle});
        animation.clips.push_back(MakeClip("Spin", 0.5f, WrapMode::Loop));
        animation.playAutomatically = playAutomatically;
        object.SetActive(true);
        return animation;
    }
};

TEST_F(AnimationTest, PlaysItsDefaultClipOnceAndStopsAtTheEnd) {
    Animation& animation = MakePlayer(true);
    // The default clip counts too, although only the other one was put in the clips list.
    EXPECT_EQ(animation.GetClipCount(), 2);
    EXPECT_FLOAT_EQ(animation.GetClipLength("Clap"), 1.0f);
    EXPECT_FLOAT_EQ(animation.GetClipLength("Spin"), 0.5f);

    RunFrames(1, 0.125);
    EXPECT_TRUE(animation.IsPlaying("Clap"));
    EXPECT_FALSE(animation.IsPlaying("Spin"));
    // Frame 4 ends at 4 * 0.125 = 0.5 s, the middle of the 1 s clip, hence Ping@4.
    RunFrames(3, 0.125);
    EXPECT_EQ(anim_test::EventLog::CallsOf(animation), (std::vector<std::string>{"Ping@4"}));
    // Frame 7 reaches 0.875 s, the last frame on which the clip is still playing.
    RunFrames(3, 0.125);
    EXPECT_TRUE(animation.IsPlayingAny());
    RunFrames(1, 0.125);  // 1 s: the end of a clip that plays once
    EXPECT_FALSE(animation.IsPlaying("Clap"));
    EXPECT_FALSE(animation.IsPlayingAny());
    EXPECT_FLOAT_EQ(animation.FindState("Clap")->time, 0.0f) << "rewound";
    // Another full second passes without a second Ping, so the rewound clip has not started again.
    RunFrames(8, 0.125);
    EXPECT_EQ(anim_test::EventLog::CallsOf(animation).size(), 1u);
}

TEST_F(AnimationTest, PlayStopsTheOthersAndLeavesAPlayingClipWhereItIs) {
    Animation& animation = MakePlayer(false);
    RunFrames(2, 0.125);
    EXPECT_FALSE(animation.IsPlayingAny()) << "nothing plays by itself";

    EXPECT_TRUE(animation.Play("Spin"));
    RunFrames(6, 0.125);  // 0.75 s of a 0.5 s loop
    EXPECT_TRUE(animation.IsPlaying("Spin"));
    // 0.75 s over a length of 0.5 s is 1.5: a looping state keeps counting and does not fold its
    // time back.
    EXPECT_FLOAT_EQ(animation.FindState("Spin")->GetNormalizedTime(), 1.5f);
    EXPECT_TRUE(animation.Play("Spin"));
    RunFrames(1, 0.125);
    // 0.75 + 0.125 = 0.875; a rewind would have left 0.125.
    EXPECT_FLOAT_EQ(animation.FindState("Spin")->time, 0.875f) << "Play did not rewind it";

    // Without a name, Play takes the default clip, and Spin stops at once because there is no
    // fade.
    EXPECT_TRUE(animation.Play());
    EXPECT_TRUE(animation.IsPlaying("Clap"));
    EXPECT_FALSE(animation.IsPlaying("Spin"));
    animation.Stop();
    EXPECT_FALSE(animation.IsPlayingAny());
}

TEST_F(AnimationTest, CrossFadePlaysBothUntilTheOldOneHasFadedOut) {
    Animation& animation = MakePlayer(false);
    animation.Play("Spin");
    RunFrames(1, 0.125);
    animation.CrossFade("Clap", 0.25f);
    EXPECT_TRUE(animation.IsPlaying("Spin"));
    EXPECT_TRUE(animation.IsPlaying("Clap"));

    // A fade of 0.25 s takes two of these frames. After the first, 0.125 / 0.25 puts both weights
    // at 0.5; after the second, Spin is at 0 and stops.
    RunFrames(1, 0.125);
    EXPECT_FLOAT_EQ(animation.FindState("Clap")->weight, 0.5f);
    EXPECT_FLOAT_EQ(animation.FindState("Spin")->weight, 0.5f);
    RunFrames(1, 0.125);
    EXPECT_FALSE(animation.IsPlaying("Spin"));
    EXPECT_TRUE(animation.IsPlaying("Clap"));
    EXPECT_FLOAT_EQ(animation.FindState("Clap")->weight, 1.0f);
}

TEST_F(AnimationTest, UnknownClipsWarnAndChangeNothing) {
    Animation& animation = MakePlayer(false);
    // Something has to be playing so that the checks at the end can show the failed calls left it
    // running.
    animation.Play("Spin");
    EXPECT_FALSE(animation.Play("Fly"));
    ExpectWarning("Animation.Play: 'Hero' has no clip 'Fly'");
    animation.CrossFade("Fly");
    ExpectWarning("Animation.CrossFade: 'Hero' has no clip 'Fly'");
    EXPECT_FLOAT_EQ(animation.GetClipLength("Fly"), 0.0f);
    ExpectWarning("Animation.GetClipLength: 'Hero' has no clip 'Fly'");
    EXPECT_TRUE(animation.IsPlaying("Spin"));
    EXPECT_FALSE(animation.IsPlaying("Fly"));
}

TEST_F(AnimationTest, ClipsAddedInCodeAndByOperationName) {
    Animation& animation = MakePlayer(false);
    // The clip's asset name is Wave, but the component knows it by the name given here, which the
    // later calls must use.
    animation.AddClip(MakeClip("Wave", 2.0f, WrapMode::ClampForever), "Hello");
    EXPECT_EQ(animation.GetClipCount(), 3);
    EXPECT_FLOAT_EQ(animation.GetClipLength("Hello"), 2.0f);

    // Reaches Play through its operation name, with the string passed on as the clip name.
    animation.GetGameObject().SendMessage("Play", Argument(std::string("Hello")));
    RunFrames(24, 0.125);  // 3 s of a 2 s clip that holds its end
    // Unlike a clip that plays once, this one still counts as playing after its end.
    EXPECT_TRUE(animation.IsPlaying("Hello"));
    // Removing a clip that is playing must also end its playback, not just take it off the list.
    animation.RemoveClip("Hello");
    EXPECT_EQ(animation.GetClipCount(), 2);
    EXPECT_FALSE(animation.IsPlayingAny());
}

}  // namespace
