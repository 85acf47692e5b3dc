/*
 * Checks how input, gear and speed turn into wheel torque and braking, and what happens to bike
 * and engine when riders come, leave or are thrown off. The torque and input tests set the bike's
 * state by hand and call a single update, which makes the expected numbers exact. The tests of
 * mounting and leaving let time run, because engine start, engine stop and the freezing of a
 * riderless bike are delayed. A last fixture builds the bike with a speedometer and follows its
 * health bar and visibility.
 */
#include "addon/core/qvEngineSound.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "addon/vehicles/qvMotorcycleRiderBasic.h"
#include "addon/vehicles/qvMotorcycleWheel.h"
#include "addon/vehicles/qvSpeedometer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "tests/addon/vehicles/MotorcycleRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A rider that counts how often it is thrown off.
class CountingRider final : public qvMotorcycleRiderBasic {
public:
    int exitEntries = 0;
    int exitActions = 0;
    // Counts first, then passes the call on, so the rider still goes through the normal exit.
    void ExitEntry(bool byRagdoll) override {
        ++exitEntries;
        qvMotorcycleRiderBasic::ExitEntry(byRagdoll);
    }
    void ExitActionState(bool byRagdoll) override {
        ++exitActions;
        qvMotorcycleRiderBasic::ExitActionState(byRagdoll);
    }
};

class qvMotorcycleDriveTest : public MotorcycleRig {
protected:
    void SetUp() override {
        MotorcycleRig::SetUp();
        MakeBike();
    }

    [[nodiscard]] static WheelCollider& ColliderOf(qvMotorcycleWheel& wheel) { return *wheel.wheelCollider.Resolve(); }
};

// Each row gives the state for one UpdateWheel call and the torques it must leave on the wheel
// colliders.
TEST_F(qvMotorcycleDriveTest, TorqueAndBrakeFollowTheGearBoostAndSpeed) {
    struct Case {
        const char* name;
        int gear;
        bool boost;
        float speed;  // km/h
        float throttle;
        float brake;
        bool handBrake;
        float rearMotor;
        float rearBrake;
        float frontBrake;
    };
    // Full torque is 2500 and full braking 5000, so half throttle gives 1250 and a brake of 0.6
    // gives 3000. Boost doubles the torque and raises the limit from 30 to 50 km/h. Neutral has no
    // speed limit in this table: 60 km/h still gets its 1250. The hand brake cuts the drive and
    // puts the full 5000 on the rear wheel alone.
    const Case cases[] = {
        {"drive at 20 km/h", 1, false, 20, 1, 0, false, 2500, 0, 0},
        {"drive past the top speed cuts the torque", 1, false, 31, 1, 0, false, 0, 0, 0},
        {"boost at 45 km/h doubles the rear torque", 1, true, 45, 1, 0, false, 5000, 0, 0},
        {"boost past the boost speed pulls back", 1, true, 51, 1, 0, false, -10, 0, 0},
        {"reverse within its top speed", -1, false, 4, -1, 0, false, -2500, 0, 0},
        {"reverse past its top speed", -1, false, 6, -1, 0, false, 0, 0, 0},
        {"neutral drives as asked", 0, false, 60, 0.5f, 0, false, 1250, 0, 0},
        {"the brake past its dead zone brakes both wheels", 1, false, 20, -1, 0.6f, false, 0, 3000, 3000},
        {"a brake of 0.19 is inside the dead zone", 1, false, 20, 0.5f, 0.19f, false, 1250, 0, 0},
        {"the hand brake locks the rear only", 1, false, 20, 1, 0, true, 0, 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one bike, so each sets all the inputs; a value left out would carry over
        // from the row before.
        bike->gear = c.gear;
        bike->boostInput = c.boost;
        bike->maxSpeed.current = c.speed;
        bike->input = Vector3(0.0f, 0.0f, c.throttle);
        bike->brakeInput = c.brake;
        bike->handBrakeInput = c.handBrake;
        bike->UpdateWheel(0.02f);
        EXPECT_FLOAT_EQ(ColliderOf(*rearWheel).motorTorque, c.rearMotor);
        EXPECT_FLOAT_EQ(ColliderOf(*rearWheel).brakeTorque, c.rearBrake);
        EXPECT_FLOAT_EQ(ColliderOf(*frontWheel).brakeTorque, c.frontBrake);
        EXPECT_FLOAT_EQ(ColliderOf(*frontWheel).motorTorque, 0.0f) << "the front wheel is not driven";
    }
}

TEST_F(qvMotorcycleDriveTest, PastTheTopSpeedTheBodyIsPulledBackUnlessItIsJumping) {
    StartRiding();
    Step();
    bike->gear = 1;
    bike->input = Vector3(0.0f, 0.0f, 1.0f);
    // The bike's limit is in km/h and the body's velocity in m/s; 31 km/h is about 8.61 m/s.
    const float fast = 31.0f / 3.6f;
    for (bool jumping : {false, true}) {
        SCOPED_TRACE(jumping ? "jumping" : "riding");
        bike->rb->SetVelocity(Vector3(0.0f, 0.0f, fast));
        bike->maxSpeed.current = 31.0f;
        bike->isJumping = jumping;
        bike->UpdateWheel(0.02f);
        // One step closes 0.1 * 0.02 of the gap to the limit. The gap is about 0.278 m/s, so the
        // speed falls by roughly 0.00056, which the tolerance of 0.0001 can still tell from no
        // change. In a jump the body keeps its speed, though the torque is cut all the same.
        const float expected = jumping ? fast : fast + (30.0f / 3.6f - fast) * 0.1f * 0.02f;
        EXPECT_NEAR(bike->rb->GetVelocity().z, expected, 1e-4f);
        EXPECT_FLOAT_EQ(ColliderOf(*rearWheel).motorTorque, 0.0f);
    }
}

TEST_F(qvMotorcycleDriveTest, PullingBackBrakesOnlyWhileRollingForwardAndTheDeadZoneKeepsTheLastBrake) {
    // Input is tested with the engine running.
    bike->EngineOn();
    struct Case {
        const char* name;
        float localVelocityZ;
        float throttle;
        float brakeBefore;
        float expected;
    };
    // Throttle against the direction of travel becomes braking, and its size becomes the brake
    // value: 0.8 against a backward roll brakes with 0.8. Forward travel has to be fast enough: 1
    // m/s counts and 0.3 does not. Inside the dead zone, which includes -0.2, the previous brake
    // value is left alone.
    const Case cases[] = {
        {"pulling back at 1 m/s forward brakes fully", 1.0f, -1.0f, 0.0f, 1.0f},
        {"at 0.3 m/s forward it does not", 0.3f, -1.0f, 0.7f, 0.0f},
        {"pushing while rolling back brakes", -1.0f, 0.8f, 0.0f, 0.8f},
        {"pushing while rolling forward releases", 2.0f, 0.8f, 0.5f, 0.0f},
        {"a released stick keeps the last brake", 2.0f, 0.0f, 0.6f, 0.6f},
        {"-0.2 is still inside the dead zone", 2.0f, -0.2f, 0.6f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bike->localVelocityZ = c.localVelocityZ;
        // Chosen to differ from the expected result wherever the call must write a value, so that
        // an untouched field would be noticed.
        bike->brakeInput = c.brakeBefore;
        bike->UpdateInput(Vector3(0.0f, 0.0f, c.throttle), 0.02f);
        EXPECT_FLOAT_EQ(bike->brakeInput, c.expected);
    }
}

TEST_F(qvMotorcycleDriveTest, OverturningThrowsTheRiderOffOnceAndKeepsTheFlagWhileUpsideDown) {
    GameObject& hero = GameObject::Create("Hero");
    CountingRider& rider = hero.AddComponent<CountingRider>();
    // Puts the rider straight into the riding state, without going through the mounting sequence.
    rider.isOnAction = true;
    rider.riderState = qvMotorcycleRider::MotorcycleRidingState::Riding;
    bike->EnterActionState(Ref<qvMotorcycleRider>(&rider));

    // Up vector height -0.6 is past the threshold of -0.55.
    bike->GetTransform().SetRotation(Quaternion::Euler(0.0f, 0.0f, Mathf::Acos(-0.6f) * Mathf::Rad2Deg));
    // The bike stays overturned for three checks, yet the rider must be thrown off only once.
    for (int i = 0; i < 3; ++i) {
        bike->CheckOverturned();
    }
    EXPECT_TRUE(bike->isOverturned);
    EXPECT_EQ(rider.exitEntries, 1);
    EXPECT_EQ(rider.exitActions, 1);

    bike->GetTransform().SetRotation(Quaternion::identity);
    bike->CheckOverturned();
    EXPECT_FALSE(bike->isOverturned);
}

TEST_F(qvMotorcycleDriveTest, ARiderWhoLeavesBeforeTheStartClipEndsLeavesTheEngineOff) {
    // With a start clip the engine waits for the clip's end, here one second after mounting.
    bike->engineSound->acEngineStart = Ref<AudioClip>(&AudioClip::Create("Start", 1.0f));
    StartRiding();
    EXPECT_FALSE(bike->isEngineOn) << "the engine starts when the start clip ends";
    RunFor(0.5);
    bike->ExitActionState(false);
    // 1.5 s after mounting, the moment of the delayed start has passed. The rider's exit must have
    // cancelled it, or the engine would now run with nobody on the bike.
    RunFor(1.0);
    EXPECT_FALSE(bike->isEngineOn);
    EXPECT_FALSE(bike->IsInvoking("EngineOn"));

    StartRiding();
    RunFor(1.2);
    EXPECT_TRUE(bike->isEngineOn);
}

TEST_F(qvMotorcycleDriveTest, AStopLeftPendingByTheLastRiderDoesNotSwitchOffTheNextOnesEngine) {
    // A stop clip delays the switching off in the same way, so the engine's stop is due one second
    // after the rider leaves.
    bike->engineSound->acEngineStop = Ref<AudioClip>(&AudioClip::Create("Stop", 1.0f));
    StartRiding();
    EXPECT_TRUE(bike->isEngineOn);
    bike->ExitActionState(false);
    RunFor(0.3);
    // The next rider mounts 0.3 s after the exit, while that stop is still pending. The 1.5 s that
    // follow go well past it, so the engine can only be running if mounting cancelled the stop.
    StartRiding();
    RunFor(1.5);
    EXPECT_TRUE(bike->isEngineOn);
}

TEST_F(qvMotorcycleDriveTest, TheRiderlessBikeIsFrozenOnceAtRestSoItCanBeMountedAgain) {
    // The floor is needed because the bike is frozen only when it is grounded and at rest.
    MakeFloor(asphalt);
    StartRiding();
    RunFor(1.0);
    bike->ExitActionState(false);
    EXPECT_FALSE(bike->IsAvailableGetOn(nullptr)) << "while the stabilizer waits";
    // Long enough for both the delay and the freezing. Once the body is kinematic the bike can be
    // mounted again.
    RunFor(1.5);
    EXPECT_TRUE(bike->rb->IsKinematic()) << "a grounded bike at rest is frozen after the delay";
    EXPECT_TRUE(bike->IsAvailableGetOn(nullptr));
}

TEST_F(qvMotorcycleDriveTest, ARollingRiderlessBikeIsNotFrozenUntilItStops) {
    MakeFloor(asphalt);
    StartRiding();
    RunFor(1.0);
    Drive(0.0f, 0.1f, 2.0f);
    // Guards the premise: if the bike were not rolling here, the checks below would prove nothing.
    ASSERT_GT(ForwardSpeed(), 1.0f);
    bike->ExitActionState(false);
    RunFor(1.1);
    EXPECT_FALSE(bike->rb->IsKinematic()) << "still rolling";
    EXPECT_FALSE(bike->IsAvailableGetOn(nullptr));
}

TEST_F(qvMotorcycleDriveTest, LeavingWithoutAHubInTheSceneIsQuiet) {
    StartRiding();
    bike->ExitActionState(false);
    // The second call finds nobody on the bike and must be just as quiet.
    bike->ExitActionState(false);
    EXPECT_FALSE(bike->isOnAction);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

TEST_F(qvMotorcycleDriveTest, TheEngineFollowsTheSmoothedThrottleAndTheReverseLoopTheGear) {
    StartRiding();
    // A quarter of a second at full throttle moves the smoothed value only halfway, to 0.5.
    bike->UpdateInput(Vector3(0.0f, 0.0f, 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(bike->throttleInputSmooth, 0.5f);
    bike->UpdateEngine(0.02f);
    // Idle is 800 and the range above it 7200, so half throttle gives 4400.
    EXPECT_FLOAT_EQ(bike->engineRPM.current, 800.0f + 7200.0f * 0.5f);
    EXPECT_FLOAT_EQ(bike->rpmProportion, 0.5f);

    AudioSource& reverse = *bike->engineSound->reverseAudioSource.Resolve();
    bike->gear = -1;
    // Reverse gear with the throttle pulled back starts the reverse loop; going into first gear
    // with forward throttle must end it.
    bike->UpdateInput(Vector3(0.0f, 0.0f, -0.5f), 0.02f);
    EXPECT_TRUE(reverse.isPlaying());
    bike->gear = 1;
    bike->input.z = 0.5f;
    bike->UpdateInput(Vector3(0.0f, 0.0f, 0.5f), 0.02f);
    EXPECT_FALSE(reverse.isPlaying());
}

}  // namespace

namespace {

class qvMotorcycleGaugeTest : public MotorcycleRig {};

TEST_F(qvMotorcycleGaugeTest, TheGaugeShowsWithTheEngineAndItsHealthBarTakesTheNewMaximum) {
    // Must be set before MakeBike, which decides then whether the bike gets a gauge.
    withSpeedometer = true;
    MakeBike();
    qvSpeedometer& gauge = *bike->speedometer.Resolve();
    Slider& health = *gauge.healthSlider.Resolve();
    EXPECT_FLOAT_EQ(health.maxValue, 100.0f);

    // The maximum-changed event carries the change (+50); the bar gets the new maximum, 150.
    bike->ChangeMaxHealth(50);
    EXPECT_FLOAT_EQ(health.maxValue, 150.0f);
    bike->ChangeHealth(-30);
    // Raising the maximum left the health itself at 100, so the loss of 30 shows as 70 on a bar
    // that now ends at 150.
    EXPECT_FLOAT_EQ(health.GetValue(), 70.0f);

    StartRiding();
    EXPECT_TRUE(gauge.speedometerBG->IsActiveSelf());
    bike->ExitActionState(false);
    // The gauge disappears as soon as the rider leaves, with no time run in between.
    EXPECT_FALSE(gauge.speedometerBG->IsActiveSelf());
}

}  // namespace
