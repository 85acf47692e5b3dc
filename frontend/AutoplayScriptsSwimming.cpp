#include "frontend/AutoplayScripts.h"

#include "engine/input/KeyCode.h"

using engine::KeyCode;

// Into the harbour: up the ramp onto the quay and off its edge in a diving jump, across the basin, a dive to the
// bottom and back up, onto the beach and a lunge in the shallows, up the beach and round to the wall north of the
// basin, run along it and on to the harbour's east edge.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetSwimmingSegment() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "HarbourEntry", 1.5f, 60.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "QuayTop", 1.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "HarbourMiddle", 1.5f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::LeftControl, 1.5f, 0.5f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Space, 3.0f, 0.2f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "BeachLanding", 1.0f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Q, 0.1f, 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 1.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "BeachTop", 1.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "RunWallStart", 0.5f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "RunWallEnd", 1.5f),
    };
}
