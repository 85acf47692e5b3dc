#include "frontend/AutoplayScripts.h"

#include "engine/input/KeyCode.h"

using engine::KeyCode;

// A car lifted (the one in reach, or a dummy that comes down from above when none is) and thrown.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetLiftAndThrowSteps() {
    return {
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PickVehicleButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/ThrowVehicleButton", 1.0f),
        AutoplayPlayer::Wait(kGamePlay, 2.0f),
    };
}

// A stone picked up and thrown.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetStoneThrowSteps() {
    return {
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PickStoneButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/ThrowStoneButton", 1.0f),
    };
}

// The melee street west of the start: lift the parked traffic car and drop it, lift again (no car is left in
// reach, so a dummy comes down from above) and throw it, run at the next car and punch it, pick up a stone and
// throw it, pick up another and drop it, drop the power stone on the last car, then touch its door and a world marker
// and walk off so their buttons and panels close again.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetMeleeSegment() {
    std::vector<Step> steps{
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "MeleeStreetEnd", 2.0f, 60.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "MeleeLiftCar", 5.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PickVehicleButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/DropVehicleButton", 1.0f),
        AutoplayPlayer::Wait(kGamePlay, 2.5f),
    };
    Append(steps, GetLiftAndThrowSteps());
    Append(steps, {
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "MeleePunchSpot", 1.0f),
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "MeleePunchCar", 9.0f),
                      AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PunchFollowButton", 0.3f),
                      AutoplayPlayer::Wait(kGamePlay, 3.0f),
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "MeleeStoneSpot", 1.5f),
                  });
    Append(steps, GetStoneThrowSteps());
    Append(steps, {
                      AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PickStoneButton", 0.5f),
                      AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/DragStoneButton", 1.0f),
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "MeleePowerSpot", 1.0f),
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "MeleeCar3", 8.0f),
                      AutoplayPlayer::HoldKey(kGamePlay, KeyCode::P, 0.1f, 1.5f),
                      AutoplayPlayer::Wait(kGamePlay, 3.0f),
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "MeleeCar3/Door", 1.2f),
                      AutoplayPlayer::Wait(kGamePlay, 1.0f),
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "MeleeDuckModeZone", 1.0f),
                      AutoplayPlayer::Wait(kGamePlay, 1.0f),
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "MeleeStreetEnd", 2.0f, 60.0f),
                  });
    return steps;
}
