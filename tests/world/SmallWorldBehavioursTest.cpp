// The independent world props: the ambient helicopter, the car-follow camera, the missile and its hit text, the
// bike that hides, the minimap canvas's sort order, the first-person walker and the shop queue.
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "tests/support/PhysicsFixture.h"
#include "world/AIHelicopterController.h"
#include "world/BikeManager.h"
#include "world/CanvasSortOrderToggle.h"
#include "world/CarCamera.h"
#include "world/CharacterControl.h"
#include "world/Enemy.h"
#include "world/Hit.h"
#include "world/Missile.h"
#include "world/QueuandDequeue.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::BodyKind;
using testing_support::GameplaySceneBuilder;

namespace {

using SmallWorldBehavioursTest = testing_support::PhysicsFixture;

// Gravity is off, so the climb from 3 m to 8 m is the controller's own work. At the top the height
// has to be exactly the limit, and the direction has to be level again but still of length 1, so
// it flies on at the limit.
TEST_F(SmallWorldBehavioursTest, TheAmbientHelicopterClimbsUntilItsHeightBandHoldsIt) {
    GameObject& helicopter = GameObject::Create("Helicopter");
    helicopter.GetTransform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    helicopter.AddComponent<Rigidbody>().SetUseGravity(false);
    AIHelicopterController& controller = helicopter.AddComponent<AIHelicopterController>();
    controller.maxHeight = 8.0f;

    RunFor(6.0);

    EXPECT_FLOAT_EQ(helicopter.GetTransform().GetPosition().y, 8.0f);
    EXPECT_NEAR(controller.randomDirection.y, 0.0f, 1e-6f);
    EXPECT_NEAR(controller.randomDirection.magnitude(), 1.0f, 1e-4f);
}

TEST_F(SmallWorldBehavioursTest, TheCarCameraWithDefaultLayersTrailsTheCarThroughWalls) {
    GameObject& car = MakeBox("Car", Vector3(0.0f, 0.0f, 0.0f), Vector3(2.0f, 1.0f, 4.0f), BodyKind::Kinematic);
    MakeBox("Wall", Vector3(0.0f, 1.0f, -5.0f), Vector3(10.0f, 4.0f, 1.0f));
    CarCamera& camera = GameObject::Create("Camera").AddComponent<CarCamera>();
    camera.target = Ref<Transform>(car.GetTransform());
    // The box never moves, so the heading is written by hand: forward along z puts the camera at
    // negative z. It is written again before the second tick, so both ticks start from the same
    // heading.
    camera.currentVelocity = Vector3(0.0f, 0.0f, 1.0f);
    Tick();

    EXPECT_EQ(camera.raycastLayers.value, 0);
    // The wall fills z from -5.5 to -4.5. With the default mask of 0 the camera's ray meets
    // nothing and it settles at -17.5, on the far side.
    EXPECT_NEAR(camera.GetTransform().GetPosition().z, -17.5f, 1e-3f) << "behind the car, past the wall";
    EXPECT_NEAR(camera.GetTransform().GetPosition().y, camera.height, 1e-3f);

    // Both masks have to change: nothing ignored and every layer seen. The ray then meets the
    // wall, and the camera comes in closer than the wall's middle at -5.
    camera.ignoreLayers = LayerMask(0);
    camera.raycastLayers = LayerMask(~0);
    camera.currentVelocity = Vector3(0.0f, 0.0f, 1.0f);
    Tick();
    EXPECT_GT(camera.GetTransform().GetPosition().z, -5.0f) << "a camera that does see the wall comes in front";
}

TEST_F(SmallWorldBehavioursTest, AMissileStrikesTheNearerOfTwoEnemiesInItsPathAndShowsTheDamage) {
    // The report and the spark are inactive templates. The report's 5 s lifespan keeps the shown
    // copy alive until the test looks for it.
    GameObject& report = GameObject::CreateInactive("HitReport");
    report.AddComponent<Hit>().lifespan = 5.0f;
    GameObject& spark = GameObject::CreateInactive("Spark");
    GameObject& far = MakeBox("FarEnemy", Vector3(0.0f, 0.0f, 3.0f), Vector3::one);
    GameObject& near = MakeBox("NearEnemy", Vector3(0.0f, 0.0f, 2.0f), Vector3::one);
    GameObject& missileObject = GameObject::Create("Missile");
    Missile& missile = missileObject.AddComponent<Missile>();
    // The farther enemy is listed first, so striking the first in the list would fail.
    missile.enemies = {Ref<Enemy>(far.AddComponent<Enemy>()), Ref<Enemy>(near.AddComponent<Enemy>())};
    // At 200 m/s a 0.02 s frame covers 4 m, so the enemies at 2 m and 3 m both lie within a single
    // frame's flight and the missile has to choose the nearer one.
    missile.speed = 200.0f;
    missile.damage = 25.0f;
    missile.lifespan = 5.0f;
    missile.hitReport = Ref<Transform>(report.GetTransform());
    missile.particleHit = Ref<Transform>(spark.GetTransform());
    // The strike destroys the missile, so only this reference may be asked about it afterwards;
    // the plain C++ references above no longer lead to a live object.
    const Ref<GameObject> missileRef(missileObject);
    Tick(0.02);
    Tick(0.02);

    EXPECT_FALSE(missileRef.IsValid());
    const GameObject* text = nullptr;
    // The shown text is a new object that the test holds no reference to, so it is found as the
    // one with a Hit that isn't the template.
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Untagged")) {
        if (object->GetComponent<Hit>() != nullptr && object != &report) {
            text = object;
        }
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<Hit>()->text, "25");
    EXPECT_EQ(text->GetTransform().GetPosition(), near.GetTransform().GetPosition() + Vector3(0.0f, 1.6f, 0.0f));
}

// Hiding works one way only. With the bike at x = 50, a player at 0 is exactly at the limit, and
// at -1 he is 51 m away and it hides. Even with the player standing on the bike, 0 m away, it
// stays hidden.
TEST_F(SmallWorldBehavioursTest, TheBikeHidesBeyondFiftyMetersAndDoesNotShowItselfAgain) {
    GameObject& player = GameObject::Create("Player");
    GameObject& bike = GameObject::Create("Bike");
    bike.GetTransform().SetPosition(Vector3(50.0f, 0.0f, 0.0f));
    bike.AddComponent<BikeManager>().player = Ref<Transform>(player.GetTransform());
    Tick();
    EXPECT_TRUE(bike.IsActiveSelf()) << "exactly 50 m away is near enough";

    player.GetTransform().SetPosition(Vector3(-1.0f, 0.0f, 0.0f));
    Tick();
    EXPECT_FALSE(bike.IsActiveSelf());
    player.GetTransform().SetPosition(Vector3(50.0f, 0.0f, 0.0f));
    Tick();
    EXPECT_FALSE(bike.IsActiveSelf());
}

TEST_F(SmallWorldBehavioursTest, TheMinimapCanvasGoesOnTopWhileTheToggleIsOff) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    Canvas& canvas = GameObject::Create("MiniMapCanvas").AddComponent<Canvas>();
    // The hub must know the canvas before the toggle is added, as the toggle picks it up while
    // being added, before any frame runs.
    scene.hub->_bl_MiniMapCanvas = Ref<Canvas>(canvas);
    GameObject& toggleObject = GameObject::Create("Toggle");
    CanvasSortOrderToggle& toggle = toggleObject.AddComponent<CanvasSortOrderToggle>();
    EXPECT_EQ(toggle.canvas, Ref<Canvas>(canvas));

    // The order changes within SetActive itself, with no frame between: 1001 while the toggle is
    // off and 0 while it is on.
    toggleObject.SetActive(false);
    EXPECT_EQ(canvas.sortingOrder, 1001);
    toggleObject.SetActive(true);
    EXPECT_EQ(canvas.sortingOrder, 0);
}

TEST_F(SmallWorldBehavioursTest, TheFirstPersonWalkerWalksOnTheGroundAndLooksWithTheMouse) {
    MakeGround();
    GameObject& walker = GameObject::Create("Walker");
    walker.GetTransform().SetPosition(Vector3(0.0f, 0.5f, 0.0f));
    // The capsule's center is raised 1 m so that the walker's origin is at its feet. That is why
    // the height can be compared with the ground's 0 at the end.
    walker.AddComponent<CharacterController>().center = Vector3(0.0f, 1.0f, 0.0f);
    GameObject& head = GameObject::Create("Camera");
    head.GetTransform().SetParent(&walker.GetTransform(), false);
    CharacterControl& control = walker.AddComponent<CharacterControl>();
    // Half a second lets the walker drop the 0.5 m to the ground and the control find its camera
    // before any key is pressed.
    RunFor(0.5);
    EXPECT_EQ(control.cam, Ref<Transform>(head.GetTransform()));

    InputDriver::PressKey(KeyCode::W);
    RunFor(1.0);
    InputDriver::ReleaseKey(KeyCode::W);
    Tick();

    // One second at 6 m/s gives about 6 m. The lower bound leaves room for a slower start, the
    // upper one for the odd extra frame.
    EXPECT_GT(walker.GetTransform().GetPosition().z, 3.0f);
    EXPECT_LT(walker.GetTransform().GetPosition().z, 6.5f) << "6 m/s at most";
    EXPECT_NEAR(walker.GetTransform().GetPosition().y, 0.0f, 0.05f);
}

TEST_F(SmallWorldBehavioursTest, TheShopQueueTakesNothingFromAnEmptyQueueAndAddsNothingPastItsList) {
    GameObject& shop = GameObject::Create("Shop");
    QueuandDequeue& queue = shop.AddComponent<QueuandDequeue>();
    GameObject& first = GameObject::Create("First");
    queue.QueueObjects = {Ref<GameObject>(first)};
    Tick();

    queue.RemoveingObjects(Ref<GameObject>());
    ExpectWarning("is empty");
    EXPECT_TRUE(queue.Queue.empty());

    // The list holds one object, so index 0 is the last valid one and a counter of 1 is already
    // past the end. It must warn and leave the queue as it was.
    queue.QueueObjectsCounter = 1;
    queue.AddingObjectsToQueue();
    ExpectWarning("outside the 1 queue objects");
    EXPECT_TRUE(queue.Queue.empty());

    queue.QueueObjectsCounter = 0;
    queue.AddingObjectsToQueue();
    queue.AddingObjects(Ref<GameObject>(shop));
    // The argument is an empty reference, yet an object leaves: the queue gives up its front, here
    // the first one added, and the shop remains.
    queue.RemoveingObjects(Ref<GameObject>());
    ASSERT_EQ(queue.Queue.size(), 1u);
    EXPECT_EQ(queue.Queue.front(), Ref<GameObject>(shop)) << "first in, first out";
}

}  // namespace
