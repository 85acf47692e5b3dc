// What the gameplay scene sets for the hub's start-up: the characters and the services it points at.
#include "tests/support/SceneWiring.h"

namespace {

// _PlayerHandler is the list that CharacterListsTest compares with the menu's characters, one
// entry for each, so the number of characters has to change in both scenes together.
// _vThirdPersonCamera appears three times because the hub and the two heroes each have a field of
// that name, and setting one does not set the others.
const testing_support::SceneWiring kHubWiring{
    "hub start-up",
    {
        {"GamePlay",
         "GamePlay",
         "PlayerSkinsHandler",
         {"_PlayerHandler",
          "_vThirdPersonCamera",
          "TrafficComponenet",
          "_bl_MiniMap",
          "_bl_MiniMapCanvas",
          "_PedestrianManager",
          "_CheckDistance",
          "_VehicleSpawner",
          "_FishModeController",
          "_BoatModeController",
          "_HelicopterModeController",
          "_DistanceTracker",
          "_BottleShootingGameManager",
          "_DuckShootingGameManager",
          "PlayerCanvas",
          "targetCamera",
          "LoadingPannel",
          "LoadingPannelWait",
          "PausePannel",
          "GorillaCanvas",
          "VehicleRewardPannel",
          "MobileCanvas"}},
        {"GamePlay", "Hero0", "SuperHero_CharacterController", {"handTransform", "eyePosition", "_vThirdPersonCamera"}},
        {"GamePlay", "Hero1", "SuperHero_CharacterController", {"handTransform", "eyePosition", "_vThirdPersonCamera"}},
    }};

}  // namespace
