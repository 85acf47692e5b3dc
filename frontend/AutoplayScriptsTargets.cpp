#include "frontend/AutoplayScripts.h"

// The thugs' camp: the hero comes within sight of the two patrolling thugs and the gunman, locks on to the one
// the registry picked and cycles to the next, lets the thugs come to it under the gunman's fire, and blasts them
// all with area rage.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetTargetsSegment() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "ThugCamp", 11.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/LockOnButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/LockOnButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 3.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "ThugCamp", 3.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/AreaDamage", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 3.0f),
    };
}
