/*
 * Tests the city tour on two levels. The script tests inspect the steps as plain data, without
 * loading a scene: which script a start scene selects, how stops are joined, and which buttons the
 * level stops tap. The scene tests load GamePlay, install a shortened tour built from named stops,
 * run until it finishes or time is up, and then check events, the log and positions.
 */
#include "addon/abilities/qvGrapplingHook.h"
#include "addon/abilities/qvGrapplingRope.h"
#include "addon/abilities/qvSwimming.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "frontend/AutoplayPlayer.h"
#include "frontend/AutoplayScripts.h"
#include "tests/frontend/RoadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The tour's stops of those names, in the tour's order.
std::vector<AutoplayScripts::TourStop> StopsNamed(const std::vector<std::string>& names) {
    std::vector<AutoplayScripts::TourStop> stops;
    for (const AutoplayScripts::TourStop& stop : AutoplayScripts::GetCityTourStops()) {
        // A name that matches no stop is dropped without a sign, and the order of the names has no
        // effect. Callers therefore assert the number of stops they get back.
        if (std::find(names.begin(), names.end(), stop.name) != names.end()) {
            stops.push_back(stop);
        }
    }
    return stops;
}

using StepKind = AutoplayPlayer::StepKind;

// Pairs a start scene, given by name or by number as text, with whether it should select the tour.
struct StartCase {
    std::string scene;
    bool tour;
};

TEST(AutoplayCityTourScriptTest, AGameStartedInTheCityTakesTheTourAndAnyOtherStartTheFullRun) {
    // "GamePlay" and "2" both lead to the tour; an empty name, "0" and "MainMenu" do not.
    const StartCase cases[] = {{"GamePlay", true}, {"2", true}, {"", false}, {"0", false}, {"MainMenu", false}};
    const std::vector<AutoplayPlayer::Step> tour = AutoplayScripts::GetCityTour();
    for (const StartCase& c : cases) {
        std::vector<AutoplayPlayer::Step> script = AutoplayScripts::GetScriptFor(c.scene);
        ASSERT_FALSE(script.empty()) << c.scene;
        // Steps are not compared one by one: a script counts as the tour when it has the same
        // length and opens with a Note.
        EXPECT_EQ(script.size() == tour.size() && script.front().kind == StepKind::Note, c.tour) << c.scene;
    }
}

TEST(AutoplayCityTourScriptTest, EveryStopSaysItsNameBeforeItsSteps) {
    std::vector<AutoplayScripts::TourStop> stops = AutoplayScripts::GetCityTourStops();
    std::vector<AutoplayPlayer::Step> script = AutoplayScripts::PlayTour(stops);
    // Index of the note expected next. A stop with three steps takes up four places, so after a
    // note at 0 the next one is due at 4.
    std::size_t at = 0;
    for (const AutoplayScripts::TourStop& stop : stops) {
        ASSERT_FALSE(stop.steps.empty()) << stop.name;
        // Guards the indexing below when the script is shorter than its stops call for.
        ASSERT_LT(at, script.size());
        EXPECT_EQ(script[at].kind, StepKind::Note);
        EXPECT_EQ(script[at].text, "tour stop: " + stop.name);
        at += 1 + stop.steps.size();
    }
    // Landing exactly on the end shows that nothing is added after the last stop.
    EXPECT_EQ(at, script.size());
}

// Names a stop together with the full paths of the button that must start its level and the one
// that must leave it.
struct LevelCase {
    std::string stop;
    std::string playButton;
    std::string leaveButton;
};

// The levels are played from the tour's own markers with the mini-games' steps: each starts its level and leaves
// from its success panel, and none travels on the way.
TEST(AutoplayCityTourScriptTest, EachLevelStopStartsItsLevelAndLeavesFromItsSuccessPanel) {
    const LevelCase cases[] = {
        {"a bottle level", "PlayerCanvas/BottleMissionPannel/PlayButton", "MiniGamesCanvas/BottleSuccess/LeaveButton"},
        {"a duck level", "PlayerCanvas/DuckMissionPannel/PlayButton", "MiniGamesCanvas/DuckSuccess/LeaveButton"},
    };
    const std::vector<AutoplayScripts::TourStop> stops = AutoplayScripts::GetCityTourStops();
    for (const LevelCase& c : cases) {
        const auto stop = std::find_if(stops.begin(), stops.end(),
                                       [&](const AutoplayScripts::TourStop& s) { return s.name == c.stop; });
        // The iterator is dereferenced below, so a renamed stop has to end the test here.
        ASSERT_NE(stop, stops.end()) << c.stop;
        // Keeps the taps in script order, which the search below relies on.
        std::vector<std::string> taps;
        int travels = 0;
        for (const AutoplayPlayer::Step& step : stop->steps) {
            if (step.kind == StepKind::Tap) {
                taps.push_back(step.button);
                travels += step.button.starts_with("TravelCanvas/") ? 1 : 0;
            }
        }
        const auto play = std::find(taps.begin(), taps.end(), c.playButton);
        EXPECT_NE(play, taps.end()) << c.stop;
        // Searching from the play button onwards makes the order part of the check: a leave button
        // tapped earlier does not count. With no play button the range is empty, so this fails
        // too.
        EXPECT_NE(std::find(play, taps.end(), c.leaveButton), taps.end()) << c.stop;
        // One tap on the travel canvas is allowed per stop; a second one would mean travelling
        // again.
        EXPECT_LE(travels, 1) << c.stop;
    }
}

class AutoplayCityTourTest : public testing_support::RoadFixture {};

// A short tour in the city: a walk, the hub's motorbike, then the travel canvas to the harbour for a swim; each
// stop is named as it begins, and nothing warns.
TEST_F(AutoplayCityTourTest, AShortTourRidesTeleportsToTheHarbourAndSwims) {
    SceneManager::LoadScene("GamePlay");
    RunUntil(0.5);
    const std::vector<AutoplayScripts::TourStop> stops =
        StopsNamed({"walking", "the motorbike", "swimming in the harbour"});
    // Catches a stop that was renamed in the tour, which would otherwise just shorten the script.
    ASSERT_EQ(stops.size(), 3u);
    GameObject* hero = GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr) << log().Dump();
    qvSwimming* swim = hero->GetComponent<qvSwimming>();
    ASSERT_NE(swim, nullptr);
    int entered = 0;
    // Attached before the script is installed, so the count covers the whole tour.
    swim->OnEnterWater.AddListener([&] { ++entered; });
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayScripts::PlayTour(stops));

    // Ends early once the script is done; the 60 second limit turns a stuck step into a failed
    // check instead of an endless run.
    for (double t = 1.0; t < 60.0 && !player.IsFinished(); t += 0.25) {
        RunUntil(t);
    }
    // RunUntil takes an absolute time, so this gives the game one more second after the script
    // ends before the swim mode and position are read.
    RunUntil(Time::realtimeSinceStartupAsDouble() + 1.0);

    EXPECT_TRUE(player.IsFinished());
    for (const AutoplayScripts::TourStop& stop : stops) {
        EXPECT_TRUE(log().Has(LogLevel::Info, "Autoplay: tour stop: " + stop.name)) << stop.name;
    }
    const std::vector<std::string>& taps = player.GetTaps();
    // The exit button is tapped from the motorbike's own canvas, so finding it in the taps shows
    // that the ride was ended as well as begun.
    EXPECT_NE(std::find(taps.begin(), taps.end(), "MotorCycleCanvas/MotorCycleExitButton"), taps.end())
        << "off the bike";
    // Exactly one entry: bobbing in and out of the water would count more.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(swim->GetSwimMode(), qvSwimming::SwimModeAnimatorState::AboveWater) << "swimming at the surface";
    Vector3 at = hero->GetTransform().GetPosition();
    // The four bounds box in the basin: x between -165 and -130, z between -15 and 15.
    EXPECT_GT(at.x, -165.0f) << "in the harbour's basin";
    EXPECT_LT(at.x, -130.0f);
    EXPECT_GT(at.z, -15.0f);
    EXPECT_LT(at.z, 15.0f);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
    EXPECT_EQ(log().Count(LogLevel::Error), 0) << log().Dump();
}

// The hook takes the hero onto the tower's roof, and on the harbour's shore the rope finds the pillar out in the
// basin in the camera's centre; each starts its action once.
TEST_F(AutoplayCityTourTest, TheHookAndTheRopeEachStartTheirAction) {
    SceneManager::LoadScene("GamePlay");
    RunUntil(0.5);
    // Walking is kept as the first stop, ahead of the two abilities.
    const std::vector<AutoplayScripts::TourStop> stops = StopsNamed({"walking", "the hook", "the rope"});
    ASSERT_EQ(stops.size(), 3u);
    GameObject* hero = GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr) << log().Dump();
    qvGrapplingHook* hook = hero->GetComponentInChildren<qvGrapplingHook>(true);
    qvGrapplingRope* rope = hero->GetComponentInChildren<qvGrapplingRope>(true);
    ASSERT_NE(hook, nullptr);
    ASSERT_NE(rope, nullptr);
    int hooks = 0;
    int ropes = 0;
    // Counts starts, not finishes, so a second attempt after a failed one would show up as 2.
    hook->OnStartAction.AddListener([&] { ++hooks; });
    rope->OnStartAction.AddListener([&] { ++ropes; });
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayScripts::PlayTour(stops));

    for (double t = 1.0; t < 40.0 && !player.IsFinished(); t += 0.25) {
        RunUntil(t);
    }

    EXPECT_TRUE(player.IsFinished());
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(ropes, 1);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

// The parked car in the home yard is a real drivable car: the stick drives it down the yard.
TEST_F(AutoplayCityTourTest, TheParkedCarDrivesUnderTheStick) {
    SceneManager::LoadScene("GamePlay");
    RunUntil(0.5);
    // A hand-made first stop that travels home, because the car stop is taken out of the tour and
    // would otherwise begin wherever the scene puts the hero.
    std::vector<AutoplayScripts::TourStop> stops{{"home", {AutoplayScripts::Travel(AutoplayScripts::kTeleportHome)}}};
    const std::vector<AutoplayScripts::TourStop> car = StopsNamed({"a traffic car"});
    stops.insert(stops.end(), car.begin(), car.end());
    ASSERT_EQ(stops.size(), 2u);
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayScripts::PlayTour(stops));
    std::optional<Vector3> boarded;
    float farthest = 0.0f;
    for (double t = 1.0; t < 30.0 && !player.IsFinished(); t += 0.25) {
        RunUntil(t);
        // Looked up afresh at each step, since the car may not exist yet or may be gone again.
        if (const GameObject* car = GameObject::Find("DrivableCar(Clone)")) {
            const Vector3 at = car->GetTransform().GetPosition();
            // Keeps the first position seen and ignores later ones, so distances are measured from
            // where the car was first found.
            boarded = boarded.value_or(at);
            farthest =
                std::max(farthest, Vector3::Distance(Vector3(at.x, 0.0f, at.z), Vector3(boarded->x, 0.0f, boarded->z)));
        }
    }

    EXPECT_TRUE(player.IsFinished());
    // Without a car the distance would stay at 0; this tells a car that never appeared from one
    // that did not move.
    ASSERT_TRUE(boarded.has_value()) << "the car was never taken";
    EXPECT_GT(farthest, 2.0f);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

}  // namespace
