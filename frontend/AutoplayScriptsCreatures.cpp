// The creatures and the weather: teleport home, walk to the bull's marker, unlock the bull with a rewarded
// video, drive it a few seconds with the stick and step down; switch the weather to rain and back to day;
// teleport home.
#include "frontend/AutoplayScripts.h"

namespace {

constexpr const char* kHome = "TravelCanvas/TeleportButton2";
constexpr float kVideoSeconds = 12.0f;  // a rewarded video loads, plays and closes itself

}  // namespace

std::vector<AutoplayScripts::Step> AutoplayScripts::GetCreaturesSegment() {
    return {
        AutoplayPlayer::Tap(kGamePlay, kHome, 0.5f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "BullMarker", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/BuffaloRewardPannel/WatchButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, kVideoSeconds),
        AutoplayPlayer::Drag(kGamePlay, kStick, {0.0f, 60.0f}, 3.0f),
        AutoplayPlayer::Tap(kGamePlay, "BuffaloCanvas/BullExitButton", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "WeatherCanvas/RainButton", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "WeatherCanvas/DayButton", 1.5f),
        AutoplayPlayer::Tap(kGamePlay, kHome, 0.5f),
    };
}
