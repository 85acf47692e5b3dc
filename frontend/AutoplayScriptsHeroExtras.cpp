#include "frontend/AutoplayScripts.h"

#include "engine/input/KeyCode.h"

using engine::KeyCode;

// Rope swinging at the tower, a run along the long wall, the keyboard climber at the tower's foot, then a walk to
// the tornado and its cars.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetHeroExtrasSegment() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "SwingSpot", 1.5f),
        // The hero's feet keep it on the street, so the rope is thrown from a jump.
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Space, 0.1f, 0.5f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Mouse0, 2.0f, 0.1f),
        AutoplayPlayer::Wait(kGamePlay, 2.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "RunWall", 3.0f),
        AutoplayPlayer::Drag(kGamePlay, kStick, {80.0f, 0.0f}, 1.5f, 0.2f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::RightArrow, 1.0f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Space, 0.1f, 0.2f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "Tornado", 8.0f),
        AutoplayPlayer::Wait(kGamePlay, 3.0f),
    };
}
