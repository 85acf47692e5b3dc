/*
 * Checks the motorcycle's rules for stamina, jumps, gears and the speed limit. Most tests write
 * the bike's state directly and call one update method with a fixed time step, so the results come
 * from simple arithmetic and not from a simulated ride. The fixture listens to the stamina events
 * from the start, which lets a test check what was reported as well as what was stored. Only the
 * test of a held jump puts a floor under the bike and rides it first.
 */
#include "addon/core/qvEngineSound.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "tests/addon/vehicles/MotorcycleRig.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// The base's rules on the rig's bike, standing kinematic with no ground under it unless a case says so.
class qvMotorcycleBaseTest : public MotorcycleRig {
protected:
    // The bike has to exist before its events can be subscribed to. The handlers write to the
    // fixture's own members.
    void SetUp() override {
        MotorcycleRig::SetUp();
        MakeBike();
        bike->onChangeStamina.Subscribe([this](float value) { staminaEvents.push_back(value); });
        bike->onStaminaEnd.Subscribe([this] { ++staminaEnds; });
    }

    // The source on which the gear shift is played once per change; its list of played clips is
    // what the gear test counts.
    [[nodiscard]] AudioSource& OneShots() const { return *bike->engineSound->nonSpatialSource.Resolve(); }

    std::vector<float> staminaEvents;
    int staminaEnds = 0;
};

TEST_F(qvMotorcycleBaseTest, StaminaIsSpentByBoostAndJumpsAndComesBackAfterItsDelay) {
    struct Case {
        const char* name;
        float stamina;
        float recoveryDelay;
        int recoverySteps;
        float expected;
    };
    // Recovery adds 1.2 per step of 0.02 s, so 499.5 becomes 500.7, and the next step sets it to
    // the maximum of 500. A delay of 0.05 s still has 0.01 left after two steps. A delay of 0.03 s
    // takes two steps to run out, so only the third adds its 1.2 to 100.
    const Case cases[] = {
        {"499.5 passes the maximum by less than one step", 499.5f, 0.0f, 1, 500.7f},
        {"and is set back on the next", 499.5f, 0.0f, 2, 500.0f},
        {"the delay holds recovery back", 100.0f, 0.05f, 2, 100.0f},
        {"the delay runs out, then recovery", 100.0f, 0.03f, 3, 101.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bike->maxStamina.current = c.stamina;
        bike->staminaRecoveryDelay = c.recoveryDelay;
        for (int i = 0; i < c.recoverySteps; ++i) {
            bike->StaminaRecovery(0.02f);
        }
        EXPECT_NEAR(bike->CurrentStamina(), c.expected, 1e-3f);
    }

    // One second of boost at 50 steps a second costs 15 and holds recovery back for 2 s.
    bike->maxStamina.current = 500.0f;
    bike->boostInput = true;
    // In these tests maxSpeed.current is the bike's present speed in km/h, while the limit is in
    // maxSpeed.max.
    bike->maxSpeed.current = 20.0f;
    // Each step costs 0.3, so fifty steps bring 500 down to 485.
    for (int i = 0; i < 50; ++i) {
        bike->UpdateBoostStamina(0.02f);
    }
    EXPECT_NEAR(bike->CurrentStamina(), 485.0f, 1e-3f);
    EXPECT_FLOAT_EQ(bike->staminaRecoveryDelay, 2.0f);
    EXPECT_TRUE(bike->boostInput);

    // At 1 km/h boost stays requested and costs nothing; without stamina it switches off.
    bike->maxSpeed.current = 1.0f;
    bike->UpdateBoostStamina(0.02f);
    EXPECT_NEAR(bike->CurrentStamina(), 485.0f, 1e-3f);
    bike->maxSpeed.current = 20.0f;
    // One step would cost only 0.3, but 14 is already too little to go on boosting.
    bike->maxStamina.current = 14.0f;
    bike->UpdateBoostStamina(0.02f);
    EXPECT_FALSE(bike->boostInput);
}

TEST_F(qvMotorcycleBaseTest, ReducingPastZeroReportsTheShortfallThenZeroAndTheEnd) {
    bike->maxStamina.current = 20.0f;
    // Drops whatever was reported before this point, so that the comparison below sees this one
    // reduction alone.
    staminaEvents.clear();
    bike->ReduceStamina(30.0f, false);
    // The event carries the raw result, 20 - 30 = -10, while the stored value stops at 0.
    EXPECT_EQ(staminaEvents, std::vector<float>{-10.0f});
    EXPECT_FLOAT_EQ(bike->CurrentStamina(), 0.0f);
    EXPECT_EQ(staminaEnds, 1);

    float maximum = -1.0f;
    bike->onChangeMaxStamina.Subscribe([&maximum](float value) { maximum = value; });
    bike->ChangeMaxStamina(-600);
    EXPECT_FLOAT_EQ(bike->maxStamina.origin, 0.0f);
    // This event passes the resulting maximum, which 500 - 600 would take below zero and which is
    // held at 0, and not the change of -600.
    EXPECT_FLOAT_EQ(maximum, 0.0f);
    bike->ChangeMaxStamina(100);
    // 0 + 250 would exceed the new maximum of 100.
    bike->ChangeStamina(250);
    EXPECT_FLOAT_EQ(bike->CurrentStamina(), 100.0f) << "kept within the maximum";
}

TEST_F(qvMotorcycleBaseTest, JumpsNeedTheEngineAndStaminaAndThreeAreAllowedUntilTheGround) {
    int onGround = 0;
    int inAir = 0;
    bike->OnJumpOnGround.Subscribe([&onGround] { ++onGround; });
    bike->OnJumpOnAir.Subscribe([&inAir] { ++inAir; });

    // The count starts spent: jumping begins with a ground contact.
    bike->isGrounded = true;
    bike->Jump();
    EXPECT_EQ(bike->maxJumpCount.current, 3) << "engine off: nothing happens, not even the reset";

    bike->EngineOn();
    bike->maxStamina.current = 10.0f;
    bike->Jump();
    EXPECT_EQ(bike->maxJumpCount.current, 0) << "10 stamina is less than a jump's 20: reset, but no jump";
    EXPECT_FALSE(bike->isJumping);

    bike->maxStamina.current = 500.0f;
    bike->isGrounded = false;
    // The call before this reset the count to 0. Three jumps at 20 stamina each leave 500 - 60 =
    // 440, and the refused fourth costs nothing.
    for (int i = 0; i < 4; ++i) {
        bike->Jump();
    }
    EXPECT_EQ(bike->maxJumpCount.current, 3) << "three in the air after leaving the ground; the fourth is refused";
    EXPECT_EQ(inAir, 3);
    EXPECT_NEAR(bike->CurrentStamina(), 440.0f, 1e-3f);
    EXPECT_FLOAT_EQ(bike->staminaRecoveryDelay, 2.0f);

    bike->isGrounded = true;
    bike->Jump();
    EXPECT_EQ(bike->maxJumpCount.current, 1) << "a jump from the ground starts the count again";
    EXPECT_EQ(onGround, 1);
}

TEST_F(qvMotorcycleBaseTest, AJumpHoldsItsVerticalSpeedForItsDurationThenLetsGo) {
    MakeFloor(asphalt);
    StartRiding();
    // Time to settle on the floor before the jump.
    RunFor(1.5);
    bike->isGrounded = true;
    bike->Jump();
    ASSERT_TRUE(bike->isJumping);
    int heldSteps = 0;
    // The limit of 100 ends the loop even if the jump does not, so a failure shows up as a wrong
    // count and not as a hang.
    while (bike->isJumping && heldSteps < 100) {
        // Called directly with no physics step between the calls, so gravity cannot alter the
        // speed that is checked next.
        bike->UpdateJump(Time::fixedDeltaTime());
        EXPECT_FLOAT_EQ(bike->rb->GetVelocity().y, 5.0f);
        ++heldSteps;
    }
    EXPECT_EQ(heldSteps, 20) << "0.4 s at 0.02 s a step";
    EXPECT_FLOAT_EQ(bike->jumpDuration.current, 0.0f);
}

TEST_F(qvMotorcycleBaseTest, GearsStepOneAtATimeAndEachChangePlaysTheShiftOnce) {
    bike->EngineOn();
    // Clears anything the engine start has played; only gear shifts are to be counted.
    OneShots().ClearPlayedOneShots();
    bike->input.z = 1.0f;
    bike->UpdateGear(0.02f);
    EXPECT_EQ(bike->gear, 1);
    bike->input.z = -1.0f;
    bike->UpdateGear(0.02f);
    EXPECT_EQ(bike->gear, 0) << "pulling back from drive gives neutral first";
    bike->UpdateGear(0.02f);
    EXPECT_EQ(bike->gear, -1);
    bike->UpdateGear(0.02f);
    EXPECT_EQ(bike->gear, -1) << "-2 is refused";
    EXPECT_EQ(OneShots().GetPlayedOneShots().size(), 0u) << "the rig has no gear-shift clip";

    bike->engineSound->acGearShift = Ref<AudioClip>(&AudioClip::Create("GearShift", 0.2f));
    // The gear is -1 here. The first two calls change it and the third asks for the gear already
    // engaged, so three calls make two sounds.
    bike->SetGear(0);
    bike->SetGear(-1);
    bike->SetGear(-1);
    ASSERT_EQ(OneShots().GetPlayedOneShots().size(), 2u);
    EXPECT_EQ(OneShots().GetPlayedOneShots()[1].clipName, "GearShift");

    // The throttle is still pulled back from before, which would otherwise keep the bike in
    // reverse.
    bike->handBrakeInput = true;
    bike->UpdateGear(0.02f);
    EXPECT_EQ(bike->gear, 0) << "the hand brake holds neutral";
}

TEST_F(qvMotorcycleBaseTest, VelocityIsClampedToTheSpeedLimitInKilometresPerHour) {
    struct Case {
        Vector3 velocity;
        float limit;
        Vector3 expected;
    };
    // Velocity is in m/s and the limit in km/h: 36 km/h is 10 m/s, so 20 is cut to 10 while 5
    // passes untouched. The last row shows that the direction is kept, with -30 cut to -5 at 18
    // km/h.
    const Case cases[] = {
        {{20, 0, 0}, 36, {10, 0, 0}},
        {{5, 0, 0}, 36, {5, 0, 0}},
        {{0, 0, -30}, 18, {0, 0, -5}},
    };
    for (const Case& c : cases) {
        Vector3 result = bike->ClampMaxVelocityBySpeed(c.velocity, c.limit);
        EXPECT_NEAR((result - c.expected).magnitude(), 0.0f, 1e-4f);
    }
}

}  // namespace
