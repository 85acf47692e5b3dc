#include "frontend/AutoplayScripts.h"

// The hero runs onto the shock pad, which knocks it into a ragdoll; it lies still, stands up where it fell and
// walks on to the pad's far side on its own feet.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetRagdollSegment() {
    AutoplayPlayer::Step onto = AutoplayPlayer::WalkTo(kGamePlay, kStick, "KnockdownPad");
    onto.arriveDistance = 0.5f;
    return {
        onto,
        AutoplayPlayer::Wait(kGamePlay, 2.0f),
        AutoplayPlayer::Drag(kGamePlay, kStick, {0.0f, 60.0f}, 2.0f),
    };
}
