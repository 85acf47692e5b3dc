#include "frontend/AutoplayScripts.h"

namespace {

void Append(std::vector<AutoplayScripts::Step>& script, std::vector<AutoplayScripts::Step> segment) {
    script.insert(script.end(), segment.begin(), segment.end());
}

}  // namespace

std::vector<AutoplayScripts::Step> AutoplayScripts::GetFullRun() {
    std::vector<Step> script = AutoplayPlayer::GetStartUpRoadScript();
    Append(script, GetLocomotionSegment());
    Append(script, GetAreaPowersSegment());
    Append(script, GetItemsSegment());
    Append(script, GetRagdollSegment());
    Append(script, GetHeroExtrasSegment());
    Append(script, GetRidersSegment());
    Append(script, GetTargetsSegment());
    Append(script, GetMeleeSegment());
    Append(script, GetAbilitiesSegment());
    Append(script, GetFlyingSegment());
    Append(script, GetVehicleWeaponsSegment());
    // The population's corner lies south-east of the weapon car's range, so it starts and ends at its exit.
    Append(script, GetPopulationSegment());
    Append(script, GetTrafficSegment());
    Append(script, GetSwimmingSegment());
    Append(script, GetMiniGamesSegment());
    // A hero hidden by a ride or a run drifts once it is shown again (an open fault of the controller), so the
    // bodies come after the segments that walk.
    Append(script, GetHubBodiesSegment());
    Append(script, GetCreaturesSegment());
    Append(script, GetHubSegment());
    Append(script, GetMiniGameMissionsSegment());
    Append(script, GetAbilityPanelsSegment());
    return script;
}

std::vector<AutoplayScripts::Step> AutoplayScripts::GetLocomotionSegment() {
    return {
        AutoplayPlayer::Wait(kGamePlay, 2.0f),
        AutoplayPlayer::Drag(kGamePlay, kStick, {0.0f, 60.0f}, 2.0f),
        AutoplayPlayer::Drag(kGamePlay, kStick, {80.0f, 0.0f}, 1.0f),
    };
}

std::vector<AutoplayScripts::Step> AutoplayScripts::GetAreaPowersSegment() {
    return {
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/AreaDamage"),
        AutoplayPlayer::Wait(kGamePlay, 3.0f),
    };
}
