#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "tests/support/ReflectionRoundTrip.h"
#include "world/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

using GameplayReflectionTest = testing_support::EngineFixture;

// Every class of the hub's folders, with whatever a fresh one holds.
const char* const kTypeNames[] = {
    "PlayerSkinsHandler", "CheckDistance", "DistanceTracker", "HelicopterModeController", "BoatModeController",
    "FishModeController", "BottleShootingGameManager", "DuckShootingGameManager", "SuperHero_CharacterController",
    "FootCollider", "TouchJoystick", "UIManager", "TrafficCarSpawner", "BuffaloController", "RobotController",
    "HelicopterController", "VehicleSpawner", "PedestrianManager", "CarHandler", "DummyRobots", "bl_MiniMap",
    "TrafficFollower", "CarController", "CarSettings", "CarChaseCamera", "CarTouchStick", "TrafficLane",
    "TrafficVehicle", "bl_MiniMapItem", "AIHelicopterController", "BikeManager", "CanvasSortOrderToggle", "CarCamera",
    "CharacterControl", "CharacterModification", "CircularMovement", "DccCamPosition", "Dcc_DeadReset", "Deadbody",
    "Enemy", "HandleTyreGrip", "Hit", "Missile", "QueuandDequeue", "VehicleHandler",
};

TEST_F(GameplayReflectionTest, EveryTableCarriesAFreshComponentThroughSceneData) {
    testing_support::ExpectFreshComponentsRoundTrip(kTypeNames);
}

// The filled-in hub: its records, references into the scene and asset references all survive.
TEST_F(GameplayReflectionTest, TheBuiltHubAndHeroCarryTheirReferencesAndRecordsThroughSceneData) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    Tick();

    testing_support::ExpectFieldsRoundTrip(*scene.hub, testing_support::GetFieldNames(*scene.hub));
    testing_support::ExpectFieldsRoundTrip(*scene.heroes[0].controller, testing_support::GetFieldNames(*scene.heroes[0].controller));
    testing_support::ExpectFieldsRoundTrip(*scene.uiManager, testing_support::GetFieldNames(*scene.uiManager));
}

TEST_F(GameplayReflectionTest, SceneBindingsReachTheHubAndHeroOperationsByName) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    Tick();
    const std::vector<std::string> hubOperations = testing_support::GetOperationNames("PlayerSkinsHandler");
    for (const char* name : {"SelectedPLayer", "SelectedSkin", "SelectedHair", "SelectedHelmet", "SetPlayerPref",
                             "GetAllButton", "AbilititesButtonState", "StartShootingCar"}) {
        EXPECT_NE(std::find(hubOperations.begin(), hubOperations.end(), name), hubOperations.end()) << name;
    }

    const OperationInfo* state = scene.hub->GetTypeInfo()->FindOperation("AbilititesButtonState");
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->call(*scene.hub, Argument(false)));
    EXPECT_FALSE(scene.hub->PunchFollow_Button->interactable);

    SuperHero_CharacterController& hero = *scene.heroes[0].controller;
    hero.PunchAttackBool = true;
    const OperationInfo* stop = hero.GetTypeInfo()->FindOperation("StopPlayerMovement");
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(stop->call(hero, {}));
    EXPECT_FALSE(hero.PunchAttackBool);
}

}  // namespace
