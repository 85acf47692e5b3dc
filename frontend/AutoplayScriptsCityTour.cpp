// The city tour: a game started straight in the gameplay scene is shown round in under two minutes. By the hook
// tower: a walk, the hub's motorbike, each power with the laser, a car lifted and thrown, a stone. Then the hook
// and the rope, a traffic car in the melee street, a flight and a sprint, and a teleport to the beach for a swim.
// The bodies are left to the full run: each one's marker is a long walk from the nearest teleport.
#include "frontend/AutoplayScripts.h"

namespace {

using Step = AutoplayScripts::Step;

constexpr const char* kGamePlay = AutoplayScripts::kGamePlay;
constexpr const char* kStick = AutoplayScripts::kStick;

std::vector<Step> Powers() {
    return {
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/AreaDamage", 0.3f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/ThunderClapButton", 1.2f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/AtomicRushButton", 1.2f),
        AutoplayPlayer::Wait(kGamePlay, 1.5f),
        AutoplayPlayer::Hold(kGamePlay, "PlayerCanvas/LazerEyeButton", 1.5f, 0.3f),
    };
}

std::vector<Step> TrafficCar() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "MeleeCar3/Door", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "CarEntryCanvas/TraficCarEnterButton", 0.3f),
        AutoplayPlayer::Drag(kGamePlay, "DCC_Canvas/CarStick", {0.0f, 90.0f}, 2.0f, 1.0f),
        AutoplayPlayer::Drag(kGamePlay, "DCC_Canvas/CarStick", {0.0f, -100.0f}, 1.5f, 0.0f),
        AutoplayPlayer::Tap(kGamePlay, "CarEntryCanvas/DCCCarExitButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 1.0f),
    };
}

// From the beach's top out over the sunken beach until the water is deep enough to swim (some 9 m short of the
// basin's middle), and back out onto the sand.
std::vector<Step> Swimming() {
    return {
        AutoplayScripts::Travel(AutoplayScripts::kTeleportBeach),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "HarbourMiddle", 9.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "BeachTop", 1.0f),
    };
}

}  // namespace

std::vector<AutoplayScripts::TourStop> AutoplayScripts::GetCityTourStops() {
    return {
        {"walking", {AutoplayPlayer::WalkTo(kGamePlay, kStick, "HookSpot", 1.0f)}},
        // Holding a stone or a car, or driving one, hides the bike button: the bike comes first.
        {"the motorbike", GetHubMotorbikeSteps()},
        // Driving a car hides the power buttons: the powers come before the traffic car.
        {"area rage, thunder clap, atomic rush and the laser", Powers()},
        {"a car lifted and thrown", GetLiftAndThrowSteps()},
        {"a stone thrown", GetStoneThrowSteps()},
        {"the hook and the rope", GetHookAndRopeSteps()},
        {"a traffic car", TrafficCar()},
        {"flying", GetTakeOffAndLandSteps()},
        // The sprint runs the hero on; the teleport comes next.
        {"sprinting", {AutoplayPlayer::Hold(kGamePlay, "PlayerCanvas/SprintButton", 1.5f, 0.3f)}},
        {"swimming at the beach", Swimming()},
    };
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
