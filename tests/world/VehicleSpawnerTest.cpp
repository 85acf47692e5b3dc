/*
 * Checks where the spawner places cars and bikes, how many cars it keeps and when it removes
 * distant ones. A spawn tries up to three spots around the player against the obstacle mask; a car
 * is a fresh copy that joins the vehicles queue, while a bike is the existing object moved to the
 * spot. The queue runs from oldest to newest and may hold entries whose car is already gone, so
 * the tests look at its size and at the live cars separately.
 */
#include "world/VehicleSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testing_support::BodyKind;
using testing_support::PhysicsFixture;

namespace {

constexpr int kObstacleLayer = 9;
constexpr int kOtherLayer = 10;

// The player stands at (10, 0, 20) facing +x, so its right is -z. Worked out by hand from the spawn rules: a car
// goes 5 ahead and 2 up, a bike 2 ahead; the second and third spots are 3 to the left and 3 to the right.
const Vector3 kPlayerPosition(10.0f, 0.0f, 20.0f);
const Vector3 kCarAhead(15.0f, 2.0f, 20.0f);
const Vector3 kCarLeft(15.0f, 2.0f, 23.0f);
const Vector3 kCarRight(15.0f, 2.0f, 17.0f);
const Vector3 kBikeAhead(12.0f, 0.0f, 20.0f);
const Vector3 kBikeLeft(12.0f, 0.0f, 23.0f);
const Vector3 kBikeRight(12.0f, 0.0f, 17.0f);

// The hero is turned by 90 degrees so that ahead is +x. Offsets applied along the world axes
// instead of the player's would then miss the expected spots.
class VehicleSpawnerTest : public PhysicsFixture {
protected:
    void SetUp() override {
        GameObject& hero = GameObject::Create("Hero");
        hero.GetTransform().SetPosition(kPlayerPosition);
        hero.GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        GameObject& spawnerObject = GameObject::Create("VehicleSpawner");
        spawner_ = Ref<VehicleSpawner>(spawnerObject.AddComponent<VehicleSpawner>());
        spawner_->player = Ref<Transform>(hero.GetTransform());
        // The mask has one bit per layer: layer 9 gives 512 and layer 10 gives 1024, so a box on
        // the other layer never matches.
        spawner_->obstacleLayer = 1 << kObstacleLayer;
        // The template's own collider is not an obstacle, so a spawned car never blocks the next one.
        GameObject& model = GameObject::CreateInactive("RewardCar");
        model.AddComponent<BoxCollider>();
        model_ = Ref<GameObject>(model);
        spawner_->vehiclePrefab = model_;
        Tick();
    }

    void Block(Vector3 spot, int layer) { MakeBox("Obstacle", spot, Vector3::one * 0.5f, BodyKind::Static, layer); }

    // Skips entries whose car is gone but keeps the queue's order. Comparing its size with
    // vehicles.size() therefore tells how many dead entries are still queued.
    [[nodiscard]] std::vector<GameObject*> LiveCars() const {
        std::vector<GameObject*> cars;
        for (const Ref<GameObject>& car : spawner_->vehicles) {
            if (GameObject* resolved = car.Resolve()) {
                cars.push_back(resolved);
            }
        }
        return cars;
    }

    Ref<VehicleSpawner> spawner_;
    Ref<GameObject> model_;
};

// One street layout tried with both a car and a bike. When spawns is false the two spots are not
// read, which is why those rows leave them empty.
struct SpotCase {
    const char* Name;
    std::vector<Vector3> blocked;
    int blockLayer;
    bool emptyMask;
    bool spawns;
    Vector3 carSpot;
    Vector3 bikeSpot;
};

const SpotCase kSpotCases[] = {
    {"a clear street takes the spot ahead", {}, kObstacleLayer, false, true, kCarAhead, kBikeAhead},
    {"ahead blocked moves to the left", {kCarAhead, kBikeAhead}, kObstacleLayer, false, true, kCarLeft, kBikeLeft},
    {"ahead and left blocked moves to the right",
     {kCarAhead, kCarLeft, kBikeAhead, kBikeLeft},
     kObstacleLayer,
     false,
     true,
     kCarRight,
     kBikeRight},
    {"all three blocked spawns nothing",
     {kCarAhead, kCarLeft, kCarRight, kBikeAhead, kBikeLeft, kBikeRight},
     kObstacleLayer,
     false,
     false,
     {},
     {}},
    {"colliders of other layers block nothing",
     {kCarAhead, kCarLeft, kCarRight, kBikeAhead, kBikeLeft, kBikeRight},
     kOtherLayer,
     false,
     true,
     kCarAhead,
     kBikeAhead},
    {"an empty obstacle mask blocks nothing",
     {kCarAhead, kCarLeft, kCarRight, kBikeAhead, kBikeLeft, kBikeRight},
     kObstacleLayer,
     true,
     true,
     kCarAhead,
     kBikeAhead},
};

TEST_F(VehicleSpawnerTest, CarsAndBikesTakeTheFirstClearSpotAheadLeftThenRight) {
    for (const SpotCase& c : kSpotCases) {
        SCOPED_TRACE(c.Name);
        for (const Vector3 spot : c.blocked) {
            Block(spot, c.blockLayer);
        }
        // An empty mask switches the obstacle test off altogether, so the blocked spot ahead is
        // taken.
        spawner_->obstacleLayer = c.emptyMask ? 0 : 1 << kObstacleLayer;
        // Emptying the queue makes its size count this case's car alone, and makes front() that
        // car.
        spawner_->vehicles.clear();
        GameObject& bike = GameObject::Create("Bike");
        // Far from all the spots, with a turn of its own, so a bike that was not moved or was
        // turned is easy to tell from one placed correctly.
        const Vector3 bikeStart(-30.0f, 0.0f, -30.0f);
        const Quaternion bikeTurn = Quaternion::Euler(0.0f, 45.0f, 0.0f);
        bike.GetTransform().SetPosition(bikeStart);
        bike.GetTransform().SetRotation(bikeTurn);
        Tick();

        spawner_->vehiclePrefab = model_;
        spawner_->SpawnVehicle();
        // The same field serves both spawns, so it is pointed at the bike here and back at the
        // template at the start of the next case.
        spawner_->vehiclePrefab = Ref<GameObject>(bike);
        spawner_->SpawnBike();

        ASSERT_EQ(spawner_->vehicles.size(), c.spawns ? 1u : 0u);
        if (c.spawns) {
            const GameObject& car = *spawner_->vehicles.front();
            EXPECT_NE(&car, model_.Resolve());
            EXPECT_TRUE(car.IsActiveInHierarchy());
            EXPECT_EQ(car.GetTransform().GetPosition(), c.carSpot);
            EXPECT_EQ(car.GetTransform().GetRotation(), Quaternion::identity) << "cars are spawned unturned";
            EXPECT_EQ(bike.GetTransform().GetPosition(), c.bikeSpot);
        } else {
            EXPECT_EQ(bike.GetTransform().GetPosition(), bikeStart);
        }
        EXPECT_EQ(bike.GetTransform().GetRotation(), bikeTurn) << "a bike keeps its heading";

        // Boxes left behind would block spots in the next case. The copies are picked out by their
        // "(Clone)" name, which spares the template, and the Tick below carries the destruction
        // out before the next round.
        for (const std::unique_ptr<GameObject>& object : GetWorld().GetObjects()) {
            if (object != nullptr && (object->GetName() == "Obstacle" || object->GetName() == "Bike" ||
                                      object->GetName() == "RewardCar(Clone)")) {
                Object::Destroy(Ref<Object>(object.get()));
            }
        }
        Tick();
    }
}

// Facing +z from (0, -2, -5), the spot 5 ahead and 2 up is exactly (0, 0, 0). The spawner uses
// that value for "no spot found", so no car appears although the street is clear.
TEST_F(VehicleSpawnerTest, ASpotAtTheWorldOriginCountsAsNoSpot) {
    spawner_->player->SetPosition(Vector3(0.0f, -2.0f, -5.0f));
    spawner_->player->SetRotation(Quaternion::identity);

    spawner_->SpawnVehicle();

    EXPECT_TRUE(spawner_->vehicles.empty());
}

// Uses the default limit of four. All the cars land on the same spot ahead, which works because
// the copies are not on the obstacle layer.
TEST_F(VehicleSpawnerTest, AFifthCarRemovesTheFirstOneSpawned) {
    for (int i = 0; i < 4; ++i) {
        spawner_->SpawnVehicle();
    }
    const std::vector<GameObject*> firstFour = LiveCars();
    ASSERT_EQ(firstFour.size(), 4u);
    const Ref<GameObject> first(firstFour[0]);

    spawner_->SpawnVehicle();
    Tick();

    EXPECT_FALSE(first.IsValid());
    const std::vector<GameObject*> kept = LiveCars();
    ASSERT_EQ(kept.size(), 4u);
    // The queue has shifted by one: the former second car is now first, the former fourth is
    // third, and the new car is last.
    EXPECT_EQ(kept[0], firstFour[1]);
    EXPECT_EQ(kept[2], firstFour[3]);
    EXPECT_TRUE(model_.IsValid()) << "the template itself is never queued";
}

// The limit counts entries, not live cars. With a limit of 2 the queue goes from (dead, second) to
// (second, third): the dead entry is the oldest and is dropped, so the live car behind it
// survives.
TEST_F(VehicleSpawnerTest, ACarDestroyedElsewhereKeepsItsPlaceUntilPushedOut) {
    spawner_->maxVehicles = 2;
    spawner_->SpawnVehicle();
    spawner_->SpawnVehicle();
    Object::Destroy(Ref<Object>(spawner_->vehicles.front().Resolve()));
    Tick();
    const Ref<GameObject> second = spawner_->vehicles.back();

    spawner_->SpawnVehicle();
    Tick();

    EXPECT_EQ(spawner_->vehicles.size(), 2u);
    EXPECT_TRUE(second.IsValid()) << "the dead entry went, not the live car behind it";
}

struct MissingCase {
    const char* Name;
    bool ClearTemplate;
    bool ClearPlayer;
    const char* Warning;
};

const MissingCase kMissingCases[] = {
    {"no template", true, false, "vehiclePrefab is unset or destroyed"},
    {"no player", false, true, "player is unset or destroyed"},
};

// Both spawns run in each case, and the method name in front of the warning tells which one logged
// it, so one of them staying silent cannot be hidden by the other.
TEST_F(VehicleSpawnerTest, SpawnsWithoutATemplateOrPlayerWarnAndPlaceNothing) {
    for (const MissingCase& c : kMissingCases) {
        SCOPED_TRACE(c.Name);
        GameObject& hero = GameObject::Create("Hero");
        spawner_->player = c.ClearPlayer ? Ref<Transform>() : Ref<Transform>(hero.GetTransform());
        spawner_->vehiclePrefab = c.ClearTemplate ? Ref<GameObject>() : model_;
        log().Clear();

        spawner_->SpawnVehicle();
        EXPECT_TRUE(log().HasWarning(std::string("SpawnVehicle: ") + c.Warning)) << log().Dump();
        spawner_->SpawnBike();
        EXPECT_TRUE(log().HasWarning(std::string("SpawnBike: ") + c.Warning)) << log().Dump();

        EXPECT_TRUE(spawner_->vehicles.empty());
    }
}

// Far cars go from 20 s after the start on, once a second; a car exactly 100 m away stays, and entries whose car
// was destroyed elsewhere are dropped by the check instead of shielding the cars behind them.
TEST_F(VehicleSpawnerTest, FarCarsAreRemovedFromTwentySecondsOnAndGoneCarsLeaveTheQueue) {
    for (int i = 0; i < 4; ++i) {
        spawner_->SpawnVehicle();
        Tick();
    }
    ASSERT_EQ(LiveCars().size(), 4u);
    GameObject* wrecked = spawner_->vehicles[0].Resolve();
    GameObject* far = spawner_->vehicles[1].Resolve();
    GameObject* edge = spawner_->vehicles[2].Resolve();
    GameObject* near = spawner_->vehicles[3].Resolve();
    // The wreck is the oldest entry. A check that looked at the front of the queue and stopped at
    // a dead entry would never reach the far car behind it.
    Object::Destroy(Ref<Object>(wrecked));
    // The limit is tested from both sides: 100.5 m is too far, exactly 100 m is not, so the
    // comparison has to be strict.
    far->GetTransform().SetPosition(kPlayerPosition + Vector3(0.0f, 0.0f, 100.5f));
    edge->GetTransform().SetPosition(kPlayerPosition + Vector3(100.0f, 0.0f, 0.0f));
    near->GetTransform().SetPosition(kPlayerPosition + Vector3(5.0f, 0.0f, 0.0f));

    RunFor(15.0);
    EXPECT_EQ(LiveCars().size(), 3u) << "nothing is removed before 20 s";
    // The wreck still holds its entry, so the queue counts four while three cars are live.
    EXPECT_EQ(spawner_->vehicles.size(), 4u);
    // Now about 21 s after the start, so the checks have begun. The wreck's entry and the far car
    // have both gone, leaving the edge car and the near one in their old order.
    RunFor(6.0);
    EXPECT_EQ(spawner_->vehicles.size(), 2u);
    const std::vector<GameObject*> kept = LiveCars();
    EXPECT_EQ(kept, (std::vector<GameObject*>{edge, near}));

    near->GetTransform().SetPosition(kPlayerPosition + Vector3(-150.0f, 0.0f, 0.0f));
    // With one check per second, 1.1 s is sure to include one. It also shows that the removal
    // repeats instead of happening once at 20 s.
    RunFor(1.1);
    EXPECT_EQ(LiveCars(), std::vector<GameObject*>{edge});
}

}  // namespace
