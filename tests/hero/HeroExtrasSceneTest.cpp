/*
 * Loads the "GamePlay" scene and checks how the hero extras are placed and wired in it: the
 * tornado among traffic cars, the rope swing and stick wall run on the heroes, the tagged
 * buildings with the keyboard climber, and the absence of three stand-alone components. The tests
 * begin with LoadGamePlay, which runs the scene for a while and hands back the skins hub, and then
 * inspect objects found by type, tag or name. Only the swing test goes on to move a hero and drive
 * a swing from start to stop.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/CameraControll.h"
#include "hero/PlayerIKController.h"
#include "hero/PlayerRotation.h"
#include "hero/PlayerWallRun.h"
#include "hero/SwingingDone.h"
#include "hero/TornadoAbility.h"
#include "hero/TouchJoystick.h"
#include "hero/WallRun.h"
#include "packages/traffic/TrafficVehicle.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

class HeroExtrasSceneTest : public testing_support::EngineFixture {
protected:
    // Two seconds of game time pass before the hub is looked up. The tornado test relies on them:
    // it runs no further time itself, yet expects the cars to be caught already.
    PlayerSkinsHandler& LoadGamePlay() {
        SceneManager::LoadScene("GamePlay");
        RunFor(2.0);
        PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
        EXPECT_NE(hub, nullptr) << log().Dump();
        return *hub;
    }
};

TEST_F(HeroExtrasSceneTest, TheTornadoStandsAmongTrafficCarsAndCatchesEveryOneOfThem) {
    LoadGamePlay();

    const std::vector<TornadoAbility*> tornadoes = FindObjectsOfType<TornadoAbility>();
    // The distances below are measured from the first entry, so the test stops here unless there
    // is exactly one tornado.
    ASSERT_EQ(tornadoes.size(), 1u);
    const TornadoAbility& tornado = *tornadoes[0];
    EXPECT_FLOAT_EQ(tornado.pullRadius, 10.0f);
    EXPECT_FLOAT_EQ(tornado.pullForce, 10.0f);
    EXPECT_FLOAT_EQ(tornado.spinDuration, 3.0f);
    EXPECT_EQ(tornado.TrafficCarTag, "TrafficCar");

    int near = 0;
    for (GameObject* car : GameObject::FindGameObjectsWithTag("TrafficCar")) {
        const Vector3 offset = car->GetTransform().GetPosition() - tornado.GetTransform().GetPosition();
        // The distance is taken in three dimensions between the two positions. A car at exactly 10
        // units still counts as near; cars further off are passed over with no expectation on
        // them.
        if (offset.magnitude() > tornado.pullRadius) {
            continue;
        }
        ++near;
        SCOPED_TRACE(car->GetName());
        const TrafficVehicle* traffic = car->GetComponent<TrafficVehicle>();
        ASSERT_NE(traffic, nullptr);
        EXPECT_FALSE(traffic->isDriving) << "caught cars stop driving";
        EXPECT_TRUE(tornado.IsHandling(Ref<Rigidbody>(car->GetComponent<Rigidbody>())));
    }
    // Without this floor the loop could pass with no car in reach and nothing checked.
    EXPECT_GE(near, 3);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

TEST_F(HeroExtrasSceneTest, EachHeroCarriesItsRopeAndItsStickWallRunAndTheSelectedOneSwingsAtTheTower) {
    PlayerSkinsHandler& hub = LoadGamePlay();
    ASSERT_GE(hub._PlayerHandler.size(), 2u);
    for (const PlayerSkinsHandler::PlayerHandler& character : hub._PlayerHandler) {
        GameObject* hero = character.Players.Resolve();
        ASSERT_NE(hero, nullptr);
        SCOPED_TRACE(hero->GetName());
        const SwingingDone* swing = hero->GetComponent<SwingingDone>();
        ASSERT_NE(swing, nullptr);
        // Addresses are compared, not just validity, so a reference that points at another hero's
        // transform or body fails here.
        EXPECT_EQ(swing->player.Resolve(), &hero->GetTransform());
        EXPECT_EQ(swing->rb.Resolve(), hero->GetComponent<Rigidbody>());
        ASSERT_TRUE(swing->gunTip.IsValid());
        EXPECT_EQ(swing->gunTip->GetName(), "RightHand");
        // Another hero's hand could carry the same name; the parent check ties the rope's tip to
        // this hero's own skeleton.
        EXPECT_TRUE(swing->gunTip->IsChildOf(hero->GetTransform()));
        ASSERT_TRUE(swing->lr.IsValid());
        EXPECT_EQ(swing->lr->positionCount(), 0) << "no rope drawn before a swing";
        EXPECT_EQ(swing->swingKey, KeyCode::Mouse0);
        EXPECT_FLOAT_EQ(swing->maxSwingDistance, 25.0f);
        EXPECT_GT(swing->forwardThrustForce, 0.0f);
        const WallRun* run = hero->GetComponent<WallRun>();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->joystick, TouchJoystick::Instance);
        EXPECT_FLOAT_EQ(run->maxWallRunTime, 2.0f);
    }

    GameObject* hero = hub.SelectedPlayer.Resolve();
    ASSERT_NE(hero, nullptr);
    const GameObject* spot = GameObject::Find("SwingSpot");
    ASSERT_NE(spot, nullptr);
    // Only the marker's position is taken. The identity rotation faces the hero along the world
    // axes however the marker itself is turned.
    hero->GetTransform().SetPositionAndRotation(spot->GetTransform().GetPosition(), Quaternion::identity);
    // predictionHit is read only after this short run, which gives the swing component frames in
    // which to look for a hit from the new place.
    RunFor(0.2);
    SwingingDone& swing = *hero->GetComponent<SwingingDone>();
    const Collider* aimed = swing.predictionHit.collider.Resolve();
    ASSERT_NE(aimed, nullptr) << "from the spot the rope reaches the tower";
    EXPECT_TRUE(aimed->CompareTag("Buildings"));

    swing.StartSwing();
    ASSERT_TRUE(swing.joint.IsValid());
    EXPECT_EQ(&swing.joint->GetGameObject(), hero);
    RunFor(0.5);
    // The count was 0 before the swing; a drawn rope is a line with two ends.
    EXPECT_EQ(swing.lr->positionCount(), 2);
    swing.StopSwing();
    RunFor(0.1);
    // Asking the hero for its joints, rather than reading swing.joint, also finds a joint left
    // behind after the reference was dropped.
    EXPECT_TRUE(hero->GetComponents<SpringJoint>().empty());
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

TEST_F(HeroExtrasSceneTest, BuildingsStandForBothWallRunsAndTheKeyboardClimberFacesABuildingWall) {
    LoadGamePlay();
    EXPECT_GE(GameObject::FindGameObjectsWithTag("Buildings").size(), 2u);
    for (GameObject* building : GameObject::FindGameObjectsWithTag("Buildings")) {
        EXPECT_NE(building->GetComponent<Collider>(), nullptr) << building->GetName();
    }

    const std::vector<PlayerWallRun*> climbers = FindObjectsOfType<PlayerWallRun>();
    ASSERT_EQ(climbers.size(), 1u);
    const PlayerWallRun& climber = *climbers[0];
    EXPECT_TRUE(climber.rb.IsValid());
    EXPECT_TRUE(climber.isGrounded) << "it stands on the street, so Space jumps";
    // Its wall is square to its forward axis: left, right and up move it along the face.
    const Transform& body = climber.GetTransform();
    // The ray starts one unit above the body's position and is one unit long, so the wall has to
    // stand directly in front of the climber.
    std::optional<RaycastHit> wall = Physics::Raycast(body.GetPosition() + Vector3::up, body.GetForward(), 1.0f);
    ASSERT_TRUE(wall.has_value());
    EXPECT_TRUE(wall->collider->CompareTag("Buildings"));
    // For unit vectors this dot product is the cosine of the angle between the wall's normal and
    // the direction back to the climber: 1 when square on. The tolerance of 0.001 allows roughly
    // 2.5 degrees of skew.
    EXPECT_NEAR(Vector3::Dot(wall->normal, -body.GetForward()), 1.0f, 1e-3f);
}

// The orbit camera, the IK pins and the turntable belong to no place of the city: an orbit camera would fight the
// third-person camera for the main camera, a turntable would spin the hero on every sideways push, and nothing
// here gives pins to hold hands and feet to.
TEST_F(HeroExtrasSceneTest, TheStandAloneCameraPinsAndTurntableAreNotPlacedInTheCity) {
    LoadGamePlay();
    EXPECT_EQ(FindObjectOfType<CameraControll>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<PlayerIKController>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<PlayerRotation>(true), nullptr);
}

}  // namespace
