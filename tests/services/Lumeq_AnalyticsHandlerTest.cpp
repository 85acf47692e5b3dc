/*
 * Checks which analytics events reach the SDK, under which names, and when. A handler first runs a
 * dependency check that takes simulated time; events sent before it answers are dropped, and later
 * ones go out with a prefix. Two flags follow the check: one belongs to the handler, the other is
 * static and outlives it. The tests read the SDK's event list, its call record and the log, so the
 * clock has to be stepped past the check before an event can be expected.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "services/Constant.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Lumeq_AnalyticsHandlerTest : public testing_support::ServicesFixture {
protected:
    Lumeq_AnalyticsHandler& MakeHandler(const std::string& name = "Analytics") {
        return GameObject::Create(name).AddComponent<Lumeq_AnalyticsHandler>();
    }

    // Returns the names in the order they were sent, from the whole list so far, and fails the
    // test on any event that carries parameters.
    [[nodiscard]] static std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : AnalyticsSdk::Get().GetLoggedEvents()) {
            EXPECT_TRUE(event.parameters.empty()) << event.name << " carries parameters";
            names.push_back(event.name);
        }
        return names;
    }
};

TEST_F(Lumeq_AnalyticsHandlerTest, EventsAreDroppedUntilTheCheckAnswersAvailableThenSentWithThePrefix) {
    MakeHandler();
    Tick();

    // The check is still pending here. The same event is sent again after it, and the list must
    // hold one entry, so the first was neither sent nor queued.
    Lumeq_AnalyticsHandler::Instance->Analytics_DesignEvent("GamePlay");
    RunFor(kDependencyCheckSeconds + 0.05);
    Lumeq_AnalyticsHandler::Instance->Analytics_DesignEvent("GamePlay");

    EXPECT_EQ(SentNames(), (std::vector<std::string>{"FB_GamePlay"}));
    EXPECT_TRUE(Constant::analyticsInitialized);
    EXPECT_EQ(Lumeq_AnalyticsHandler::Instance->dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(log().Has(LogLevel::Info, "Wq >>Enabling data collection analytics."));
    EXPECT_TRUE(log().Has(LogLevel::Info, "FB_GamePlay"));
}

struct FailedStartCase {
    const char* Name;
    DependencyStatus Status;
    bool CheckStartFails;
    // Null when no log line is expected for the case; the loop then skips the log check.
    const char* ExpectedLine;
};

const FailedStartCase kFailedStartCases[] = {
    {"dependencies missing", DependencyStatus::Missing, false,
     " Wq >>Could not resolve all analytics dependencies: Missing"},
    {"update required", DependencyStatus::UpdateRequired, false,
     " Wq >>Could not resolve all analytics dependencies: UpdateRequired"},
    {"the check cannot start", DependencyStatus::Available, true, nullptr},
};

TEST_F(Lumeq_AnalyticsHandlerTest, AFailedCheckLeavesTheHandlerOffForGood) {
    for (const FailedStartCase& c : kFailedStartCases) {
        SCOPED_TRACE(c.Name);
        // Has to come before the handler is created, because the handler's check runs with these
        // settings.
        AnalyticsSdk::Get().Configure({kDependencyCheckSeconds, c.Status, c.CheckStartFails});
        GameObject& object = GameObject::Create("Analytics");
        Lumeq_AnalyticsHandler& handler = object.AddComponent<Lumeq_AnalyticsHandler>();
        // Read before the first frame, so the check made at start is the one call added below.
        int checksBefore = static_cast<int>(AnalyticsSdk::Get().GetCalls().size());

        // A full minute leaves room for a retry to appear in the call record.
        RunFor(60.0);
        handler.Analytics_DesignEvent("Restart");

        EXPECT_FALSE(handler.analyticsInitialized);
        EXPECT_FALSE(Constant::analyticsInitialized);
        EXPECT_TRUE(SentNames().empty());
        EXPECT_EQ(AnalyticsSdk::Get().GetCalls().size(), static_cast<std::size_t>(checksBefore) + 1u)
            << "one check and no retry";
        if (c.ExpectedLine != nullptr) {
            EXPECT_TRUE(log().Has(LogLevel::Info, c.ExpectedLine)) << log().Dump();
        }
        // Destroyed at once, so the next row starts without an earlier handler.
        Object::DestroyImmediate(Ref<Object>(&object));
    }
}

struct NameCase {
    const char* Name;
    std::function<void(Lumeq_AnalyticsHandler&)> Send;
    // Kept apart from the log line because the two can differ: for Select_Skin, 1 and 20, the
    // event ends in Character1Skin20 while the line ends in _Mode_1_Level_20.
    const char* ExpectedEvent;
    const char* ExpectedLine;
};

// Mode puts the number straight after the name, so World and -3 give FB_World-3. Level has no name
// of its own, so the prefix meets _Mode_ and a double underscore appears.
TEST_F(Lumeq_AnalyticsHandlerTest, EventNamesJoinTheirPartsWithDecimalNumbers) {
    const std::vector<NameCase> cases = {
        {"design", [](auto& h) { h.Analytics_DesignEvent("GamePlay"); }, "FB_GamePlay", "FB_GamePlay"},
        {"mode", [](auto& h) { h.Analytics_ProgressionEvent_Mode("Select_Character", 2); }, "FB_Select_Character2",
         "FB_Select_Character2"},
        {"negative mode", [](auto& h) { h.Analytics_ProgressionEvent_Mode("World", -3); }, "FB_World-3", "FB_World-3"},
        {"level", [](auto& h) { h.Analytics_ProgressionEvent_Level(1, 20); }, "FB__Mode_1_Level_20",
         "FB__Mode_1_Level_20"},
        {"gameplay names characters and skins but logs modes and levels",
         [](auto& h) { h.Analytics_ProgressionEvent_GamePlay("Select_Skin", 1, 20); }, "FB_Select_SkinCharacter1Skin20",
         "FB_Select_Skin_Mode_1_Level_20"},
        {"start working", [](auto& h) { h.Analytics_ProgressionEvent_StartWorking("Work", 3, 7); },
         "FB_Work_Mode_3_Level_7", "FB_Work_Mode_3_Level_7"},
        {"checkpoint", [](auto& h) { h.Analytics_ProgressionEvent_CheckPoint("Race", 1, 2, 3, 10); },
         "FB_Race_M_1_L_2_W_3_C_10", "FB_Race_M_1_L_2_W_3_C_10"},
    };
    Lumeq_AnalyticsHandler& handler = MakeHandler();
    RunFor(kDependencyCheckSeconds + 0.1);
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the lines of the start and of earlier rows, so the single line expected below is
        // this row's.
        log().Clear();

        c.Send(handler);

        // The list grows with each row, so the newest event is the last one.
        EXPECT_EQ(SentNames().back(), c.ExpectedEvent);
        // Stops the test here if no line was written, since the next check indexes the first
        // entry.
        ASSERT_EQ(log().Entries().size(), 1u);
        EXPECT_EQ(log().Entries()[0].message, c.ExpectedLine);
    }
}

TEST_F(Lumeq_AnalyticsHandlerTest, ASecondScenesHandlerReplacesInstanceWhileTheStartedFlagStays) {
    World& world = GetWorld();
    int firstScene = world.CreateScene("MainMenu", 1);
    world.SetActiveScene(firstScene);
    MakeHandler("MenuAnalytics");
    RunFor(kDependencyCheckSeconds + 0.1);
    ASSERT_TRUE(Constant::analyticsInitialized);

    int secondScene = world.CreateScene("GamePlay", 2);
    // The second scene is made active before the first is unloaded, so the new handler does not
    // depend on the scene that goes away.
    world.SetActiveScene(secondScene);
    world.UnloadScene(firstScene);
    Lumeq_AnalyticsHandler& second = MakeHandler("GamePlayAnalytics");
    Tick();
    // The static flag is still true from the first handler, but the new handler's own check has
    // not answered, and its own flag decides.
    Lumeq_AnalyticsHandler::Instance->Analytics_DesignEvent("Dropped");

    EXPECT_EQ(Lumeq_AnalyticsHandler::Instance.Resolve(), &second);
    EXPECT_TRUE(Constant::analyticsInitialized);
    EXPECT_FALSE(second.analyticsInitialized);
    RunFor(kDependencyCheckSeconds + 0.05);
    Lumeq_AnalyticsHandler::Instance->Analytics_DesignEvent("GamePlay");
    // An exact list, so it also proves that the event sent too early was not delivered later.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"FB_GamePlay"}));
}

TEST_F(Lumeq_AnalyticsHandlerTest, LogDesignEventCleansTheNameAndOnlyWritesOnceAnalyticsIsReady) {
    Constant::LogDesignEvent("a:b.c");
    EXPECT_TRUE(log().Entries().empty());

    // Set by hand because no handler exists in this test; the function looks at the static flag
    // alone. Colons and dots then become underscores, so a:b.c is written as a_b_c.
    Constant::analyticsInitialized = true;
    Constant::LogDesignEvent("a:b.c");

    ASSERT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(log().Entries()[0].message, "event Is:: a_b_c");
    EXPECT_TRUE(AnalyticsSdk::Get().GetCalls().empty()) << "nothing is sent to any SDK";
}

TEST_F(Lumeq_AnalyticsHandlerTest, TheDelayedStartChecksFourSecondsLater) {
    Lumeq_AnalyticsHandler& handler = GameObject::Create("Analytics").AddComponent<Lumeq_AnalyticsHandler>();
    Tick();
    // Taken after the first frame, so the check made at start is already included.
    std::size_t callsAfterStart = AnalyticsSdk::Get().GetCalls().size();

    handler.initFBWithDelay();
    // Stops 0.1 s short of the delay. A check that came too early would make the count below one
    // too high.
    RunFor(3.9);
    EXPECT_EQ(AnalyticsSdk::Get().GetCalls().size(), callsAfterStart + 1u);  // the collection switch
    // Brings the total to 4.1 s, just past the four seconds.
    RunFor(0.2);

    EXPECT_EQ(AnalyticsSdk::Get().GetCalls().back().name, "CheckAndFixDependenciesAsync");
}

}  // namespace
