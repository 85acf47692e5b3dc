#include "frontend/AutoplayScripts.h"

// The motorbike placed in the gameplay scene takes the on-screen stick as its steer and throttle: push up to ride
// off, pull back to brake, push up and right to turn. The hero cannot mount it yet; it rides on the stick alone.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetMotorcycleSegment() {
    return {
        AutoplayPlayer::Wait(kGamePlay, 1.5f),  // the engine's start clip runs out
        AutoplayPlayer::Drag(kGamePlay, kStick, {0.0f, 80.0f}, 3.0f, 0.2f),
        AutoplayPlayer::Drag(kGamePlay, kStick, {60.0f, 60.0f}, 2.0f, 0.2f),
        AutoplayPlayer::Drag(kGamePlay, kStick, {0.0f, -80.0f}, 1.5f, 0.2f),
        AutoplayPlayer::Wait(kGamePlay, 1.0f),
    };
}
