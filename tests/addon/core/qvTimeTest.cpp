/*
 * Checks slow motion end to end: a scale set through qvTime has to reach the engine's Time, its
 * physics step and the readings qvTime hands back. The scale and the unscaled flag are static
 * state shared by the tests, so the fixture clears both after each one. The last test plays a
 * one-state animator and reads its progress, rounded, through qvTime.
 */
#include "addon/core/qvTime.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class qvTimeTest : public testing_support::EngineFixture {
protected:
    // Runs even when a test stops at a failed assertion, so a scale left in slow motion cannot
    // distort the timing of the next test.
    void TearDown() override {
        qvTime::ResetMotionTimeScale();
        qvTime::UseUnscaledTime = false;
        EngineFixture::TearDown();
    }
};

// The physics step follows the time scale from the step it had before slow motion, so repeated calls do not
// compound, a pause keeps a usable step, and the reset brings back the original step.
TEST_F(qvTimeTest, SlowMotionScalesThePhysicsStepFromItsOriginalValue) {
    ASSERT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    qvTime::SetMotionTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    // Working from the current step of 0.01 instead of the kept 0.02 would give 0.005 here.
    qvTime::SetMotionTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f) << "no compounding";
    qvTime::SetMotionTimeScale(0.25f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);

    qvTime::SetMotionTimeScale(0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f) << "a pause keeps a positive step";

    qvTime::ResetMotionTimeScale();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FALSE(qvTime::HasMotionTimeScale());
    EXPECT_EQ(log().Count(LogLevel::Warning, "Time."), 0) << log().Dump();
}

// Unscaled readings only while the time scale is not 1 and UseUnscaledTime is set.
TEST_F(qvTimeTest, ReadsUnscaledTimeOnlyInSlowMotionWhenAskedTo) {
    qvTime::SetMotionTimeScale(0.5f);
    Tick(0.1);
    EXPECT_FLOAT_EQ(qvTime::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(qvTime::fixedDeltaTime(), 0.01f);

    // No tick separates these readings from the ones above, so both sets describe the same 0.1 s
    // frame. The step is scaled back up: 0.01 / 0.5 = 0.02.
    qvTime::UseUnscaledTime = true;
    EXPECT_TRUE(qvTime::IsUnscaledMode());
    EXPECT_FLOAT_EQ(qvTime::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(qvTime::smoothDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(qvTime::fixedDeltaTime(), 0.02f) << "the real seconds one step spans";
    EXPECT_FLOAT_EQ(qvTime::time(), Time::unscaledTime());

    qvTime::ResetMotionTimeScale();
    EXPECT_FALSE(qvTime::IsUnscaledMode());
}

TEST_F(qvTimeTest, GetNormalizedTimeRoundsThePassOfThePlayingState) {
    std::string error;
    auto controller = AnimatorControllerLoader::LoadText(
        R"({"layers": [{"name": "Base", "states": [{"name": "Run", "length": 0.8, "loop": true}]}]})", "Run.json",
        error);
    ASSERT_NE(controller, nullptr) << error;
    Ref<AnimatorController> asset(&Assets::Add("qvTimeRun", std::move(controller)));
    Animator& animator = GameObject::Create("Runner").AddComponent<Animator>();
    animator.SetController(asset);

    RunFrames(74, 0.0125);  // 0.925 s: 1.15625 passes of 0.8 s
    // The whole pass is dropped, leaving 0.15625; the last argument is the number of decimals, so
    // two give 0.16 and one gives 0.2.
    EXPECT_FLOAT_EQ(qvTime::GetNormalizedTime(animator, 0, 2), 0.16f);
    EXPECT_FLOAT_EQ(qvTime::GetNormalizedTime(animator, 0, 1), 0.2f);
}

}  // namespace
