#pragma once

#include "frontend/AutoplayPlayer.h"

#include <string>
#include <vector>

// The scripts of the `--autoplay` player: the start-up road into "GamePlay", then one segment per feature of the
// gameplay scene, played in order. Each segment lives in a file of its own (AutoplayScripts<Feature>.cpp) and
// leaves the hero on foot, free to move, for the next one.
//
// A game started straight in "GamePlay" gets the city tour instead: a quick round of stops, one per thing to
// show, hopping between districts with the travel canvas. The tour shares the segments' step lists where they
// are short.
class AutoplayScripts final {
public:
    using Step = AutoplayPlayer::Step;

    // One stop of the city tour: its name is printed when the stop begins.
    struct TourStop {
        std::string name;
        std::vector<Step> steps;
    };

    // The script for a run that starts in `startScene` (a name or build index; empty is the splash): the city
    // tour when it is the gameplay scene, else the full run.
    [[nodiscard]] static std::vector<Step> GetScriptFor(const std::string& startScene);

    // Everything the scripted player does in a full run.
    [[nodiscard]] static std::vector<Step> GetFullRun();

    // The city tour, stop by stop, and the script that plays a list of stops in order (each stop says its name
    // first).
    [[nodiscard]] static std::vector<TourStop> GetCityTourStops();
    [[nodiscard]] static std::vector<Step> GetCityTour();
    [[nodiscard]] static std::vector<Step> PlayTour(const std::vector<TourStop>& stops);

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

    // Step lists the segments and the tour share.
    [[nodiscard]] static std::vector<Step> GetHookAndRopeSteps();
    [[nodiscard]] static std::vector<Step> GetLiftAndThrowSteps();
    [[nodiscard]] static std::vector<Step> GetStoneThrowSteps();
    [[nodiscard]] static std::vector<Step> GetTakeOffAndLandSteps();
    [[nodiscard]] static std::vector<Step> GetHubMotorbikeSteps();
    // Up to a car's door (`door`, a path), in with the car-entry canvas's enter button, `drive` (drags of the
    // car stick, waits) and out with its exit button.
    [[nodiscard]] static std::vector<Step> GetCarDriveSteps(const std::string& door, const std::vector<Step>& drive);
    // `drive`: what the stick does while on the bull.
    [[nodiscard]] static std::vector<Step> GetBullRideSteps(const Step& drive);
    [[nodiscard]] static std::vector<Step> GetBodyRideSteps(const std::string& rewardPanel,
                                                            const std::string& exitButton);
    // A tap on the travel canvas's teleport button `teleport` (one of the kTeleport numbers).
    [[nodiscard]] static Step Travel(int teleport);

    static void Append(std::vector<Step>& script, const std::vector<Step>& steps);

    static constexpr const char* kGamePlay = "GamePlay";
    static constexpr int kGamePlayBuildIndex = 2;
    static constexpr const char* kStick = "PlayerCanvas/Joystick";
    static constexpr const char* kCarStick = "DCC_Canvas/CarStick";
    // The hub's teleport points, in the order of its travel canvas.
    static constexpr int kTeleportBeach = 0;
    static constexpr int kTeleportAirport = 1;
    static constexpr int kTeleportHome = 2;
    static constexpr int kTeleportBottleShooting = 3;
    static constexpr int kTeleportOffRoad = 4;
    static constexpr int kTeleportDuckShooting = 5;
};
