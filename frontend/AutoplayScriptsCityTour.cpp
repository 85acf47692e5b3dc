// The city tour: a game started straight in the gameplay scene is shown round in under two minutes. By the hook
// tower: a walk, the hook onto its roof, the hub's motorbike, each power with the laser, a car lifted and thrown,
// a stone, a flight and a sprint. Then the home yard, where the tour's own markers stand a few steps apart: a
// bottle level and a duck level (each level moves the hero to its range and its end sends him home again), the
// robot, the dinosaur, the gorilla and the bull, the free helicopter and a parked car to drive. Last the harbour's
// shore: the rope out to the pillar in the basin, and a swim.
//
// The rope comes after the levels: its camera leaves the view pitched down, and a shot from the hip follows the
// camera's pitch. Left to the full run for want of time (each body costs a rewarded video and a closing ad): the
// boat and the shark from the phone.
#include "frontend/AutoplayScripts.h"

#include "engine/input/KeyCode.h"

#include <algorithm>
#include <utility>

namespace {

using Step = AutoplayScripts::Step;

constexpr const char* kGamePlay = AutoplayScripts::kGamePlay;
constexpr const char* kStick = AutoplayScripts::kStick;
constexpr float kWalkDelaySeconds = 0.1f;
constexpr float kTapDelaySeconds = 0.3f;

std::vector<Step> Powers() {
    return {
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/AreaDamage", 0.3f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/ThunderClapButton", 1.2f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/AtomicRushButton", 1.2f),
        AutoplayPlayer::Wait(kGamePlay, 1.0f),
        AutoplayPlayer::Hold(kGamePlay, "PlayerCanvas/LazerEyeButton", 1.5f, 0.3f),
    };
}

// The parked car at the south end of the home yard: in, a drive down the yard, out.
std::vector<Step> TrafficCar() {
    constexpr const char* kCarStick = AutoplayScripts::kCarStick;
    std::vector<Step> steps = AutoplayScripts::GetCarDriveSteps(
        "TourCar/Door", {
                            AutoplayPlayer::Drag(kGamePlay, kCarStick, {0.0f, 90.0f}, 1.5f, 0.5f),
                            AutoplayPlayer::Drag(kGamePlay, kCarStick, {0.0f, -100.0f}, 1.0f, 0.0f),
                        });
    steps.push_back(AutoplayPlayer::Wait(kGamePlay, 0.5f));
    return steps;
}

// A body in the home yard: a short walk onto its marker, its reward video watched to the end (the body comes
// when it closes), and the step down as soon as the exit button shows.
std::vector<Step> Body(const std::string& marker, const std::string& rewardPanel, const std::string& exitButton) {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, marker, 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/" + rewardPanel + "/WatchButton", 0.2f),
        AutoplayPlayer::Tap(kGamePlay, exitButton, 0.2f),
    };
}

// The hook from the tower's north side onto its roof, and a walk off its far edge.
std::vector<Step> Hook() {
    return {
        AutoplayPlayer::HoldKey(kGamePlay, engine::KeyCode::Y, 0.1f, 0.3f),
        AutoplayPlayer::Wait(kGamePlay, 3.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "RollSpot", 4.0f),
    };
}

// On the harbour's shore the camera turns behind the hero, towards the pillar out in the basin: the rope pulls
// him out over the water.
std::vector<Step> Rope() {
    return {
        AutoplayScripts::Travel(AutoplayScripts::kTeleportBeach),
        AutoplayPlayer::Wait(kGamePlay, 2.5f),
        AutoplayPlayer::HoldKey(kGamePlay, engine::KeyCode::T, 0.1f, 0.3f),
        AutoplayPlayer::Wait(kGamePlay, 3.0f),
    };
}

// The free helicopter: up a little on the engine, and out.
std::vector<Step> Helicopter() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "TourHelicopterMarker", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/HelicopterRewardPannel/RideButton", 0.3f),
        AutoplayPlayer::Hold(kGamePlay, "HelicopterCanvas/EngineUpButton", 0.4f, 0.3f),
        AutoplayPlayer::Tap(kGamePlay, "HelicopterCanvas/HelicopterExitButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 0.5f),
    };
}

// The last stop: from the beach teleport, on the shore beside the sunken beach, a few steps north into the basin,
// where the water is deep at once, and a little way out swimming.
std::vector<Step> Swimming() {
    return {
        AutoplayScripts::Travel(AutoplayScripts::kTeleportBeach),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "HarbourMiddle", 13.0f),
        AutoplayPlayer::HoldKey(kGamePlay, engine::KeyCode::Space, 1.0f, 0.1f),
    };
}

// A level from the mini-games' segment, played from a marker of the tour's own: the segment's steps from the
// walk onto the range's `rangeMarker` up to its next trip on the travel canvas, after a walk onto `marker`. The
// level itself moves the hero to the range, and its end sends him home.
std::vector<Step> Level(const std::string& marker, const std::string& rangeMarker) {
    const std::vector<Step> segment = AutoplayScripts::GetMiniGamesSegment();
    auto from = std::find_if(segment.begin(), segment.end(), [&](const Step& step) {
        return step.kind == AutoplayPlayer::StepKind::WalkTo && step.target == rangeMarker;
    });
    from = from == segment.end() ? from : from + 1;
    const auto to =
        std::find_if(from, segment.end(), [](const Step& step) { return step.button.starts_with("TravelCanvas/"); });
    std::vector<Step> steps{AutoplayPlayer::WalkTo(kGamePlay, kStick, marker, 1.0f)};
    steps.insert(steps.end(), from, to);
    return steps;
}

// A tour has no time to spare: a walk sets off as soon as the stick shows, and a tap or a hold that only waits
// the player's usual second goes sooner; the longer delays (a flight, a video) and the waits stay.
std::vector<Step> Hurried(std::vector<Step> steps) {
    for (Step& step : steps) {
        if (step.kind == AutoplayPlayer::StepKind::WalkTo) {
            step.delaySeconds = std::min(step.delaySeconds, kWalkDelaySeconds);
        } else if (step.kind != AutoplayPlayer::StepKind::Wait && step.delaySeconds <= 1.0f) {
            step.delaySeconds = std::min(step.delaySeconds, kTapDelaySeconds);
        }
    }
    return steps;
}

}  // namespace

std::vector<AutoplayScripts::TourStop> AutoplayScripts::GetCityTourStops() {
    std::vector<Step> bottle{Travel(kTeleportHome)};
    Append(bottle, Level("TourBottleMarker", "BottleShootingMarker"));
    std::vector<TourStop> stops{
        {"walking", {AutoplayPlayer::WalkTo(kGamePlay, kStick, "HookSpot", 1.0f)}},
        {"the hook", Hook()},
        // Holding a stone or a car, or driving one, hides the bike button: the bike comes first.
        {"the motorbike", GetHubMotorbikeSteps()},
        {"area rage, thunder clap, atomic rush and the laser", Powers()},
        {"a car lifted and thrown", GetLiftAndThrowSteps()},
        {"a stone thrown", GetStoneThrowSteps()},
        {"flying", GetTakeOffAndLandSteps()},
        // The sprint runs the hero on; the teleport comes next.
        {"sprinting", {AutoplayPlayer::Hold(kGamePlay, "PlayerCanvas/SprintButton", 1.0f, 0.3f)}},
        // The home yard: the levels' markers, the bodies, the helicopter and a parked car. Each level's end sends
        // the hero back into the yard.
        {"a bottle level", bottle},
        {"a duck level", Level("TourDuckMarker", "DuckShootingMarker")},
        {"the robot", Body("TourRobotMarker", "RobotRewardPannel", "RobotCanvas/RobotExitButton")},
        {"the dinosaur", Body("TourDinoMarker", "DinoRewardPannel", "DinoCanvas/DinoExitButton")},
        {"the gorilla", Body("TourGorillaMarker", "GorillaRewardPannel", "GorillaCanvas/GorillaExitButton")},
        {"the bull", Body("TourBullMarker", "BuffaloRewardPannel", "BuffaloCanvas/BullExitButton")},
        {"the helicopter", Helicopter()},
        // Leaving a traffic car leaves the power buttons hidden: the car comes after the powers.
        {"a traffic car", TrafficCar()},
        {"the rope", Rope()},
        {"swimming in the harbour", Swimming()},
    };
    for (TourStop& stop : stops) {
        stop.steps = Hurried(std::move(stop.steps));
    }
    return stops;
}

std::vector<AutoplayScripts::Step> AutoplayScripts::PlayTour(const std::vector<TourStop>& stops) {
    std::vector<Step> script;
    for (const TourStop& stop : stops) {
        script.push_back(AutoplayPlayer::Note(kGamePlay, "tour stop: " + stop.name));
        Append(script, stop.steps);
    }
    return script;
}

std::vector<AutoplayScripts::Step> AutoplayScripts::GetCityTour() {
    return PlayTour(GetCityTourStops());
}
