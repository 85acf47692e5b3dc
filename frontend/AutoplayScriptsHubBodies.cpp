// The hub's rides and travel: teleport home; at the home yard's bike stand call the motorbike with its spawn
// button (the hub puts it in front of the hero and seats the hero) and get off again; teleport to the duck range's
// point and walk south to the robot's marker, unlock the robot there with a rewarded video, ride it and step down;
// start the mega-ramp run from its marker and skip it; walk to the free helicopter's marker, take it from the
// panel, raise its engine to climb, lower it to come down and leave it; teleport home.
#include "frontend/AutoplayScripts.h"

namespace {

constexpr const char* kTravel = "TravelCanvas/TeleportButton";

}  // namespace

AutoplayScripts::Step AutoplayScripts::Travel(int teleport) {
    return AutoplayPlayer::Tap(kGamePlay, std::string(kTravel) + std::to_string(teleport), 0.5f);
}

// The spawn button puts the motorbike in front of the hero and seats him; the exit button shows 2 s after entry.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetHubMotorbikeSteps() {
    return {
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MotorCycleSpwanButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "MotorCycleCanvas/MotorCycleExitButton", 1.0f),
        AutoplayPlayer::Wait(kGamePlay, 2.0f),  // the get-off
    };
}

// On a body's marker: its reward panel's video is watched to the end, the body comes, and its exit button (which
// shows once the change-over is done) steps down from it.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetBodyRideSteps(const std::string& rewardPanel,
                                                                     const std::string& exitButton) {
    return {
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/" + rewardPanel + "/WatchButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, exitButton, 1.0f), AutoplayPlayer::Wait(kGamePlay, 1.0f),  // the step down
    };
}

std::vector<AutoplayScripts::Step> AutoplayScripts::GetHubBodiesSegment() {
    std::vector<Step> steps{
        Travel(kTeleportHome),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "HomeBikeStand", 1.0f),
    };
    Append(steps, GetHubMotorbikeSteps());
    Append(steps, {
                      Travel(kTeleportDuckShooting),
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "RobotMarker", 1.0f, 40.0f),
                  });
    Append(steps, GetBodyRideSteps("RobotRewardPannel", "RobotCanvas/RobotExitButton"));
    Append(steps, {
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "MegaRampMarker", 1.5f),
                      AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MegaRampPannel/PlayButton", 0.5f),
                      AutoplayPlayer::Tap(kGamePlay, "DCC_Canvas/MegaRampSkipButton", 2.0f),
                      AutoplayPlayer::Wait(kGamePlay, 3.5f),  // the loading panel over the interstitial
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "FreeHelicopterMarker", 1.0f),
                      AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/HelicopterRewardPannel/RideButton", 0.5f),
                      AutoplayPlayer::Hold(kGamePlay, "HelicopterCanvas/EngineUpButton", 0.6f),
                      AutoplayPlayer::Wait(kGamePlay, 1.5f),
                      AutoplayPlayer::Hold(kGamePlay, "HelicopterCanvas/EngineDownButton", 1.0f),
                      AutoplayPlayer::Wait(kGamePlay, 7.0f),  // down again on its own weight
                      AutoplayPlayer::Tap(kGamePlay, "HelicopterCanvas/HelicopterExitButton", 0.5f),
                      Travel(kTeleportHome),
                  });
    return steps;
}
