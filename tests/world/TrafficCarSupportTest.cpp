// The components on traffic and drivable cars and wreck bodies: the dead resets, tyre grip, camera values and dead
// bodies.
#include "addon/core/qvHealthController.h"
#include "addon/vehicles/qvCarAssistantDCC.h"
#include "addon/vehicles/qvVWDeadExplosion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/car/CarChaseCamera.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "tests/support/PhysicsFixture.h"
#include "world/DccCamPosition.h"
#include "world/Dcc_DeadReset.h"
#include "world/Deadbody.h"
#include "world/HandleTyreGrip.h"
#include "world/TrafficCarSpawner.h"
#include "world/UIManager.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

using TrafficCarSupportTest = testing_support::PhysicsFixture;

TEST_F(TrafficCarSupportTest, ATrafficCarsDeadResetReportsAtOnceAndRearmsItsHealthAndWreckASecondLater) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    HelicopterModeController& mission = *scene.hub->_HelicopterModeController;
    GameObject& effect = GameObject::Create("Blast");
    mission.destructionEffect = {Ref<GameObject>(effect)};
    mission.isHelicopterModeActive = true;
    scene.hub->HelicopterSpawnBool = true;
    GameObject& car = GameObject::Create("Taxi");
    qvHealthController& health = car.AddComponent<qvHealthController>();
    qvVWDeadExplosion& wreck = car.AddComponent<qvVWDeadExplosion>();
    TrafficCarSpawner& spawner = car.AddComponent<TrafficCarSpawner>();
    // The spawner takes its car's health at start, so this frame has to run before the reset is
    // asked for.
    Tick();
    // The dead state is put together by hand: no health, the dead flag set and the wreck already
    // triggered. No real damage runs, so the count below comes from DeadReset alone.
    health.ResetHealthTo(0.0f);
    health.isDead = true;
    wreck.isTriggered = true;
    log().Clear();

    spawner.DeadReset();
    EXPECT_EQ(mission.currentVehiclesDestroyed, 1);
    // The two runs stand on either side of the one-second wait: at 0.9 s the car is still dead,
    // and at 1.1 s its health is back at the maximum and the wreck is armed.
    RunFor(0.9);
    EXPECT_TRUE(health.isDead);
    EXPECT_TRUE(wreck.isTriggered);
    RunFor(0.2);

    EXPECT_FALSE(health.isDead);
    EXPECT_FLOAT_EQ(health.currentHealth, static_cast<float>(health.maxHealth));
    EXPECT_FALSE(wreck.isTriggered) << "the car can blow up again";
    log().Clear();
}

TEST_F(TrafficCarSupportTest, ADrivableCarsDeadResetRearmsItAndRemovesItAMomentLater) {
    GameObject& car = GameObject::Create("DrivableCar");
    qvCarAssistantDCC& assistant = car.AddComponent<qvCarAssistantDCC>();
    qvVWDeadExplosion& wreck = car.AddComponent<qvVWDeadExplosion>();
    Dcc_DeadReset& reset = car.AddComponent<Dcc_DeadReset>();
    // The car is destroyed during this test, so its end is checked through this reference; car,
    // reset and the other plain references are not to be used after the run below.
    const Ref<GameObject> carRef(car);
    Tick();
    EXPECT_EQ(reset._qvCarAssistantDCC, Ref<qvCarAssistantDCC>(assistant));
    assistant.isDead = true;
    wreck.isTriggered = true;

    reset.DeadReset();
    // The removal is delayed, not done inside the call, so the object that made the call is still
    // there when it returns.
    EXPECT_TRUE(carRef.IsValid());
    RunFor(0.1);

    EXPECT_FALSE(carRef.IsValid());
    EXPECT_TRUE(log().Has(LogLevel::Info,
                          "REseeeeeeeeeeeeeeeeeeettttttttttttttttttttttttt"
                          "DrivableCar"));
}

struct GripCase {
    const char* Name;
    Vector3 LocalVelocity;  // meters per second in the car's frame
    float SidewaysChange;   // expected change of the sideways speed over one step
    float DownwardChange;   // expected change of the vertical speed over one step
};

// One 0.02 s step on a 1000 kg body with the default grip (1000) and downforce (55000):
// sideways 140 000 * 0.02 N per m/s of slide, down 55 000 * 0.02 N per m/s of forward speed.
const GripCase kGripCases[] = {
    {"straight ahead gets downforce only", {0.0f, 0.0f, 10.0f}, 0.0f, -11000.0f / 1000.0f * 0.02f},
    {"a sideways slide at 1 m/s is held back", {1.0f, 0.0f, 0.0f}, -2800.0f / 1000.0f * 0.02f, 0.0f},
};

TEST_F(TrafficCarSupportTest, TyreGripHoldsSidewaysSlidesBackAndPressesMovingCarsDown) {
    // Without gravity the vertical change comes from the downforce alone. The setting is global,
    // so it is put back at the end for the tests that follow.
    Physics::SetGravity(Vector3::zero);
    for (const GripCase& c : kGripCases) {
        SCOPED_TRACE(c.Name);
        GameObject& car =
            MakeBox("Car", Vector3(0.0f, 20.0f, 0.0f), Vector3(2.0f, 1.0f, 4.0f), testing_support::BodyKind::Dynamic);
        // Turned by 30 degrees, the car's axes differ from the world's, so grip worked out along
        // the world axes would miss the expected values.
        car.GetTransform().SetRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
        Rigidbody& body = BodyOf(car);
        body.SetMass(1000.0f);
        body.SetDrag(0.0f);
        HandleTyreGrip& grip = car.AddComponent<HandleTyreGrip>();
        // The first step lets the grip component start. Only then is the velocity set, so the next
        // step is the one that gets measured.
        Step();
        body.SetVelocity(car.GetTransform().TransformDirection(c.LocalVelocity));
        body.SetAngularVelocity(Vector3::zero);

        Step();

        const Vector3 local = car.GetTransform().InverseTransformDirection(body.GetVelocity());
        // The two speeds are read before the new force shows in them, so they still equal the
        // velocity that was set.
        EXPECT_NEAR(grip.xVel, c.LocalVelocity.x, 1e-4f);
        EXPECT_NEAR(grip.zVel, c.LocalVelocity.z, 1e-4f);
        // A 1 m/s slide meets 2800 N s per second of step, that is -2800 / 1000 * 0.02 = -0.056
        // m/s, and 10 m/s ahead gives -0.22 m/s downward. The tolerance of 0.001 is far below
        // both.
        EXPECT_NEAR(local.x - c.LocalVelocity.x, c.SidewaysChange, 1e-3f);
        EXPECT_NEAR(local.y, c.DownwardChange, 1e-3f);
        Object::Destroy(Ref<Object>(&car));
        // Destroying takes effect with this step; without it the next case's car would be made
        // inside this one, as both use the same place.
        Step();
    }
    Physics::SetGravity(Vector3(0.0f, -9.81f, 0.0f));
}

TEST_F(TrafficCarSupportTest, ACarsCameraValuesGoIntoTheCarCamera) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    CarChaseCamera& camera = GameObject::Create("CarCamera").AddComponent<CarChaseCamera>();
    scene.uiManager->DCC_Camera = Ref<CarChaseCamera>(camera);
    DccCamPosition& values = GameObject::Create("Car").AddComponent<DccCamPosition>();

    values.SetCameraValues();

    EXPECT_FLOAT_EQ(camera.distance, 6.11f);
    EXPECT_FLOAT_EQ(camera.defaultDistance, 6.11f);
    EXPECT_FLOAT_EQ(camera.reverseDistance, 6.11f);
    EXPECT_FLOAT_EQ(camera.height, 1.8f);
    EXPECT_FLOAT_EQ(camera.pitchAngle, 2.0f);
    EXPECT_FLOAT_EQ(camera.verticalOffset, 1.3f);

    // With an empty camera reference the same call has to end in a warning instead of touching a
    // camera.
    scene.uiManager->DCC_Camera = Ref<CarChaseCamera>();
    values.SetCameraValues();
    ExpectWarning("there is no car camera");
}

TEST_F(TrafficCarSupportTest, ADeadBodyThrowsItsPiecesUpAndIsRemovedUnlessItsTimeIsZero) {
    Physics::SetGravity(Vector3::zero);
    // The push is random within its range, so the seed makes a run repeatable while the bounds
    // below hold for any draw.
    Random::InitState(7);
    for (const float destroyTime : {10.0f, 0.0f}) {
        SCOPED_TRACE(destroyTime);
        // The pieces are loose bodies of their own in this test, so only the dead body's removal is measured.
        GameObject& body = GameObject::CreateInactive("DeadBody");
        // The body is inactive until its time and its pieces are set, because the throw starts
        // once it is activated.
        Deadbody& dead = body.AddComponent<Deadbody>();
        dead.DestroyTime = destroyTime;
        GameObject& piece =
            MakeBox("Piece", Vector3(0.0f, 5.0f, 0.0f), Vector3::one, testing_support::BodyKind::Dynamic);
        // With a mass of 1 and no drag, a force held for one 0.02 s step gives 0.02 times its size
        // as speed: a push of 50 gives 1 m/s and one of 100 gives 2 m/s.
        BodyOf(piece).SetMass(1.0f);
        BodyOf(piece).SetDrag(0.0f);
        dead.rigidbody = {Ref<Rigidbody>(BodyOf(piece))};
        const Ref<GameObject> bodyRef(body);
        body.SetActive(true);
        Step();

        const Vector3 velocity = BodyOf(piece).GetVelocity();
        EXPECT_GT(velocity.y, 50.0f * 0.02f - 1e-3f) << "at least the smallest push";
        EXPECT_LT(velocity.y, 100.0f * 0.02f + 1e-3f);
        // The size of the push cancels out of this ratio, so it tests the direction whatever was
        // drawn.
        EXPECT_NEAR(velocity.x / velocity.y, 0.1f, 1e-3f) << "along Direction";
        EXPECT_GT(BodyOf(piece).GetAngularVelocity().magnitude(), 0.0f);

        // Just over 10 s passes, enough for the first case's removal. In the second case a time of
        // zero means the body is kept, and the test removes it itself.
        RunFor(10.1);
        EXPECT_EQ(bodyRef.IsValid(), destroyTime == 0.0f);
        if (bodyRef.IsValid()) {
            Object::Destroy(Ref<Object>(bodyRef.Resolve()));
        }
        // The piece is an object of its own and outlives the dead body, so it is cleared away
        // before the next case puts one in the same place.
        Object::Destroy(Ref<Object>(&piece));
        Step();
    }
    Physics::SetGravity(Vector3(0.0f, -9.81f, 0.0f));
}

}  // namespace
