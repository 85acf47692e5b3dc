#include "frontend/AutoplayScripts.h"

#include "engine/input/KeyCode.h"

using engine::KeyCode;

// The hook at the tower carries the hero onto its roof; a walk off the far edge falls hard enough for a landing
// roll; the rope aimed at the broad building pulls the hero to its face.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetAbilitiesSegment() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "HookSpot", 1.0f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Y, 0.1f, 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 3.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "RollSpot", 1.5f),
        AutoplayPlayer::Wait(kGamePlay, 1.5f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "RopeSpot", 1.0f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::T, 0.1f, 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 4.0f),
    };
}
