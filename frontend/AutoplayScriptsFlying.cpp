#include "frontend/AutoplayScripts.h"

#include "engine/input/KeyCode.h"

using engine::KeyCode;

namespace {

constexpr const char* kFlyButton = "PlayerCanvas/FlyButton";

}  // namespace

// Out to the open ground south-west of the rope building, where the hub's fly button takes off; a pull on the
// stick back lifts the nose, a boost runs a moment, the air brake stops it, and the fly button again lands. Then
// back to the rope building on foot, where the next segment expects the hero.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetFlyingSegment() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "FlightApproach", 1.5f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "FlightSpot", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, kFlyButton, 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 1.0f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::S, 0.5f, 0.1f),
        AutoplayPlayer::Wait(kGamePlay, 1.0f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::LeftControl, 0.1f, 0.1f),
        AutoplayPlayer::Wait(kGamePlay, 0.8f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Space, 2.2f, 0.1f),
        AutoplayPlayer::Tap(kGamePlay, kFlyButton, 0.3f),
        AutoplayPlayer::Wait(kGamePlay, 3.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "RopeSpot", 2.0f),
    };
}
