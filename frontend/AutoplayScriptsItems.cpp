#include "frontend/AutoplayScripts.h"

// The tower beside the start: walk to its ladder and take hold with the action button, climb to the top with the
// stick, pick up the pistol (it goes straight into the hand through the item manager), and shoot the target
// ahead from the hip.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetItemsSegment() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "Ladder", 0.8f),
        AutoplayPlayer::Tap(kGamePlay, "ItemsCanvas/ActionButton", 0.5f),
        AutoplayPlayer::Drag(kGamePlay, kStick, {0.0f, 100.0f}, 2.2f, 0.5f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "GunPickUp", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "ItemsCanvas/ActionButton", 0.5f),
        AutoplayPlayer::Hold(kGamePlay, "ItemsCanvas/ShootButton", 2.5f),
        AutoplayPlayer::Wait(kGamePlay, 1.0f),
    };
}
