/*
 * Checks the references the UI manager and the hub hold to each other after the first frame, and
 * what leaving a car gives back to the hero. The second test sets the state of a drive by hand
 * instead of entering a car, so it exercises the exit alone.
 */
#include "world/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/DistanceTracker.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "world/DummyRobots.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

using UIManagerTest = testing_support::EngineFixture;

// The hub's cached reference can only be right if the instance was set before the hub read it, so
// this guards the start-up order of the two.
TEST_F(UIManagerTest, ItsInstanceIsSetBeforeTheHubCachesIt) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    Tick();

    EXPECT_EQ(UIManager::instance, scene.uiManager);
    EXPECT_EQ(scene.hub->_UIManager, scene.uiManager);
    EXPECT_EQ(scene.uiManager->_PlayerSkinsHandler, scene.hub);
    EXPECT_EQ(scene.uiManager->CurrentPlayer, scene.hub->SelectedPlayer);
}

TEST_F(UIManagerTest, LeavingACarHandsTheFollowersBackToTheHeroHalfASecondLater) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    Tick();
    UIManager& cars = *scene.uiManager;
    PlayerSkinsHandler& hub = *scene.hub;
    GameObject& car = GameObject::Create("Taxi");
    DummyRobots& marker = car.AddComponent<DummyRobots>();
    // Marker, followers, tracker and helicopter mode are all put in the driving state, so each one
    // has something to undo.
    marker.PickedUp = true;
    cars.TraficCarPos = Ref<Transform>(car.GetTransform());
    cars.EnterCarBool = true;
    cars.DCCCarExitButton = Ref<GameObject>(GameObject::Create("ExitCar"));
    hub.VehicleRewardPannel->SetActive(true);
    hub._CheckDistance->player = Ref<Transform>(car.GetTransform());
    hub._DistanceTracker->carTransform = Ref<Transform>(car.GetTransform());
    hub._DistanceTracker->StartDistanceCount();
    hub._HelicopterModeController->isHelicopterModeActive = true;

    cars.ExitCurrentVehicle();
    // The flag, the exit button and the reward panel change within the call; the marker and the
    // followers wait for the hand-over.
    EXPECT_FALSE(cars.EnterCarBool);
    EXPECT_FALSE(cars.DCCCarExitButton->IsActiveSelf());
    EXPECT_FALSE(hub.VehicleRewardPannel->IsActiveSelf());
    RunFor(0.4);
    EXPECT_TRUE(marker.PickedUp) << "the hand-over waits half a second";

    RunFor(0.2);
    EXPECT_FALSE(marker.PickedUp);
    EXPECT_FALSE(hub._DistanceTracker->isTracking);
    EXPECT_FALSE(hub._HelicopterModeController->isHelicopterModeActive);
    EXPECT_EQ(hub._CheckDistance->player, Ref<Transform>(hub.SelectedPlayer->GetTransform()));
}

}  // namespace
