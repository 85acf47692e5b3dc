/*
 * Puts components through a scene-data round trip and calls hub and hero operations through their
 * type info. The first test builds a fresh component for each name in kTypeNames and asks
 * ExpectedFieldNames which fields to look for. The second repeats the trip on a hub, a hero and a
 * UI manager that a built scene has already filled in. The last one looks operations up by name
 * and checks their effect on the live components.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"
#include "tests/gameplay/ExpectedFieldNames.h"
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

// The hub, the hero and the UI manager are held to their written lists; for the other classes here it is enough
// that every field the registry lists carries a fresh component through scene data.
[[nodiscard]] std::vector<std::string> ExpectedFieldNames(const Component& component) {
    // The registered type name picks the list, so a class that is renamed in the registry falls
    // through to the generic branch below.
    const std::string& typeName = component.GetTypeInfo()->name;
    if (typeName == "PlayerSkinsHandler") {
        return gameplay_fields::kHub;
    }
    if (typeName == "SuperHero_CharacterController") {
        return gameplay_fields::kHero;
    }
    if (typeName == "UIManager") {
        return gameplay_fields::kUiManager;
    }
    // The names are collected from the registry at run time, so a field added to one of these
    // classes is picked up without an edit here. A change to the three classes above has to be
    // matched in their written lists.
    std::vector<std::string> names;
    component.GetTypeInfo()->ForEachField([&](const FieldInfo& field) { names.push_back(field.name); });
    return names;
}

// Every class of the hub's folders, with whatever a fresh one holds.
const char* const kTypeNames[] = {
    "PlayerSkinsHandler",
    "CheckDistance",
    "DistanceTracker",
    "HelicopterModeController",
    "BoatModeController",
    "FishModeController",
    "BottleShootingGameManager",
    "DuckShootingGameManager",
    "SuperHero_CharacterController",
    "FootCollider",
    "TouchJoystick",
    "UIManager",
    "TrafficCarSpawner",
    "BuffaloController",
    "RobotController",
    "HelicopterController",
    "VehicleSpawner",
    "PedestrianManager",
    "CarHandler",
    "DummyRobots",
    "bl_MiniMap",
    "TrafficFollower",
    "CarController",
    "CarSettings",
    "CarChaseCamera",
    "CarTouchStick",
    "TrafficLane",
    "TrafficVehicle",
    "bl_MiniMapItem",
    "AIHelicopterController",
    "BikeManager",
    "CanvasSortOrderToggle",
    "CarCamera",
    "CharacterControl",
    "CharacterModification",
    "CircularMovement",
    "DccCamPosition",
    "Dcc_DeadReset",
    "Deadbody",
    "Enemy",
    "HandleTyreGrip",
    "Hit",
    "Missile",
    "QueuandDequeue",
    "VehicleHandler",
    "LevelManager",
    "Bottle",
    "DuckLevelManager",
    "Duck",
    "BoatController",
    "FishBehavior",
    "Checkpoint",
    "MissionTrigger",
    "PopupPanelManager",
    "uGUITools",
    "FinishPointHandler",
};

// Each object is created inactive and is not switched on afterwards, so the fields are compared as
// a fresh component holds them.
TEST_F(GameplayReflectionTest, EveryTableCarriesAFreshComponentThroughSceneData) {
    for (const char* typeName : kTypeNames) {
        // One loop body serves all the classes, so the trace puts the class name into a failure
        // message.
        SCOPED_TRACE(typeName);
        GameObject& object = GameObject::CreateInactive(typeName);
        Component* component = object.AddComponentByName(typeName);
        // An unknown name ends the test here, since the assertion returns before the null pointer
        // is used below.
        ASSERT_NE(component, nullptr);
        testing_support::ExpectFieldsRoundTrip(*component, ExpectedFieldNames(*component));
    }
}

// The filled-in hub: its records, references into the scene and asset references all survive.
TEST_F(GameplayReflectionTest, TheBuiltHubAndHeroCarryTheirReferencesAndRecordsThroughSceneData) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    // The scene gets one frame before the comparison, so the components are examined after they
    // have started.
    Tick();

    testing_support::ExpectFieldsRoundTrip(*scene.hub, gameplay_fields::kHub);
    testing_support::ExpectFieldsRoundTrip(*scene.heroes[0].controller, gameplay_fields::kHero);
    testing_support::ExpectFieldsRoundTrip(*scene.uiManager, gameplay_fields::kUiManager);
}

TEST_F(GameplayReflectionTest, SceneBindingsReachTheHubAndHeroOperationsByName) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    Tick();
    const std::vector<std::string> hubOperations = testing_support::GetOperationNames("PlayerSkinsHandler");
    // These names are looked up as text, so their spelling has to match the registered one
    // exactly, including SelectedPLayer and AbilititesButtonState.
    for (const char* name : {"SelectedPLayer", "SelectedSkin", "SelectedHair", "SelectedHelmet", "SetPlayerPref",
                             "GetAllButton", "AbilititesButtonState", "StartShootingCar"}) {
        EXPECT_NE(std::find(hubOperations.begin(), hubOperations.end(), name), hubOperations.end()) << name;
    }

    const OperationInfo* state = scene.hub->GetTypeInfo()->FindOperation("AbilititesButtonState");
    ASSERT_NE(state, nullptr);
    // The value for the operation's parameter travels in an Argument, while StopPlayerMovement
    // below gets an empty one. The button's state then shows that the false arrived.
    ASSERT_TRUE(state->call(*scene.hub, Argument(false)));
    EXPECT_FALSE(scene.hub->PunchFollow_Button->interactable);

    SuperHero_CharacterController& hero = *scene.heroes[0].controller;
    // The flag is raised first, so finding it lowered afterwards proves that the call by name ran.
    hero.PunchAttackBool = true;
    const OperationInfo* stop = hero.GetTypeInfo()->FindOperation("StopPlayerMovement");
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(stop->call(hero, {}));
    EXPECT_FALSE(hero.PunchAttackBool);
}

}  // namespace
