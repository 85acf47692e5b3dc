// The shipped traffic loop as a player meets it: cars driving their lanes, the taxi parked at the end of its
// lane, and a ride in it from touching its door to getting out again.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/car/CarChaseCamera.h"
#include "packages/car/CarController.h"
#include "packages/minimap/bl_MiniMap.h"
#include "packages/traffic/TrafficFollower.h"
#include "packages/traffic/TrafficVehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiDriver.h"
#include "world/UIManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Both points are copies, so dropping their height leaves the caller's values alone. Bouncing on
// the suspension or a slope then adds nothing: (3, 9, 4) and the origin are 5 apart.
float FlatDistance(Vector3 a, Vector3 b) {
    a.y = 0.0f;
    b.y = 0.0f;
    return Vector3::Distance(a, b);
}

class GamePlayTrafficTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        SceneManager::LoadScene("GamePlay");
        // A second of frames runs before the instances are resolved, so the loaded scene's objects
        // have had their start. The two asserts below end SetUp on null, and gtest then skips the
        // test body, which is why the tests use both pointers unchecked.
        RunFor(1.0);
        hub_ = PlayerSkinsHandler::Instance.Resolve();
        cars_ = UIManager::instance.Resolve();
        ASSERT_NE(hub_, nullptr);
        ASSERT_NE(cars_, nullptr);
    }

    PlayerSkinsHandler* hub_ = nullptr;
    UIManager* cars_ = nullptr;
};

TEST_F(GamePlayTrafficTest, TheLaneCarsDriveTheirLoopsAndTheFollowerKeepsMoreAroundThePlayer) {
    GameObject* car = GameObject::Find("LaneCarA");
    ASSERT_NE(car, nullptr);
    const Vector3 start = car->GetTransform().GetPosition();
    RunFor(5.0);

    const TrafficVehicle* vehicle = car->GetComponent<TrafficVehicle>();
    ASSERT_NE(vehicle, nullptr);
    // This is the straight line from the start, not the length driven, so the car has to average
    // more than 4 m/s over the 5 s and must not have looped back close to where it began.
    EXPECT_GT(FlatDistance(car->GetTransform().GetPosition(), start), 20.0f);
    EXPECT_TRUE(vehicle->isDriving);
    const TrafficFollower* follower = hub_->TrafficComponenet->GetComponent<TrafficFollower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->player, Ref<Transform>(hub_->SelectedPlayer->GetTransform()));
    EXPECT_FALSE(follower->lanes.empty());
    EXPECT_TRUE(hub_->_bl_MiniMap->MapPanel.IsValid());
}

TEST_F(GamePlayTrafficTest, TheHeroTouchesTheTaxiGetsInDrivesItAndGetsOutBesideIt) {
    RunFor(12.0);  // the taxi comes down its lane and parks
    GameObject* taxi = GameObject::Find("TrafficTaxi");
    ASSERT_NE(taxi, nullptr);
    EXPECT_LT(taxi->GetComponent<TrafficVehicle>()->currentSpeed, 0.1f);
    Transform* door = taxi->GetTransform().Find("Door");
    ASSERT_NE(door, nullptr);
    GameObject& hero = *hub_->SelectedPlayer;
    // The hero is moved straight to the door, with the door point 0.9 m above his origin. The
    // short run after it gives the contact time to be noticed and the button time to appear; the
    // press further down depends on that button being active.
    hero.GetTransform().SetPosition(door->GetPosition() - Vector3::up * 0.9f);
    RunFor(0.3);
    ASSERT_TRUE(cars_->TraficCarEnterButton->IsActiveInHierarchy()) << "touching the door offers the car";
    testing_support::UiDriver ui(GetEngine());

    ASSERT_TRUE(ui.PressButton("CarEntryCanvas/TraficCarEnterButton"));
    RunFor(1.5);
    GameObject* driven = cars_->CurrentDccCar.Resolve();
    ASSERT_NE(driven, nullptr);
    // From here on the test works with the driven car, since the traffic object can no longer be
    // found by name.
    EXPECT_EQ(GameObject::Find("TrafficTaxi"), nullptr) << "the taxi left the traffic";
    EXPECT_TRUE(cars_->DCC_Camera->GetGameObject().IsActiveInHierarchy());
    // Taken after getting in, so only the driving below counts as distance.
    const Vector3 parked = driven->GetTransform().GetPosition();

    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    RunFor(3.0);
    // Full reverse input works against the forward run, slowing the car before the hero gets out.
    // The 8 m must still be there after it.
    CrossPlatformInputManager::SetAxis("Vertical", -1.0f);
    RunFor(2.0);
    CrossPlatformInputManager::SetAxis("Vertical", 0.0f);
    EXPECT_GT(FlatDistance(driven->GetTransform().GetPosition(), parked), 8.0f);
    EXPECT_EQ(hub_->_bl_MiniMap->Target, Ref<Transform>(driven->GetTransform()));

    ASSERT_TRUE(ui.PressButton("CarEntryCanvas/DCCCarExitButton"));
    RunFor(1.0);

    EXPECT_FALSE(cars_->EnterCarBool);
    EXPECT_TRUE(hero.IsActiveInHierarchy());
    EXPECT_LT(FlatDistance(hero.GetTransform().GetPosition(), driven->GetTransform().GetPosition()), 3.5f);
    EXPECT_FALSE(driven->GetComponent<CarController>()->engineRunning);
    EXPECT_FALSE(cars_->DCC_Camera->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

}  // namespace
