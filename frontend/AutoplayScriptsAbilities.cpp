#include "frontend/AutoplayScripts.h"

#include "engine/input/KeyCode.h"

using engine::KeyCode;

// The walk comes round the tower's west side to its north face, where the hook at the tower carries the hero onto its roof; a walk off the far edge falls hard enough for a landing
// roll; the rope aimed at the broad building pulls the hero to its face; three jumps end it, two in the air.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetAbilitiesSegment() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "HookApproach", 1.5f, 60.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "HookSpot", 1.0f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Y, 0.1f, 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 3.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "RollSpot", 1.5f),
        AutoplayPlayer::Wait(kGamePlay, 1.5f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "RopeSpot", 1.0f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::T, 0.1f, 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 4.0f),
        // Three jumps, the last two in the air, each flapping the wings.
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Space, 0.05f, 0.5f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Space, 0.05f, 0.2f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Space, 0.05f, 0.2f),
        AutoplayPlayer::Wait(kGamePlay, 2.0f),
    };
}
