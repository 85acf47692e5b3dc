/*
 * Drives traffic cars along waypoint lanes in stepped physics and checks their route, speed,
 * stopping and the way they are spawned and removed around a player. MakeLane and MakeBranch lay
 * out the roads, and MakeCar puts a driving car on one, giving the index of the waypoint it heads
 * for. Lanes connect by sharing the same waypoint object and listing each other as exits, which is
 * what TakeTurn and the follower rely on. The follower tests call CheckTraffic themselves and copy
 * cars from an inactive model.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/traffic/TrafficFollower.h"
#include "packages/traffic/TrafficLane.h"
#include "packages/traffic/TrafficVehicle.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace engine;
using testing_support::BodyKind;

namespace {

// Flat ground with lanes laid out by their waypoints, and traffic cars on them.
class TrafficLaneDrivingTest : public testing_support::PhysicsFixture {
protected:
    void SetUp() override { MakeGround(); }

    // Waypoints keep the order given, and cars refer to them by index, so reordering the points
    // changes the route the tests expect. With loop set, the last one leads back to the first.
    TrafficLane& MakeLane(const std::vector<Vector3>& points, bool loop) {
        TrafficLane& lane = GameObject::Create("Lane").AddComponent<TrafficLane>();
        for (const Vector3& point : points) {
            GameObject& waypoint = GameObject::Create("Waypoint");
            waypoint.GetTransform().SetPosition(point);
            lane.waypoints.emplace_back(waypoint.GetTransform());
        }
        lane.loop = loop;
        return lane;
    }

    // An open lane whose first and last waypoints are the given lane's: a street that leaves it and comes back.
    TrafficLane& MakeBranch(TrafficLane& from, int leaveAt, Vector3 middle, int rejoinAt) {
        TrafficLane& branch = GameObject::Create("Branch").AddComponent<TrafficLane>();
        GameObject& waypoint = GameObject::Create("Waypoint");
        waypoint.GetTransform().SetPosition(middle);
        // The ends are the very same transforms as in the other lane, not new ones at equal
        // positions, so the junction can be recognised. Both indices must exist in from, because
        // operator[] does not check them.
        branch.waypoints = {from.waypoints[static_cast<std::size_t>(leaveAt)], Ref<Transform>(waypoint.GetTransform()),
                            from.waypoints[static_cast<std::size_t>(rejoinAt)]};
        branch.loop = false;
        // Replaces any exits the lane had, so a lane carries just the last branch made from it.
        // The link back lets a car at the branch's end go on along the first lane.
        from.exits = {Ref<TrafficLane>(branch)};
        branch.exits = {Ref<TrafficLane>(from)};
        return branch;
    }

    // Leaves out TrafficVehicle, so the same body serves for live cars and for spawn models, whose
    // callers add it themselves.
    static GameObject& MakeCarObject(const char* name, Vector3 position, float yaw) {
        GameObject& car = GameObject::Create(name);
        car.GetTransform().SetPosition(position);
        car.GetTransform().SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
        car.AddComponent<Rigidbody>().SetMass(1200.0f);
        BoxCollider& box = car.AddComponent<BoxCollider>();
        // Half the box's height, which puts the underside at the object's origin; a car's position
        // is therefore the level of its wheels on the road.
        box.SetCenter(Vector3(0.0f, 0.75f, 0.0f));
        box.SetSize(Vector3(2.0f, 1.5f, 4.5f));
        return car;
    }

    TrafficVehicle& MakeCar(const char* name, Vector3 position, float yaw, TrafficLane& lane, int index) {
        TrafficVehicle& vehicle = MakeCarObject(name, position, yaw).AddComponent<TrafficVehicle>();
        // The index is the waypoint ahead, not the one the car stands at: cars placed at the first
        // waypoint are given 1.
        vehicle.SetLane(Ref<TrafficLane>(lane), index);
        return vehicle;
    }

    static float FlatDistance(Vector3 a, Vector3 b) {
        a.y = 0.0f;
        b.y = 0.0f;
        return Vector3::Distance(a, b);
    }
};

TEST_F(TrafficLaneDrivingTest, ACarDrivesAroundALoopAtItsCruisingSpeed) {
    TrafficLane& lane = MakeLane({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, true);
    // Two metres past waypoint 0 and turned 90 degrees to face +x, so the car already points at
    // waypoint 1.
    TrafficVehicle& car = MakeCar("Car", Vector3(-18.0f, 0.05f, -20.0f), 90.0f, lane, 1);
    std::vector<int> visited;

    for (int i = 0; i < 2500; ++i) {
        Step();
        // Keeps one entry per change of target, so the list reads as the route and not as one
        // value per step.
        if (visited.empty() || visited.back() != car.waypointIndex) {
            visited.push_back(car.waypointIndex);
        }
    }

    // Must stop the test when too short, as the next check copies the first five entries. Those
    // show the index wrapping from 3 back to 0.
    ASSERT_GE(visited.size(), 5u) << "round the loop and on to its start again";
    EXPECT_EQ((std::vector<int>{1, 2, 3, 0, 1}), std::vector<int>(visited.begin(), visited.begin() + 5));
    EXPECT_LE(car.currentSpeed, car.cruiseSpeed + 1e-3f);
    EXPECT_NEAR(car.GetTransform().GetUp().y, 1.0f, 1e-3f) << "held upright while it drives";
}

TEST_F(TrafficLaneDrivingTest, ACarStopsKeepDistanceShortOfWhatStandsAheadAndGoesOnWhenItIsGone) {
    TrafficLane& lane = MakeLane({{0, 0, -40}, {0, 0, 45}}, false);
    TrafficVehicle& car = MakeCar("Car", Vector3(0.0f, 0.05f, -40.0f), 0.0f, lane, 1);
    // One metre deep around z = 20, so its near face is at 19.5, the figure used for the gap. The
    // lane runs on to 45, so its end cannot be what stops the car.
    GameObject& block = MakeBox("Block", Vector3(0.0f, 1.0f, 20.0f), Vector3(3.0f, 2.0f, 1.0f));

    Step(800);

    // Measured from the car's nose, not its origin, since that is where the distance to keep
    // begins.
    const float gap = 19.5f - (car.GetTransform().GetPosition().z + car.frontOffset);
    EXPECT_LT(car.currentSpeed, 0.05f);
    // Within the braking it takes to stop from a crawl.
    EXPECT_GT(gap, car.keepDistance - 1.5f);
    EXPECT_LT(gap, car.keepDistance + 1.5f);

    Object::Destroy(Ref<Object>(&block));
    Step(100);
    EXPECT_GT(car.currentSpeed, 3.0f);
}

TEST_F(TrafficLaneDrivingTest, ACarStopsAtTheEndOfAnOpenLaneAndAStoppedCarIsLeftToPhysics) {
    TrafficLane& lane = MakeLane({{0, 0, 0}, {0, 0, 20}}, false);
    TrafficVehicle& car = MakeCar("Car", Vector3(0.0f, 0.05f, 0.0f), 0.0f, lane, 1);
    float widest = 0.0f;

    for (int i = 0; i < 600; ++i) {
        Step();
        // The lane runs along z, so x is the sideways error; the largest value over the run is
        // kept because a swerve could be over by the end.
        widest = std::max(widest, std::abs(car.GetTransform().GetPosition().x));
    }
    EXPECT_LT(widest, 0.5f) << "it keeps to the lane";
    EXPECT_LT(car.currentSpeed, 0.05f);
    EXPECT_NEAR(car.GetTransform().GetPosition().z, 20.0f, car.arriveDistance + 3.0f);

    car.StopDriving();
    Rigidbody& body = BodyOf(car.GetGameObject());
    // The rotation constraints that go with driving must be gone, so that the body can tip and
    // roll like any other.
    EXPECT_EQ(body.GetConstraints(), RigidbodyConstraints::None);
    // A sideways push, which a driving car would not follow; most of it must still be there after
    // a step.
    body.SetVelocity(Vector3(5.0f, 0.0f, 0.0f));
    Step();
    EXPECT_GT(body.GetVelocity().x, 3.0f) << "the traffic agent no longer overrides the body";
}

TEST_F(TrafficLaneDrivingTest, AtASharedWaypointCarsTakeTheWaysOnInTurnAndALaneEndGoesOnIntoItsExit) {
    TrafficLane& loop = MakeLane({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, true);
    TrafficLane& branch = MakeBranch(loop, 1, {40, 0, 0}, 2);
    // Turns a result into a pair, so that lane and index are compared together in one check.
    const auto way = [](TrafficLane::Turn turn) { return std::pair(turn.lane, turn.index); };

    // TakeTurn remembers its last choice, so the order of these calls matters. Waypoint 1 has two
    // ways on, the loop's own waypoint 2 and the branch's index 1, and the third call is back at
    // the first.
    EXPECT_EQ(way(loop.TakeTurn(1)), std::pair(&loop, 2)) << "straight on first";
    EXPECT_EQ(way(loop.TakeTurn(1)), std::pair(&branch, 1));
    EXPECT_EQ(way(loop.TakeTurn(1)), std::pair(&loop, 2));
    EXPECT_EQ(way(loop.TakeTurn(0)), std::pair(&loop, 1)) << "no exit shares this waypoint";
    // The branch's last waypoint is the loop's waypoint 2, so the next target is 3; returning 2
    // would send the car to the point it has just reached.
    EXPECT_EQ(way(branch.TakeTurn(2)), std::pair(&loop, 3)) << "on along the lane it joins, past the junction";
    branch.exits.clear();
    EXPECT_EQ(branch.TakeTurn(2).lane, nullptr) << "an open lane with no way on ends";

    // A car driving the branch comes out onto the loop.
    branch.exits = {Ref<TrafficLane>(loop)};
    // Stands on the shared corner and faces 45 degrees, straight at the branch's middle point at
    // (40, 0, 0).
    TrafficVehicle& car = MakeCar("Car", Vector3(20.0f, 0.05f, -20.0f), 45.0f, branch, 1);
    // Begins with the starting target, so back() is valid on the first step and later entries are
    // changes only.
    std::vector<std::pair<const TrafficLane*, int>> driven{{&branch, 1}};
    for (int i = 0; i < 1200 && driven.size() < 3; ++i) {
        Step();
        if (driven.back() != std::pair<const TrafficLane*, int>(car.lane.Resolve(), car.waypointIndex)) {
            driven.emplace_back(car.lane.Resolve(), car.waypointIndex);
        }
    }
    EXPECT_EQ(driven, (std::vector<std::pair<const TrafficLane*, int>>{{&branch, 1}, {&branch, 2}, {&loop, 3}}));
}

TEST_F(TrafficLaneDrivingTest, TheFollowerAlsoSpawnsOnTheLanesItsLanesLeadInto) {
    // The corners are about 283 m from the player at the origin, while the branch's middle point
    // is 50 m away. The follower's default distances have to admit the second and reject the
    // first.
    TrafficLane& loop = MakeLane({{-200, 0, -200}, {200, 0, -200}, {200, 0, 200}}, true);
    TrafficLane& branch = MakeBranch(loop, 0, {0, 0, 50}, 1);
    GameObject& model = MakeCarObject("Model", Vector3(0.0f, -50.0f, 0.0f), 0.0f);
    model.AddComponent<TrafficVehicle>();
    // Inactive and 50 m below ground, the model neither drives nor blocks a waypoint; it is there
    // to be copied.
    model.SetActive(false);
    GameObject& player = GameObject::Create("Player");
    TrafficFollower& follower = GameObject::Create("Traffic").AddComponent<TrafficFollower>();
    follower.player = Ref<Transform>(player.GetTransform());
    // The follower is told of the loop alone, so the branch can be found only through the loop's
    // exits.
    follower.lanes = {Ref<TrafficLane>(loop)};
    follower.carTemplates = {Ref<GameObject>(model)};
    follower.maxCars = 1;
    Step();

    follower.CheckTraffic();

    ASSERT_EQ(follower.spawnedCars.size(), 1u);
    const TrafficVehicle* spawned = follower.spawnedCars.front()->GetComponent<TrafficVehicle>();
    EXPECT_EQ(spawned->lane.Resolve(), &branch) << "the only waypoint in range is the branch's";
    // Spawned at the branch's index 1, the car heads for the one after it.
    EXPECT_EQ(spawned->waypointIndex, 2);
}

TEST_F(TrafficLaneDrivingTest, TheFollowerSpawnsOnClearWaypointsInRangeAndDropsCarsLeftFarBehind) {
    // The four points lie 35 to 49 m from the player, inside the 30 to 90 m spawn range, so the
    // parked box is what rules out the first.
    TrafficLane& lane = MakeLane({{0, 0, 35}, {0, 0, 40}, {0, 0, 45}, {0, 0, 49}}, false);
    GameObject& model = MakeCarObject("Model", Vector3(0.0f, -50.0f, 0.0f), 0.0f);
    model.AddComponent<TrafficVehicle>();
    model.SetActive(false);
    GameObject& player = GameObject::Create("Player");
    MakeBox("Parked", Vector3(0.0f, 1.0f, 34.0f), Vector3(2.0f, 2.0f, 2.0f));  // the first waypoint is taken
    TrafficFollower& follower = GameObject::Create("Traffic").AddComponent<TrafficFollower>();
    follower.player = Ref<Transform>(player.GetTransform());
    follower.lanes = {Ref<TrafficLane>(lane)};
    follower.carTemplates = {Ref<GameObject>(model)};
    follower.maxCars = 1;
    follower.spawnMinDistance = 30.0f;
    follower.spawnMaxDistance = 90.0f;
    follower.despawnDistance = 100.0f;
    Step();

    follower.CheckTraffic();
    // The second call finds the limit of one car reached and must add nothing.
    follower.CheckTraffic();

    ASSERT_EQ(follower.spawnedCars.size(), 1u) << "one at a time, up to maxCars";
    GameObject* spawned = follower.spawnedCars.front().Resolve();
    ASSERT_NE(spawned, nullptr);
    // Compared exactly, which works because no step has run since the spawn and the car has not
    // yet moved.
    EXPECT_EQ(spawned->GetTransform().GetPosition(), Vector3(0.0f, 0.0f, 40.0f));
    EXPECT_EQ(spawned->GetComponent<TrafficVehicle>()->waypointIndex, 2);

    // The car is now about 240 m away, past the 100 m limit, and the waypoints are beyond the 90 m
    // spawn range, so no new car takes its place.
    player.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -200.0f));
    follower.CheckTraffic();
    Step();
    EXPECT_EQ(follower.spawnedCars.size(), 0u);
}

}  // namespace
