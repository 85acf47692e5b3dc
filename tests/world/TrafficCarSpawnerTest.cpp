/*
 * Checks what a traffic car or sea target reports when it is destroyed, and which health component
 * it works with. A death reaches the helicopter mission or the boat hunt only when the player is
 * in the right vehicle and the mode is running, so the tables set those flags one by one. The
 * flags are written straight to the hub, the UI manager and the mode, and the destroy method is
 * then called directly. The last two tests cover the health reference taken at start.
 */
#include "world/TrafficCarSpawner.h"

#include "addon/core/qvHealthController.h"
#include "engine/core/GameObject.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "world/UIManager.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

using TrafficCarSpawnerTest = testing_support::EngineFixture;

// The two vehicle flags are alternatives, while the mission flag is needed with either. Counted is
// the expected result of (FlyingHelicopter or InCar) and MissionActive.
struct VehicleDeathCase {
    const char* Name;
    bool FlyingHelicopter;
    bool InCar;
    bool MissionActive;
    bool Counted;
};

const VehicleDeathCase kVehicleDeathCases[] = {
    {"from the helicopter during the mission", true, false, true, true},
    {"from a car during the mission", false, true, true, true},
    {"on foot during the mission", false, false, true, false},
    {"from the helicopter with no mission", true, false, false, false},
    {"from a car with no mission", false, true, false, false},
};

TEST_F(TrafficCarSpawnerTest, AVehicleDeathCountsForTheMissionOnlyFromTheHelicopterOrACarWhileItRuns) {
    for (const VehicleDeathCase& c : kVehicleDeathCases) {
        SCOPED_TRACE(c.Name);
        // Each row loads the scene anew, so the counter can be compared with plain 1 or 0 and
        // doesn't add up over the rows.
        GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
        Tick();  // the mission reads its stored target
        HelicopterModeController& mission = *scene.hub->_HelicopterModeController;
        GameObject& effect = GameObject::Create("Blast");
        mission.destructionEffect = {Ref<GameObject>(effect)};
        scene.hub->HelicopterSpawnBool = c.FlyingHelicopter;
        scene.uiManager->EnterCarBool = c.InCar;
        mission.isHelicopterModeActive = c.MissionActive;
        TrafficCarSpawner& car = GameObject::Create("Taxi").AddComponent<TrafficCarSpawner>();
        // Loading and the first frame may log too, so the log is emptied here and the message
        // looked for below can only come from this death.
        log().Clear();

        car.OnDestroyVehicle();

        EXPECT_EQ(mission.currentVehiclesDestroyed, c.Counted ? 1 : 0);
        EXPECT_EQ(log().Has(LogLevel::Info, "destroy Vehicle"), c.Counted);
    }
}

// Both flags have to be true for a catch to count; the second and third rows each take one of them
// away.
struct FishDeathCase {
    const char* Name;
    bool OnBoat;
    bool ModeActive;
    bool Counted;
};

const FishDeathCase kFishDeathCases[] = {
    {"from the boat during the hunt", true, true, true},
    {"from the boat with no hunt", true, false, false},
    {"off the boat during the hunt", false, true, false},
};

TEST_F(TrafficCarSpawnerTest, ATargetDeathCountsForTheHuntOnlyFromTheBoatWhileItRuns) {
    for (const FishDeathCase& c : kFishDeathCases) {
        SCOPED_TRACE(c.Name);
        GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
        Tick();  // the hunt reads its stored target
        BoatModeController& hunt = *scene.hub->_BoatModeController;
        scene.hub->BoatSpawnBool = c.OnBoat;
        hunt.isBoatModeActive = c.ModeActive;
        TrafficCarSpawner& shark = GameObject::Create("Shark").AddComponent<TrafficCarSpawner>();

        // The call comes before the new object has had a frame, so the report can't depend on its
        // start.
        shark.OnDestroyFish();

        EXPECT_EQ(hunt.currentBoatsCaught, c.Counted ? 1 : 0);
    }
}

TEST_F(TrafficCarSpawnerTest, ACarTakesItsOwnHealthAtStartAndLosesItWithTheCar) {
    GameObject& car = GameObject::Create("Taxi");
    TrafficCarSpawner& spawner = car.AddComponent<TrafficCarSpawner>();
    const Ref<qvHealthController> health(car.AddComponent<qvHealthController>());
    // The second car has a health of its own, so a search over the whole scene could pick the
    // wrong one.
    GameObject& other = GameObject::Create("OtherCar");
    other.AddComponent<qvHealthController>();
    EXPECT_FALSE(spawner._qvHealthController.IsValid()) << "taken at start, not at creation";

    Tick();
    EXPECT_EQ(spawner._qvHealthController, health);

    // Destroying the component takes effect in the next frame, and the spawner's reference must
    // then turn invalid, not keep pointing at it.
    Object::Destroy(Ref<Object>(health.Resolve()));
    Tick();
    EXPECT_FALSE(spawner._qvHealthController.IsValid());
}

TEST_F(TrafficCarSpawnerTest, ACarWithoutHealthStartsQuietlyWithNone) {
    GameObject& car = GameObject::Create("Taxi");
    TrafficCarSpawner& spawner = car.AddComponent<TrafficCarSpawner>();
    // There is a health component in the scene, but on another car. The spawner must neither
    // borrow it nor warn that it has none.
    GameObject::Create("OtherCar").AddComponent<qvHealthController>();

    Tick();

    EXPECT_FALSE(spawner._qvHealthController.IsValid());
    EXPECT_EQ(log().Count(LogLevel::Warning, "TrafficCarSpawner"), 0) << log().Dump();
}

}  // namespace
