#include "frontend/AutoplayScripts.h"

#include "engine/input/KeyCode.h"

using engine::KeyCode;

// The hero walks up to the placed motorbike, gets on with the enter key, rides off on the stick in a left turn,
// brakes, and gets off with the exit key; then walks to the parked car, takes its driver's seat and gets out.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetRidersSegment() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "Motorbike", 1.2f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::E, 0.1f, 0.3f),
        AutoplayPlayer::Wait(kGamePlay, 2.5f),  // the get-on animation, and the engine's start clip
        AutoplayPlayer::Drag(kGamePlay, kStick, {-70.0f, 50.0f}, 3.0f, 0.2f),
        AutoplayPlayer::Drag(kGamePlay, kStick, {0.0f, -80.0f}, 1.2f, 0.2f),
        AutoplayPlayer::Wait(kGamePlay, 1.0f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::Q, 0.1f, 0.2f),
        AutoplayPlayer::Wait(kGamePlay, 2.5f),  // the get-off animation
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "RiderCar", 3.0f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::F, 0.1f, 0.3f),
        AutoplayPlayer::Wait(kGamePlay, 2.0f),
        AutoplayPlayer::HoldKey(kGamePlay, KeyCode::F, 0.1f, 0.2f),
        AutoplayPlayer::Wait(kGamePlay, 1.5f),
    };
}
