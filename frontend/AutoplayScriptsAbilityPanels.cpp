// The ability and attack panels: the player looks through both lists, closes them, picks an attack and an
// ability, uses the chosen power and sprints. Picking leaves only the chosen buttons on screen, so this segment
// plays last; a later segment that needs another ability picks it from the panel first, as a player would.
#include "frontend/AutoplayScripts.h"

std::vector<AutoplayScripts::Step> AutoplayScripts::GetAbilityPanelsSegment() {
    return {
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PlayerAbilititesButton"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PlayerAbilitiesPannel/CloseButton"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PlayerAttackButton"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PlayerAttackPannel/CloseButton"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PlayerAttackButton"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PlayerAttackPannel/AttackEntry0"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PlayerAbilititesButton"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PlayerAbilitiesPannel/AbilityEntry1"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/AtomicRushButton"),
        AutoplayPlayer::Wait(kGamePlay, 3.0f),
        AutoplayPlayer::Hold(kGamePlay, "PlayerCanvas/SprintButton", 2.0f),
        AutoplayPlayer::Wait(kGamePlay, 1.0f),
    };
}
