#include "addon/abilities/qvSwimming.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "frontend/AutoplayPlayer.h"
#include "frontend/AutoplayScripts.h"
#include "tests/frontend/RoadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

using StepKind = AutoplayPlayer::StepKind;

struct StartCase {
    std::string scene;
    bool tour;
};

TEST(AutoplayCityTourScriptTest, AGameStartedInTheCityTakesTheTourAndAnyOtherStartTheFullRun) {
    const StartCase cases[] = {{"GamePlay", true}, {"2", true}, {"", false}, {"0", false}, {"MainMenu", false}};
    const std::vector<AutoplayPlayer::Step> tour = AutoplayScripts::GetCityTour();
    for (const StartCase& c : cases) {
        std::vector<AutoplayPlayer::Step> script = AutoplayScripts::GetScriptFor(c.scene);
        ASSERT_FALSE(script.empty()) << c.scene;
        EXPECT_EQ(script.size() == tour.size() && script.front().kind == StepKind::Note, c.tour) << c.scene;
    }
}

TEST(AutoplayCityTourScriptTest, EveryStopSaysItsNameBeforeItsSteps) {
    std::vector<AutoplayScripts::TourStop> stops = AutoplayScripts::GetCityTourStops();
    std::vector<AutoplayPlayer::Step> script = AutoplayScripts::PlayTour(stops);
    std::size_t at = 0;
    for (const AutoplayScripts::TourStop& stop : stops) {
        ASSERT_FALSE(stop.steps.empty()) << stop.name;
        ASSERT_LT(at, script.size());
        EXPECT_EQ(script[at].kind, StepKind::Note);
        EXPECT_EQ(script[at].text, "tour stop: " + stop.name);
        at += 1 + stop.steps.size();
    }
    EXPECT_EQ(at, script.size());
}

class AutoplayCityTourTest : public testing_support::RoadFixture {};

// A short tour in the city: the hub's motorbike, a walk, then the travel canvas to the beach for a swim and out
// onto dry sand; each stop is named as it begins, and nothing warns.
TEST_F(AutoplayCityTourTest, AShortTourRidesTeleportsToTheBeachSwimsAndEndsOnFoot) {
    SceneManager::LoadScene("GamePlay");
    RunUntil(0.5);
    std::vector<AutoplayScripts::TourStop> all = AutoplayScripts::GetCityTourStops();
    std::vector<AutoplayScripts::TourStop> stops;
    for (const AutoplayScripts::TourStop& stop : all) {
        if (stop.name == "the motorbike" || stop.name == "walking" || stop.name == "swimming at the beach") {
            stops.push_back(stop);
        }
    }
    ASSERT_EQ(stops.size(), 3u);
    GameObject* hero = GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr) << log().Dump();
    qvSwimming* swim = hero->GetComponent<qvSwimming>();
    ASSERT_NE(swim, nullptr);
    int entered = 0;
    int left = 0;
    bool swam = false;
    swim->OnEnterWater.AddListener([&] { ++entered; });
    swim->OnExitWater.AddListener([&] { ++left; });
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayScripts::PlayTour(stops));

    for (double t = 1.0; t < 60.0 && !player.IsFinished(); t += 0.25) {
        RunUntil(t);
        swam = swam || swim->GetSwimMode() == qvSwimming::SwimModeAnimatorState::AboveWater;
    }

    EXPECT_TRUE(player.IsFinished());
    for (const AutoplayScripts::TourStop& stop : stops) {
        EXPECT_TRUE(log().Has(LogLevel::Info, "Autoplay: tour stop: " + stop.name)) << stop.name;
    }
    const std::vector<std::string>& taps = player.GetTaps();
    EXPECT_NE(std::find(taps.begin(), taps.end(), "MotorCycleCanvas/MotorCycleExitButton"), taps.end())
        << "off the bike";
    EXPECT_GE(entered, 1);
    EXPECT_TRUE(swam) << "swimming at the surface";
    EXPECT_GE(left, 1) << "out onto the sand";
    EXPECT_FALSE(swim->isOnAction);
    Vector3 at = hero->GetTransform().GetPosition();
    EXPECT_LT(at.x, -160.0f) << "on the harbour's beach, west of the water";
    EXPECT_GT(at.z, -60.0f);
    EXPECT_LT(at.z, 60.0f);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
    EXPECT_EQ(log().Count(LogLevel::Error), 0) << log().Dump();
}

}  // namespace
