// What the gameplay scene sets for the mini-game modes, the missions and their markers and popups.
#include "tests/support/SceneWiring.h"

namespace {

// The modes do not share one set of fields, so a row copied from another mode must be trimmed.
// Bottle and duck shooting list levelPrefabs with a single levelSpawnPoint, boat and fish list one
// prefab with spawnPoints, and the helicopter mode lists neither. DistanceTracker and
// CheckDistance are both object and component names, which is why they stand twice in their rows.
// Several hub fields in kHubWiring bear the names of these controllers with a leading underscore,
// such as _BoatModeController. The markers carry DummyRobots, as do those in kHubBodiesWiring.
// MiniGamesMissionCar lists NewTrafficCar besides DummyCar, unlike the tornado cars, which list
// DummyCar alone.
const testing_support::SceneWiring kMiniGamesWiring{
    "mini-game modes and missions",
    {
        {"GamePlay",
         "BottleShooting",
         "BottleShootingGameManager",
         {"levelPrefabs", "levelSpawnPoint", "instructionPanel", "bottleCounterUI", "successPanel", "loadingPanel",
          "instructionText", "destroyedBottlesText", "destroyBottleParticle", "extraUIComponents"}},
        {"GamePlay",
         "DuckShooting",
         "DuckShootingGameManager",
         {"levelPrefabs", "levelSpawnPoint", "instructionPanel", "duckCounterUI", "successPanel", "loadingPanel",
          "instructionText", "totalDucksText", "destroyedDucksText", "destroyDuckParticle", "specificPosition",
          "confettiParticles"}},
        {"GamePlay",
         "BoatMode",
         "BoatModeController",
         {"boatPrefab", "spawnPoints", "uiGroup", "boatCounterText", "successPanel", "coinParticle"}},
        {"GamePlay",
         "FishMode",
         "FishModeController",
         {"fishPrefab", "spawnPoints", "uiGroup", "missionPanel", "successPanel", "fishCounterText", "coinParticle",
          "_AudioSource", "popupMessage", "popupText"}},
        {"GamePlay",
         "HelicopterMode",
         "HelicopterModeController",
         {"uiGroup", "destroyedCounterText", "successPanel", "popupMessage", "popupText", "destructionEffect"}},
        {"GamePlay",
         "DistanceTracker",
         "DistanceTracker",
         {"uiGroup", "distanceCoveredText", "popupMessage", "popupText"}},
        {"GamePlay", "MissionPopups", "PopupPanelManager", {"missionPopups"}},
        {"GamePlay", "CheckDistance", "CheckDistance", {"vehicles"}},
        {"GamePlay", "DistanceMissionZone", "MissionTrigger", {}},
        {"GamePlay", "DistanceCheckpoint0", "Checkpoint", {}},
        {"GamePlay", "MiniGamesMissionCar", "TrafficCarSpawner", {"DummyCar", "NewTrafficCar"}},
        {"GamePlay", "MiniGamesFinishPoint", "FinishPointHandler", {"FinishPointCamera", "FinishPointConfetti"}},
        {"GamePlay", "BottleShootingMarker", "DummyRobots", {}},
        {"GamePlay", "DuckShootingMarker", "DummyRobots", {}},
        {"GamePlay", "SharkHuntMarker", "DummyRobots", {}},
        {"GamePlay", "FishMissionMarker", "DummyRobots", {}},
        {"GamePlay", "DestroyMissionMarker", "DummyRobots", {}},
    }};

}  // namespace
