// The hub's rides and travel: walk to the motorbike and call it with the spawn button (the hub puts it in front
// of the hero and seats the hero), ride a little and get off; teleport to the airport, take the free helicopter
// at its marker and leave it; start the mega-ramp run from its marker and skip it; teleport home.
#include "frontend/AutoplayScripts.h"

namespace {

constexpr const char* kTravel = "TravelCanvas/TeleportButton";

}  // namespace

std::vector<AutoplayScripts::Step> AutoplayScripts::GetHubBodiesSegment() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "Motorbike", 2.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MotorCycleSpwanButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 3.0f),  // the get-on and the riding camera
        AutoplayPlayer::Drag(kGamePlay, kStick, {0.0f, 60.0f}, 1.5f, 0.2f),
        AutoplayPlayer::Tap(kGamePlay, "MotorCycleCanvas/MotorCycleExitButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 2.5f),  // the get-off
        AutoplayPlayer::Tap(kGamePlay, std::string(kTravel) + "1", 0.5f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "FreeHelicopterMarker", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/HelicopterRewardPannel/RideButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "HelicopterCanvas/HelicopterExitButton", 2.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "MegaRampMarker", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MegaRampPannel/PlayButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "DCC_Canvas/MegaRampSkipButton", 3.0f),
        AutoplayPlayer::Wait(kGamePlay, 3.5f),  // the loading panel over the interstitial
        AutoplayPlayer::Tap(kGamePlay, std::string(kTravel) + "2", 0.5f),
    };
}
