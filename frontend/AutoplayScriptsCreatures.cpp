// The creatures and the weather: teleport to the duck range's point, walk south-west to the bull's marker, unlock
// the bull with a rewarded video, drive it a few seconds with the stick and step down; switch the weather to rain
// and back to day; teleport home.
#include "frontend/AutoplayScripts.h"

// The bull from its marker: its video watched to the end (it loads for 2 s and plays for 5; the bull comes when
// it closes), a drive with the stick, and the step down.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetBullRideSteps(const Step& drive) {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "BullMarker", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/BuffaloRewardPannel/WatchButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 8.0f),
        drive,
        AutoplayPlayer::Tap(kGamePlay, "BuffaloCanvas/BullExitButton", 1.0f),
    };
}

std::vector<AutoplayScripts::Step> AutoplayScripts::GetCreaturesSegment() {
    std::vector<Step> steps{Travel(kTeleportDuckShooting)};
    Append(steps, GetBullRideSteps(AutoplayPlayer::Drag(kGamePlay, kStick, {0.0f, 60.0f}, 3.0f)));
    Append(steps, {
                      AutoplayPlayer::Tap(kGamePlay, "WeatherCanvas/RainButton", 1.0f),
                      AutoplayPlayer::Tap(kGamePlay, "WeatherCanvas/DayButton", 1.5f),
                      Travel(kTeleportHome),
                  });
    return steps;
}
