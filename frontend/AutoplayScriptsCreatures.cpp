// The creatures and machines, from the rides menu so that nothing walks (a hero shown again after a ride drifts,
// an open fault of the controller): unlock the bull with a rewarded video, drive it a few seconds with the stick
// and step down; unlock the helicopter the same way, raise its engine to climb, lower it to come down and leave
// it; switch the weather to rain and back to day; teleport home.
#include "frontend/AutoplayScripts.h"

namespace {

constexpr const char* kHome = "TravelCanvas/TeleportButton2";
constexpr float kVideoSeconds = 12.0f;  // a rewarded video loads, plays and closes itself

}  // namespace

// The bull from the rides menu: its video watched to the end (it loads for 2 s and plays for 5; the bull comes
// when it closes), a drive with the stick, and the step down.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetRidesMenuBullSteps(const Step& drive) {
    return {
        AutoplayPlayer::Tap(kGamePlay, "RidesCanvas/BullButton", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/BuffaloRewardPannel/WatchButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 8.0f),
        drive,
        AutoplayPlayer::Tap(kGamePlay, "BuffaloCanvas/BullExitButton", 1.0f),
    };
}

std::vector<AutoplayScripts::Step> AutoplayScripts::GetCreaturesSegment() {
    std::vector<Step> steps{AutoplayPlayer::Tap(kGamePlay, kHome, 0.5f)};
    Append(steps, GetRidesMenuBullSteps(AutoplayPlayer::Drag(kGamePlay, kStick, {0.0f, 60.0f}, 3.0f)));
    Append(steps, {
        AutoplayPlayer::Tap(kGamePlay, "RidesCanvas/HelicopterButton", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/HelicopterRewardPannel/WatchButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, kVideoSeconds),
        AutoplayPlayer::Hold(kGamePlay, "HelicopterCanvas/EngineUpButton", 0.6f),
        AutoplayPlayer::Wait(kGamePlay, 1.5f),
        AutoplayPlayer::Hold(kGamePlay, "HelicopterCanvas/EngineDownButton", 1.0f),
        AutoplayPlayer::Wait(kGamePlay, 7.0f),  // down again on its own weight
        AutoplayPlayer::Tap(kGamePlay, "HelicopterCanvas/HelicopterExitButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "WeatherCanvas/RainButton", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "WeatherCanvas/DayButton", 1.5f),
        AutoplayPlayer::Tap(kGamePlay, kHome, 0.5f),
    });
    return steps;
}
