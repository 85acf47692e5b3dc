/*
 * Checks how pedestrians from a fixed pool are hidden when far from the player and placed on free
 * waypoints near him. MakeManager builds the level and the pool, then stops the manager's routine,
 * so nothing changes until a test calls CheckOnce. The distances come from exact positions: 50 m
 * still counts as near, and a waypoint is taken when somebody stands less than 2 m from it. The
 * last test builds its manager by hand, to let the real waiting time run.
 */
#include "world/PedestrianManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/AIController.h"
#include "packages/thirdperson/WaypointArea.h"
#include "tests/support/AIRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A manager over one waypoint area, with a player stand-in at the origin and a pool of `size` idle pedestrians
// made at once (the minute's wait skipped through StartDelay(0)); each test runs the checks itself.
class PedestrianManagerTest : public testing_support::EngineFixture {
protected:
    // The order matters: the manager sits on an inactive object until its fields are filled, so
    // its start sees the template, the pool size, the area and the player. One frame then starts
    // it, its own waiting routine is stopped, and StartDelay(0) takes its place to fill the pool
    // in the next frame.
    PedestrianManager& MakeManager(std::initializer_list<Vector3> waypoints, int size) {
        testing_support::MakeGroundPlane();
        GameObject& body = GameObject::Create("Player");
        player_ = Ref<GameObject>(&body);
        area_ = Ref<WaypointArea>(&testing_support::AIRig::MakeWaypointArea("Street", waypoints));
        // The template stands 300 m out, far beyond the 50 m at which pedestrians count as near
        // the player.
        GameObject& pedestrian = testing_support::AIRig::MakeMeleeEnemyInactive("Walker", {0.0f, 0.0f, 300.0f});
        GameObject& object = GameObject::CreateInactive("Pedestrians");
        PedestrianManager& manager = object.AddComponent<PedestrianManager>();
        manager.pedestrianPrefabs = {Ref<GameObject>(&pedestrian)};
        manager.poolSize = size;
        manager.waypointAreas = {area_};
        manager.player = Ref<Transform>(&body.GetTransform());
        object.SetActive(true);
        Tick();
        manager.StopAllRoutines();
        manager.StartRoutine(manager.StartDelay(0.0f));
        Tick();
        manager.StopAllRoutines();  // the test runs each check itself
        for (const Ref<GameObject>& entry : manager.pooledPedestrians) {
            entry->SetActive(false);  // the routine's first check placed them already
        }
        log().Clear();
        return manager;
    }

    // The result keeps the pool's order, which lets a test say which pedestrian went to which
    // waypoint.
    static std::vector<GameObject*> Active(const PedestrianManager& manager) {
        std::vector<GameObject*> active;
        for (const Ref<GameObject>& entry : manager.pooledPedestrians) {
            if (entry->IsActiveSelf()) {
                active.push_back(entry.Resolve());
            }
        }
        return active;
    }

    Ref<GameObject> player_;
    Ref<WaypointArea> area_;
};

// The only waypoint is 100 m away, out of reach of the player at the origin, so a walker hidden by
// the check can't be placed again by the same check.
TEST_F(PedestrianManagerTest, APedestrianAtExactlyTheDistanceStaysAndJustBeyondIsHidden) {
    PedestrianManager& manager = MakeManager({{100.0f, 0.0f, 0.0f}}, 1);
    GameObject& walker = *manager.pooledPedestrians[0];
    walker.SetActive(true);
    for (const auto& [distance, active] : {std::pair{50.0f, true}, std::pair{50.1f, false}}) {
        SCOPED_TRACE(distance);
        walker.GetTransform().SetPosition({0.0f, 0.0f, distance});
        manager.CheckOnce();
        EXPECT_EQ(walker.IsActiveSelf(), active);
    }
}

// The placed pedestrian must stand on the waypoint itself and be handed the area it belongs to,
// since its controller walks by that area.
TEST_F(PedestrianManagerTest, AWaypointExactlyAtTheDistanceReceivesAPedestrian) {
    PedestrianManager& manager = MakeManager({{50.0f, 0.0f, 0.0f}}, 1);
    manager.CheckOnce();
    ASSERT_EQ(Active(manager).size(), 1u);
    EXPECT_NEAR(Active(manager)[0]->GetTransform().GetPosition().x, 50.0f, 0.01f);
    EXPECT_EQ(Active(manager)[0]->GetComponent<AIController>()->waypointArea, area_);
}

// The nearest waypoint stays a candidate while occupied, so it holds back every idle pedestrian of that check.
TEST_F(PedestrianManagerTest, AnOccupiedNearestWaypointBlocksTheCheckAndTwoMetersIsFree) {
    struct Case {
        const char* name;
        float gap;
        std::size_t activeAfter;
    } const cases[] = {{"1.9 m is occupied", 1.9f, 1u}, {"2 m is free", 2.0f, 3u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PedestrianManager& manager = MakeManager({{10.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 0.0f}}, 3);
        // The last of the three pool entries is the blocker, which leaves two idle. At 11.9 it is
        // 1.9 m from the waypoint at 10, nobody is placed and only the blocker is active. At 12
        // the waypoint is free, the idle two take 10 and 20, and three are active.
        GameObject& blocker = *manager.pooledPedestrians[2];
        blocker.GetTransform().SetPosition({10.0f + c.gap, 0.0f, 0.0f});
        blocker.SetActive(true);
        ASSERT_EQ(manager.IsPositionOccupied({10.0f, 0.0f, 0.0f}), c.gap < 2.0f)
            << blocker.GetTransform().GetPosition().x;
        manager.CheckOnce();
        EXPECT_EQ(Active(manager).size(), c.activeAfter);
        // The next case builds another manager in the same level, so this case's pedestrians are
        // hidden first.
        for (GameObject* object : Active(manager)) {
            object->SetActive(false);
        }
    }
}

// The waypoints are listed as 30, 10, 20, so taking them in list order would fail. The first pool
// entry gets the nearest, at 10, and the second gets 20.
TEST_F(PedestrianManagerTest, TwoIdlePedestriansTakeTheTwoNearestOfThreeFreeWaypoints) {
    PedestrianManager& manager = MakeManager({{30.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}}, 2);
    manager.CheckOnce();
    std::vector<float> xs;
    for (GameObject* object : Active(manager)) {
        xs.push_back(object->GetTransform().GetPosition().x);
    }
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], 10.0f, 0.01f);
    EXPECT_NEAR(xs[1], 20.0f, 0.01f);
}

// From the origin the waypoint is 200 m off and stays empty. Once the player reference points at
// the car at 190, it is 10 m off and gets its pedestrian, so the manager must not hold on to the
// old body's position.
TEST_F(PedestrianManagerTest, TheNextCheckMeasuresFromTheNewBody) {
    PedestrianManager& manager = MakeManager({{200.0f, 0.0f, 0.0f}}, 1);
    manager.CheckOnce();
    EXPECT_TRUE(Active(manager).empty());
    GameObject& car = GameObject::Create("Car");
    car.GetTransform().SetPosition({190.0f, 0.0f, 0.0f});
    manager.player = Ref<Transform>(&car.GetTransform());
    manager.CheckOnce();
    EXPECT_EQ(Active(manager).size(), 1u);
}

// MakeManager would skip the wait, so the manager is made directly here and 61 s run past its full
// minute.
TEST_F(PedestrianManagerTest, ThePoolComesAMinuteInAndNotWithoutTemplates) {
    GameObject& object = GameObject::CreateInactive("Pedestrians");
    PedestrianManager& manager = object.AddComponent<PedestrianManager>();
    object.SetActive(true);
    RunFor(61.0);
    EXPECT_TRUE(manager.pooledPedestrians.empty());  // no templates: no pool, no checks
    EXPECT_EQ(PedestrianManager::instance.Resolve(), &manager);
}

}  // namespace
