// The hub's rides and travel: teleport home; at the bike stand call the motorbike with its spawn button (the hub
// puts it in front of the hero and seats the hero) and get off again; teleport to the airport, unlock the robot
// at its marker with a rewarded video, ride it and step down; start the mega-ramp run from its marker and skip
// it; walk to the free helicopter's marker, take it from the panel, raise its engine to climb, lower it to come
// down and leave it; teleport home.
#include "frontend/AutoplayScripts.h"

namespace {

constexpr const char* kTravel = "TravelCanvas/TeleportButton";
constexpr float kVideoSeconds = 12.0f;  // a rewarded video loads, plays and closes itself

}  // namespace

std::vector<AutoplayScripts::Step> AutoplayScripts::GetHubBodiesSegment() {
    return {
        AutoplayPlayer::Tap(kGamePlay, std::string(kTravel) + "2", 0.5f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "BikeStand", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MotorCycleSpwanButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "MotorCycleCanvas/MotorCycleExitButton", 1.0f),  // shown 2 s after entry
        AutoplayPlayer::Wait(kGamePlay, 2.0f),  // the get-off
        AutoplayPlayer::Tap(kGamePlay, std::string(kTravel) + "1", 0.5f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "RobotMarker", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/RobotRewardPannel/WatchButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, kVideoSeconds),
        AutoplayPlayer::Tap(kGamePlay, "RobotCanvas/RobotExitButton", 1.0f),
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
        AutoplayPlayer::Tap(kGamePlay, std::string(kTravel) + "2", 0.5f),
    };
}
