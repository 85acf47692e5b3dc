#include "frontend/AutoplayScripts.h"

// The population's corner, from the weapon car's exit: the hero walks into the thugs' spawn zone, where the
// pooled first wave shows itself and comes at it; area rage blasts the wave, the hero walks onto each loot bag
// the thugs dropped where they fell (a blasted body can land beyond a bag's reach of the hero), the bodies are
// hidden, the second wave comes back out of the pool, and the hero walks back to the exit.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetPopulationSegment() {
    return {
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "PopulationArena", 2.0f, 40.0f),
        AutoplayPlayer::Wait(kGamePlay, 2.5f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/AreaDamage", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 6.0f),
        AutoplayPlayer::WalkToEach(kGamePlay, kStick, "PopulationLootBag(Clone)", 0.5f, 15.0f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "VehicleWeaponsExit", 2.0f, 30.0f),
    };
}
