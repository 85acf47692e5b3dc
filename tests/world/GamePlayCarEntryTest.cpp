// The shipped gameplay scene's traffic cars and car entry, as a player meets them: the touched car's own
// templates, the scene's enter and exit buttons, and the followers the scene's hub points at.
#include "addon/core/qvHealthController.h"
#include "addon/vehicles/qvVWDeadExplosion.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiDriver.h"
#include "world/TrafficCarSpawner.h"
#include "world/UIManager.h"
#include "world/VehicleSpawner.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives car entry in the loaded gameplay scene through two objects: the UI manager, which holds
// the picked car and its templates, and the hub, which holds the hero, the touch pads and the
// followers. A test first names the car by its transform, drivable template and scene object, then
// enters by button or by direct call and lets frames run. Afterwards it checks that the followers
// point at the driven car, and after an exit by button that control is back with the hero.
class GamePlayCarEntryTest : public testing_support::EngineFixture {
protected:
    // The scene gets a second of frames before the two instances are resolved. One test also calls
    // this by hand to start again from a freshly loaded scene.
    void SetUp() override {
        SceneManager::LoadScene("GamePlay");
        RunFor(1.0);
        hub_ = PlayerSkinsHandler::Instance.Resolve();
        cars_ = UIManager::instance.Resolve();
        ASSERT_NE(hub_, nullptr);
        ASSERT_NE(cars_, nullptr);
    }

    // Both pointers belong to the loaded scene; loading it again replaces them, so they must come
    // from the latest SetUp.
    PlayerSkinsHandler* hub_ = nullptr;
    UIManager* cars_ = nullptr;
};

// Checks the wiring of the scene data and runs no gameplay. Each ASSERT on a pointer comes before
// its use and ends the test at the first car that lacks the part.
TEST_F(GamePlayCarEntryTest, EveryShippedTrafficCarCarriesItsHealthDummyAndDrivableTemplate) {
    for (const char* name : {"TrafficCar0", "TrafficCar1", "TrafficCar2", "TrafficCar3"}) {
        SCOPED_TRACE(name);
        GameObject* car = GameObject::Find(name);
        ASSERT_NE(car, nullptr);
        EXPECT_TRUE(car->CompareTag("TrafficCar"));
        const TrafficCarSpawner* spawner = car->GetComponent<TrafficCarSpawner>();
        ASSERT_NE(spawner, nullptr);
        // Compared with the car's own component, so a reference to another car's health would
        // fail.
        EXPECT_EQ(spawner->_qvHealthController.Resolve(), car->GetComponent<qvHealthController>());
        const GameObject* dummy = spawner->DummyCar.Resolve();
        ASSERT_NE(dummy, nullptr);
        const qvVWDeadExplosion* wreck = dummy->GetComponent<qvVWDeadExplosion>();
        ASSERT_NE(wreck, nullptr);
        EXPECT_TRUE(wreck->explosionFx.IsValid());
        const GameObject* drivable = spawner->NewTrafficCar.Resolve();
        ASSERT_NE(drivable, nullptr);
        EXPECT_NE(drivable->GetComponent<Rigidbody>(), nullptr);
        EXPECT_FALSE(drivable->CompareTag("TrafficCar")) << "the powers must not take the driven car for traffic";
    }
}

// The hero's traffic-car trigger does what the test does by hand: it names the car and shows the enter button.
TEST_F(GamePlayCarEntryTest, APlayerEntersAShippedTrafficCarByItsButtonAndLeavesByTheExitButton) {
    GameObject* car = GameObject::Find("TrafficCar2");
    ASSERT_NE(car, nullptr);
    // Copied before the entry, because the parked car can no longer be found afterwards and the
    // driven one must stand in its place.
    const Vector3 carPosition = car->GetTransform().GetPosition();
    cars_->TraficCarPos = Ref<Transform>(car->GetTransform());
    // The drivable template comes from the touched car's own spawner, so the car driven off
    // matches the one picked.
    cars_->DCCTraficCarModel = car->GetComponent<TrafficCarSpawner>()->NewTrafficCar;
    cars_->PickedTraficCarModel = Ref<GameObject>(car);
    // The button has to be shown before it can be pressed the way a player would press it.
    cars_->TraficCarEnterButton->SetActive(true);
    testing_support::UiDriver ui(GetEngine());

    ASSERT_TRUE(ui.PressButton("CarEntryCanvas/TraficCarEnterButton"));
    RunFor(0.6);

    GameObject* driven = cars_->CurrentDccCar.Resolve();
    ASSERT_NE(driven, nullptr);
    // Only x and z are compared; the driven car may settle at a different height.
    EXPECT_NEAR(driven->GetTransform().GetPosition().x, carPosition.x, 0.01f);
    EXPECT_NEAR(driven->GetTransform().GetPosition().z, carPosition.z, 0.01f);
    EXPECT_EQ(GameObject::Find("TrafficCar2"), nullptr);
    // Distance checks and vehicle spawning are measured from this transform, so both must follow
    // the car during the ride and return to the hero after the exit.
    EXPECT_EQ(hub_->_CheckDistance->player, Ref<Transform>(driven->GetTransform()));
    EXPECT_EQ(hub_->_VehicleSpawner->player, Ref<Transform>(driven->GetTransform()));
    // The two pads are switched in different ways: the player's pad is disabled as a component,
    // the vehicle's through its object's active state.
    EXPECT_FALSE(hub_->PlayerTouchPad->IsEnabled());
    EXPECT_TRUE(hub_->VehicleTouchPad->IsActiveInHierarchy());

    ASSERT_TRUE(ui.PressButton("CarEntryCanvas/DCCCarExitButton"));
    RunFor(0.6);

    EXPECT_FALSE(cars_->EnterCarBool);
    EXPECT_EQ(hub_->_CheckDistance->player, Ref<Transform>(hub_->SelectedPlayer->GetTransform()));
    EXPECT_TRUE(hub_->PlayerTouchPad->IsEnabled());
    EXPECT_FALSE(hub_->VehicleTouchPad->IsActiveInHierarchy());
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

// Without a seat the hero is switched off for the ride and on again at the exit; on foot again he walks the way
// he faces.
TEST_F(GamePlayCarEntryTest, AHeroBackFromASeatlessRideWalksTheWayHeFaces) {
    GameObject* hero = hub_->SelectedPlayer.Resolve();
    ASSERT_NE(hero, nullptr);
    // Taking the rider component away leaves the hero without a seat, which forces the path where
    // he is switched off. The frame after it lets the removal take effect before the entry.
    Object::Destroy(Ref<Object>(hero->GetComponent<qvVehicleRider>()));
    Tick();
    GameObject* car = GameObject::Find("TrafficCar2");
    ASSERT_NE(car, nullptr);
    cars_->TraficCarPos = Ref<Transform>(car->GetTransform());
    cars_->DCCTraficCarModel = car->GetComponent<TrafficCarSpawner>()->NewTrafficCar;
    cars_->PickedTraficCarModel = Ref<GameObject>(car);
    cars_->TraficCarEnterButton->SetActive(true);
    testing_support::UiDriver ui(GetEngine());
    ASSERT_TRUE(ui.PressButton("CarEntryCanvas/TraficCarEnterButton"));
    RunFor(1.0);
    // The pointer to the hero stays usable during the ride because he is only deactivated, not
    // destroyed.
    ASSERT_FALSE(hero->IsActiveInHierarchy()) << "stowed in the car";
    ASSERT_TRUE(ui.PressButton("CarEntryCanvas/DCCCarExitButton"));
    RunFor(2.0);
    ASSERT_TRUE(hero->IsActiveInHierarchy());

    const Vector3 start = hero->GetTransform().GetPosition();
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    RunFor(1.5);
    CrossPlatformInputManager::SetAxisZero("Vertical");
    Vector3 walked = hero->GetTransform().GetPosition() - start;
    // Height is dropped so that a step or a settling fall does not count as walking.
    walked.y = 0.0f;
    // Asserted before the direction check, since the direction of a very short move would mean
    // little.
    ASSERT_GT(walked.magnitude(), 2.0f);
    // A dot product above 0.9 allows about 25 degrees between the path and the way he faces.
    EXPECT_GT(Vector3::Dot(walked.normalized(), hero->GetTransform().GetForward()), 0.9f);
}

// Riding the robot or the bull up to a traffic car and getting in puts the body away through the hub: its copy
// is gone, the hero is himself again and the followers turn to the car.
TEST_F(GamePlayCarEntryTest, EnteringACarFromTheRobotOrTheBullPutsTheBodyAway) {
    for (bool bull : {false, true}) {
        SCOPED_TRACE(bull ? "bull" : "robot");
        // Loads the scene again for each body, so the bull's pass does not inherit the car and the
        // hub state left by the robot's.
        SetUp();
        if (bull) {
            hub_->RewardVideo_SpawnBull = true;
            hub_->SpawnBull();
        } else {
            hub_->RewardVideo_SpawnRobot = true;
            hub_->SpawnRobot();
        }
        // A copy of the reference taken before the entry, so the check on the destroyed body does
        // not depend on what the hub's field holds by then.
        const Ref<GameObject> body = bull ? hub_->InstantiatedBuffalo : hub_->InstantiatedRobot;
        ASSERT_TRUE(body.IsValid());
        // Gives the change into the body time to finish before the car is entered.
        RunFor(2.5);

        GameObject* car = GameObject::Find("TrafficCar2");
        ASSERT_NE(car, nullptr);
        cars_->TraficCarPos = Ref<Transform>(car->GetTransform());
        cars_->DCCTraficCarModel = car->GetComponent<TrafficCarSpawner>()->NewTrafficCar;
        cars_->PickedTraficCarModel = Ref<GameObject>(car);
        // Called directly and not through the button, so this covers the entry itself and how it
        // hands the body back to the hub.
        cars_->EnterTraficCar();
        RunFor(1.0);

        const GameObject* driven = cars_->CurrentDccCar.Resolve();
        ASSERT_NE(driven, nullptr);
        EXPECT_FALSE(body.IsValid()) << "the body's copy is destroyed";
        EXPECT_FALSE(bull ? hub_->BuffaloSpawnBool : hub_->SpwanRobotBool);
        EXPECT_FALSE(hub_->MotorbikeBool);
        // The hero's controller and model are checked apart from the flags, because clearing a
        // flag alone would not bring him back.
        EXPECT_TRUE(hub_->_SuperHeroController->IsEnabled());
        EXPECT_TRUE(hub_->_SuperHeroController->PlayerFbx->IsActiveSelf()) << "the hero's own model shows again";
        EXPECT_EQ(hub_->_VehicleSpawner->player, Ref<Transform>(driven->GetTransform()));
        EXPECT_EQ(hub_->_CheckDistance->player, Ref<Transform>(driven->GetTransform()));
    }
}

TEST_F(GamePlayCarEntryTest, TheShippedSpawnerPlacesARewardCarBesideTheHeroAndNotIntoAParkedCar) {
    VehicleSpawner* spawner = hub_->_VehicleSpawner.Resolve();
    ASSERT_NE(spawner, nullptr);
    Transform& hero = hub_->SelectedPlayer->GetTransform();
    // Facing the parked TrafficCar0 from 5 m away: the spot ahead is taken, so the car goes to the left.
    hero.SetPosition(Vector3(7.5f, 0.0f, 1.0f));
    // Facing straight along +z, so ahead is +z and left is -x in the expected position.
    hero.SetRotation(Quaternion::identity);
    Tick();

    spawner->SpawnVehicle();

    // Asserted first because front() on an empty list is undefined.
    ASSERT_EQ(spawner->vehicles.size(), 1u);
    // The spot ahead would be at x 7.5 and z 6. Going left moves it by 3 m, and the car is put 2 m
    // up: (7.5 - 3, 0 + 2, 1 + 5) = (4.5, 2, 6).
    EXPECT_EQ(spawner->vehicles.front()->GetTransform().GetPosition(), Vector3(4.5f, 2.0f, 6.0f));
}

}  // namespace
