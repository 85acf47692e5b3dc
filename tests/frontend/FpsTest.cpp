#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/GUI.h"
#include "frontend/Fps.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

class FpsTest : public testing_support::EngineFixture {
protected:
    Fps& MakeCounter() { return GameObject::Create("FpsLabel").AddComponent<Fps>(); }
};

struct RateCase {
    const char* name;
    double framesPerSecond;
    const char* expectedLabel;
};

const RateCase kRateCases[] = {
    {"a half rounds up to the even 60", 59.5, "FPS :60"},
    {"a half rounds down to the even 58", 58.5, "FPS :58"},
    {"a steady 60", 60.0, "FPS :60"},
    {"just above a half rounds up", 30.6, "FPS :31"},
};

TEST_F(FpsTest, ReadsTheFrameRateRoundedHalfToEven) {
    for (const RateCase& c : kRateCases) {
        SCOPED_TRACE(c.name);
        Fps& counter = MakeCounter();

        // The first reading comes 0.1 s after start.
        RunFor(0.15, 1.0 / c.framesPerSecond);

        EXPECT_EQ(counter.label, c.expectedLabel);
        Object::DestroyImmediate(&counter.GetGameObject());
    }
}

TEST_F(FpsTest, ReadsAgainEveryPointSixSeconds) {
    Fps& counter = MakeCounter();
    RunFor(0.15, 1.0 / 60.0);
    ASSERT_EQ(counter.label, "FPS :60");

    // The next reading is due 0.6 s after the first: still the old one just before, the new rate just after.
    RunFor(0.5, 1.0 / 30.0);
    EXPECT_EQ(counter.label, "FPS :60");
    RunFor(0.2, 1.0 / 30.0);
    EXPECT_EQ(counter.label, "FPS :30");
}

TEST_F(FpsTest, ShowsPauseWhileTheGameIsFrozenAndCountsAgainAfter) {
    Time::SetTimeScale(0.0f);
    Fps& counter = MakeCounter();
    Tick();
    EXPECT_EQ(counter.label, "Pause");

    // Its waits count game time, so at time scale 0 it never gets to read the frame rate.
    RunFor(5.0);
    EXPECT_EQ(counter.label, "Pause");

    // Once the game runs again, the pause wait (0.5 s) and the settling wait (0.1 s) pass before it reads.
    Time::SetTimeScale(1.0f);
    RunFor(0.55);
    EXPECT_EQ(counter.label, "Pause");
    RunFor(0.1);
    EXPECT_EQ(counter.label, "FPS :60");
}

TEST_F(FpsTest, ShowsPauseAtAnySlowMotionToo) {
    Fps& counter = MakeCounter();
    Time::SetTimeScale(0.5f);
    RunFor(0.1);
    EXPECT_EQ(counter.label, "Pause");
    Time::SetTimeScale(1.0f);
}

TEST_F(FpsTest, DrawsItsLabelTopLeftInLargeTextAboveDepthZero) {
    MakeCounter();
    RunFor(0.15);
    Tick();

    const std::vector<GuiLabel>& labels = GUI::GetLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "FPS :60");
    EXPECT_EQ(labels[0].position.x, 5.0f);
    EXPECT_EQ(labels[0].position.y, 40.0f);
    EXPECT_EQ(labels[0].position.width, 200.0f);
    EXPECT_EQ(labels[0].position.height, 50.0f);
    EXPECT_EQ(labels[0].style.fontSize, 32);
    EXPECT_EQ(labels[0].depth, 2);
    // The depth is the label's own: what other scripts draw afterwards keeps the default.
    EXPECT_EQ(GUI::depth(), 0);
}

}  // namespace
