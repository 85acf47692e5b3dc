#include "frontend/AutoplayScripts.h"

#include "engine/input/KeyCode.h"

using engine::KeyCode;

// From the tower's north side the hook carries the hero onto its roof; a walk off the far edge falls hard enough
// for a landing roll; the rope aimed at the broad building pulls the hero to its face.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetHookAndRopeSteps() {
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

// The walk comes round the tower's west side to its north face for the hook and the rope; three jumps end it,
// two in the air.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetAbilitiesSegment() {
    std::vector<Step> steps{AutoplayPlayer::WalkTo(kGamePlay, kStick, "HookApproach", 1.5f, 60.0f)};
    Append(steps, GetHookAndRopeSteps());
    // Three jumps, the last two in the air, each flapping the wings.
    steps.push_back(AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Space, 0.05f, 0.5f));
    steps.push_back(AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Space, 0.05f, 0.2f));
    steps.push_back(AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Space, 0.05f, 0.2f));
    steps.push_back(AutoplayPlayer::Wait(kGamePlay, 2.0f));
    return steps;
}
