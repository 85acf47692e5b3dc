#pragma once

#include "frontend/AutoplayPlayer.h"

#include <vector>

// The scripts of the `--autoplay` player: the start-up road into "GamePlay", then one segment per feature of the
// gameplay scene, played in order. Each segment lives in a file of its own (AutoplayScripts<Feature>.cpp) and
// leaves the hero on foot, free to move, for the next one.
class AutoplayScripts final {
public:
    using Step = AutoplayPlayer::Step;

    // Everything the scripted player does in a full run.
    [[nodiscard]] static std::vector<Step> GetFullRun();

    // The gameplay segments, in the order GetFullRun plays them.
    [[nodiscard]] static std::vector<Step> GetLocomotionSegment();
    [[nodiscard]] static std::vector<Step> GetAreaPowersSegment();
    [[nodiscard]] static std::vector<Step> GetItemsSegment();
    [[nodiscard]] static std::vector<Step> GetRagdollSegment();
    [[nodiscard]] static std::vector<Step> GetHeroExtrasSegment();
    [[nodiscard]] static std::vector<Step> GetRidersSegment();
    [[nodiscard]] static std::vector<Step> GetTargetsSegment();
    [[nodiscard]] static std::vector<Step> GetMeleeSegment();
    [[nodiscard]] static std::vector<Step> GetAbilitiesSegment();
    [[nodiscard]] static std::vector<Step> GetFlyingSegment();
    [[nodiscard]] static std::vector<Step> GetVehicleWeaponsSegment();
    [[nodiscard]] static std::vector<Step> GetHubBodiesSegment();
    // The bull from its marker, and the weather.
    [[nodiscard]] static std::vector<Step> GetCreaturesSegment();
    [[nodiscard]] static std::vector<Step> GetTrafficSegment();
    [[nodiscard]] static std::vector<Step> GetSwimmingSegment();
    [[nodiscard]] static std::vector<Step> GetPopulationSegment();
    // The weapon wheel, a rewarded gun, the phone's gun shop, pause and flight.
    [[nodiscard]] static std::vector<Step> GetHubSegment();
    // The bottle and duck ranges, each to its success panel.
    [[nodiscard]] static std::vector<Step> GetMiniGamesSegment();
    // The shark hunt and the fish mission entered from the phone and left.
    [[nodiscard]] static std::vector<Step> GetMiniGameMissionsSegment();
    // Picking from the panels hides the other ability buttons: keep it last.
    [[nodiscard]] static std::vector<Step> GetAbilityPanelsSegment();

    static constexpr const char* kGamePlay = "GamePlay";
    static constexpr const char* kStick = "PlayerCanvas/Joystick";
};
