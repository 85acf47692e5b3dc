/*
 * Runs a swimming ability in a simulated world and checks how it takes and leaves water, picks its
 * mode, moves, dives, drowns and ends other actions. A test builds water and a hero through the
 * shared rig, lets frames or seconds pass, then reads the result off the ability, the controller
 * and the body. The rig's hero, controller and body are used only once MakeSwimmer has run. Loops
 * that build a hero for each case destroy it and run a frame before the next case, because the
 * whole test shares one world.
 */
#include "addon/abilities/qvMSwimmingDivingTrigger.h"
#include "addon/abilities/qvParticleSizeAdjuster.h"
#include "addon/abilities/qvSwimming.h"
#include "addon/abilities/qvWallRun.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/vehicles/qvMotorcycleRiderBasic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/addon/abilities/SwimmingRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;
using Mode = qvSwimming::SwimModeAnimatorState;
using State = qvSwimming::SwimStateAnimatorState;

namespace {

class qvSwimmingTest : public SwimmingRig {};

// The two volumes overlap around the hero and differ only in surface height, 3.0 against 2.5, so
// the surface level tells which of them the ability took.
TEST_F(qvSwimmingTest, TheFirstWaterEnteredIsTheOneThatCountsUntilTheHeroLeavesIt) {
    GameObject& first = MakeWater(Vector3(0.0f, 0.0f, 0.0f), 3.0f);
    qvSwimming& swim = MakeSwimmer(Vector3(0.0f, 0.0f, 0.0f));
    GameObject& second = MakeWater(Vector3(0.0f, 0.0f, 0.0f), 2.5f);
    RunFor(0.2);
    ASSERT_TRUE(swim.IsAvailable());
    EXPECT_EQ(swim.water, Ref<GameObject>(&first));
    EXPECT_FLOAT_EQ(swim.GetWaterSurfaceLevel(), 3.0f);

    // Losing a volume that is not the current one must not clear the water, or the hero would drop
    // out of the swim while still submerged.
    second.SetActive(false);
    RunFor(0.1);
    EXPECT_EQ(swim.water, Ref<GameObject>(&first)) << "leaving the other volume changes nothing";

    // Both changes are made before time runs again. The hero is already inside the second volume
    // when the first one goes, so the ability has to take over a volume without the hero moving.
    second.SetActive(true);
    first.SetActive(false);
    RunFor(0.1);
    EXPECT_EQ(swim.water, Ref<GameObject>(&second)) << "the next stay of the other volume enters it";
    EXPECT_FLOAT_EQ(swim.GetWaterSurfaceLevel(), 2.5f);
}

struct VolumeCase {
    const char* Name;
    int Layer;
    const char* Tag;
    bool Enters;
};

// Each failing row breaks one condition and keeps the other, so a check that tested only the layer
// or only the tag would let one of them through.
const VolumeCase kVolumeCases[] = {
    {"water layer and tag", 4, "Water", true},
    {"water layer, another tag", 4, "Untagged", false},
    {"water tag on another layer", 0, "Water", false},
};

TEST_F(qvSwimmingTest, OnlyAVolumeOnTheWaterLayerWithTheWaterTagIsWater) {
    for (const VolumeCase& c : kVolumeCases) {
        SCOPED_TRACE(c.Name);
        GameObject& volume = MakeWater(Vector3::zero, 3.0f, 10.0f, c.Layer, c.Tag);
        qvSwimming& swim = MakeSwimmer(Vector3::zero);
        RunFor(0.2);
        EXPECT_EQ(static_cast<bool>(swim.water), c.Enters);
        EXPECT_EQ(swim.isOnAction, c.Enters);
        // The volume has to go as well as the hero. A valid one left over from the first case
        // would surround the next hero, and the rows that expect no water would find some.
        Object::DestroyImmediate(hero);
        Object::DestroyImmediate(&volume);
        RunFrames(1);
    }
}

// The hero stands in the water from the start and never moves. When the ride ends there is no new
// crossing of the surface, so the ability must pick the water up from the hero staying inside it.
TEST_F(qvSwimmingTest, RidingBlocksTheWaterAndTheNextStayAfterTheRideEntersIt) {
    qvMotorcycleRiderBasic* rider = nullptr;
    MakeWater(Vector3::zero, 3.0f);
    qvSwimming& swim = MakeSwimmer(Vector3::zero, {}, [&](GameObject& made) {
        rider = &made.AddComponent<qvMotorcycleRiderBasic>();
        // The rider is disabled and serves only to carry the two flags set by hand; clearing
        // isOnAction later stands for getting off.
        rider->SetEnabled(false);
        rider->isAvailable = true;
        rider->isOnAction = true;
    });
    RunFor(0.3);
    EXPECT_FALSE(swim.water);
    EXPECT_FALSE(swim.isOnAction);

    rider->isOnAction = false;
    RunFor(0.1);
    EXPECT_TRUE(swim.water);
    EXPECT_TRUE(swim.isOnAction);
}

struct BandCase {
    const char* Name;
    float Surface;  // the head (surface target) is at 1.7
    Mode ExpectedMode;
    bool ExpectOnAction;
};

const BandCase kBandCases[] = {
    {"head under the band", 3.0f, Mode::UnderWater, true},
    {"head inside the band", 1.8f, Mode::AboveWater, true},
    {"head above the band: wading", 1.2f, Mode::None, false},
};

TEST_F(qvSwimmingTest, TheHeadAgainstTheSurfaceBandChoosesTheSwimMode) {
    for (const BandCase& c : kBandCases) {
        SCOPED_TRACE(c.Name);
        GameObject& volume = MakeWater(Vector3::zero, c.Surface);
        qvSwimming& swim = MakeSwimmer(Vector3::zero);
        RunFor(0.1);
        EXPECT_EQ(swim.GetSwimMode(), c.ExpectedMode);
        EXPECT_EQ(swim.isOnAction, c.ExpectOnAction);
        Object::DestroyImmediate(hero);
        Object::DestroyImmediate(&volume);
        RunFrames(1);
    }
}

TEST_F(qvSwimmingTest, AnUprightSwimmerStandingUpInTheShallowsLeavesTheSwim) {
    GameObject& volume = MakeWater(Vector3::zero, 1.8f);
    qvSwimming& swim = MakeSwimmer(Vector3::zero);
    RunFor(0.1);
    ASSERT_EQ(swim.GetSwimMode(), Mode::AboveWater);
    // Direction 1 is the capsule's y axis. The test depends on the upright pose, so it is asserted
    // before the level changes.
    ASSERT_EQ(swimmer->GetComponent<CapsuleCollider>()->GetDirection(), 1) << "idle: upright";

    // The water level drops under the head: the head rises out of the band.
    volume.GetTransform().SetPosition(Vector3(0.0f, 1.3f, 0.0f));
    // The ability keeps its own surface level, so it is set here together with the move of the
    // volume.
    swim.SetWaterSurfaceLevel(1.3f);
    RunFor(0.1);
    EXPECT_FALSE(swim.isOnAction);
    EXPECT_EQ(swim.GetSwimMode(), Mode::None);
    EXPECT_TRUE(swim.water) << "still wading in the water";
}

// The surface is 20 m above the hero's root, so the whole test plays out under water and buoyancy
// at the surface cannot disturb the fall.
TEST_F(qvSwimmingTest, FallingIntoTheWaterIsSlowedAndNeverPushedUp) {
    MakeWater(Vector3::zero, 30.0f, 10.0f);
    qvSwimming& swim = MakeSwimmer(Vector3(0.0f, 10.0f, 0.0f), [](qvSwimming& s) { s.waterResistance = 5.5f; });
    // The surface far above: the hero sinks under the band at once, gravity off, falling at 20 m/s.
    body->SetVelocity(Vector3(0.0f, -20.0f, 0.0f));
    // The controller holds a vertical speed of its own, so it is given the same value as the body
    // and the two agree when the first frame runs.
    controller->verticalVelocity = -20.0f;
    RunFrames(1);
    ASSERT_EQ(swim.GetSwimMode(), Mode::UnderWater);
    float previous = body->GetVelocity().y;
    // The two bounds close in from both sides: the speed may not turn upwards, and no frame may
    // fall faster than the one before. The small slack only absorbs rounding.
    for (int step = 0; step < 60; ++step) {
        RunFrames(1);
        float now = body->GetVelocity().y;
        EXPECT_LE(now, 0.0001f) << "step " << step;
        EXPECT_GE(now, previous - 0.0001f) << "the fall only slows, step " << step;
        previous = now;
    }
    EXPECT_GT(previous, -1.0f) << "bled off within a second";
}

// With the root at 2 and the surface at 6 the hero starts well submerged. Death must not end the
// swim: the ability stays on, gravity returns so that the body sinks, and once it rests the body
// turns kinematic.
TEST_F(qvSwimmingTest, ADeadSwimmerDrownsSinksAndRestsKinematicOnTheBottom) {
    MakeWater(Vector3::zero, 6.0f);
    qvSwimming& swim = MakeSwimmer(Vector3(0.0f, 2.0f, 0.0f));
    RunFor(0.1);
    ASSERT_EQ(swim.GetSwimMode(), Mode::UnderWater);
    controller->ChangeHealth(-1000);
    RunFor(0.1);
    EXPECT_EQ(swim.GetSwimState(), State::Drown);
    EXPECT_TRUE(swim.isOnAction) << "the drowned body stays in the swim";
    EXPECT_TRUE(body->GetUseGravity());

    // Four seconds leave time to sink from 2 m to the bottom; the height check makes sure the body
    // did not freeze on the way down.
    RunFor(4.0);
    EXPECT_TRUE(body->IsKinematic()) << "at rest on the bottom";
    EXPECT_LT(hero->GetTransform().GetPosition().y, 0.6f);
}

TEST_F(qvSwimmingTest, OneBreathLastsAboutSixtySevenSecondsAndTheHeroDiesTheFrameAfter) {
    MakeWater(Vector3::zero, 6.0f);
    qvSwimming& swim = MakeSwimmer(Vector3::zero);
    RunFor(0.1);
    ASSERT_EQ(swim.GetSwimMode(), Mode::UnderWater);
    double seconds = 0.0;
    // The limit of 80 seconds ends the loop if the oxygen never runs out, so the test fails on the
    // time check instead of hanging.
    while (swim.oxygen.current > 0.0f && seconds < 80.0) {
        Tick();
        seconds += Engine::kDefaultFrameSeconds;
    }
    // A level of 100 draining at 1.5 a second lasts 66.7 seconds. The tolerance also covers the
    // 0.1 seconds that passed under water before the counting began.
    EXPECT_NEAR(seconds, 100.0 / 1.5, 0.2);
    EXPECT_FALSE(controller->isDead) << "the frame the level ran out the hero still lives";
    // Running out and dying happen in separate frames, so exactly one more is run between the two
    // checks.
    Tick();
    EXPECT_TRUE(controller->isDead);
}

TEST_F(qvSwimmingTest, UnderWaterOnlySidewaysTurnsOnTheSpotWithoutSpeed) {
    MakeWater(Vector3::zero, 6.0f);
    qvSwimming& swim = MakeSwimmer(Vector3(0.0f, 2.0f, 0.0f));
    RunFor(0.5);
    ASSERT_EQ(swim.GetSwimMode(), Mode::UnderWater);
    float startYaw = hero->GetTransform().GetEulerAngles().y;
    // Only the sideways axis is held. The hero must turn towards it while the target speed stays
    // at exactly zero.
    HoldAxes(1.0f, 0.0f, 1.0);
    EXPECT_EQ(swim.targetSwimSpeed, 0.0f);
    EXPECT_NE(hero->GetTransform().GetEulerAngles().y, startYaw) << "it turned";
}

struct GateCase {
    const char* Name;
    float DegreesOff;
    bool Swims;
};

// The accepted and refused rows enclose the limit: it lies between a dot product of 0.77 and one
// of 0.64, which is what the cosines of 40 and 50 degrees give.
const GateCase kGateCases[] = {
    {"straight ahead", 0.0f, true},
    {"40 degrees off (dot 0.77)", 40.0f, true},
    {"50 degrees off (dot 0.64)", 50.0f, false},
    {"sideways", 90.0f, false},
};

TEST_F(qvSwimmingTest, TheSwimmerOnlySwimsWhenNearlyFacingItsDirection) {
    MakeWater(Vector3::zero, 6.0f);
    qvSwimming& swim = MakeSwimmer(Vector3(0.0f, 2.0f, 0.0f));
    RunFor(0.2);
    // With the ability switched off, its own updates do not replace the state and direction set
    // below, and SetTargetSpeed is called directly.
    swim.SetEnabled(false);
    for (const GateCase& c : kGateCases) {
        SCOPED_TRACE(c.Name);
        swim.SetSwimState(State::Swim);
        swim.canSwimMove = true;
        // The direction is turned from the hero's own forward, so the angle between them is the
        // one in the table whatever way the hero faces.
        swim.moveDirection = Quaternion::Euler(0.0f, c.DegreesOff, 0.0f) * hero->GetTransform().GetForward();
        swim.SetTargetSpeed();
        EXPECT_EQ(swim.targetSwimSpeed > 0.0f, c.Swims);
    }
}

// Tries the dash three times: refused for the state, refused for the stamina, then accepted. Each
// try changes only what the previous one lacked.
TEST_F(qvSwimmingTest, ADashNeedsAMovingSwimmerWithStaminaAndPaysOneStepOfIt) {
    MakeWater(Vector3::zero, 6.0f);
    qvSwimming& swim = MakeSwimmer(Vector3(0.0f, 2.0f, 0.0f));
    RunFor(0.2);
    ASSERT_TRUE(swim.isOnAction);

    swim.SetSwimState(State::None);
    swim.StartSwimDash();
    EXPECT_NE(swim.GetSwimState(), State::SwimDash) << "an idle swimmer cannot dash";

    swim.SetSwimState(State::Swim);
    controller->currentStamina = 10.0f;
    swim.StartSwimDash();
    EXPECT_NE(swim.GetSwimState(), State::SwimDash) << "less stamina than the dash costs";

    controller->currentStamina = 100.0f;
    swim.StartSwimDash();
    EXPECT_EQ(swim.GetSwimState(), State::SwimDash);
    // No frame runs between the call and this check, so the first payment is made by StartSwimDash
    // itself. It is the cost of 25 a second for one fixed step; at a step of 0.02 seconds that
    // would be 0.5.
    EXPECT_NEAR(controller->currentStamina, 100.0f - 25.0f * Time::fixedDeltaTime(), 0.001f);
}

// The same dash is first watched in open water, with the wall 40 m off, and then with the wall
// moved close in front of the hero.
TEST_F(qvSwimmingTest, AWallAheadBrakesTheDashTheNearerTheMore) {
    MakeWater(Vector3::zero, 6.0f, 20.0f);
    GameObject& wall = GameObject::Create("Wall");
    wall.AddComponent<BoxCollider>().SetSize(Vector3(10.0f, 10.0f, 1.0f));
    wall.GetTransform().SetPosition(Vector3(0.0f, 2.0f, 40.0f));
    qvSwimming& swim = MakeSwimmer(Vector3(0.0f, 2.0f, 0.0f), [](qvSwimming& s) {
        s.swimDashDirection = qvSwimming::SwimDashDirection::Character;
    });
    RunFor(0.2);
    swim.SetSwimState(State::Swim);
    swim.StartSwimDash();
    ASSERT_EQ(swim.GetSwimState(), State::SwimDash);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(swim.moveStopWeight, 0.0f) << "open water never brakes";

    // A wall just ahead brakes; even touching it the probe reports its radius, so the weight stays at most half.
    wall.GetTransform().SetPosition(hero->GetTransform().GetPosition() + Vector3(0.0f, 0.0f, 2.5f));
    // The wall is 1 m thick, so its near face starts 2 m ahead of the hero's root. The weight
    // changes from frame to frame, so the strongest value is kept and compared with both bounds.
    float strongest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Tick();
        strongest = std::max(strongest, swim.moveStopWeight);
    }
    EXPECT_GT(strongest, 0.05f) << "the wall ahead braked the dash";
    EXPECT_LE(strongest, 0.5f + 0.001f);
}

struct DiveCase {
    const char* Name;
    Mode DiveMode;
};

const DiveCase kDiveCases[] = {
    {"a diving jump that misses the water", Mode::DivingJump},
    {"a dive that glides out of the water", Mode::DivingAboveWater},
};

// No water exists here, so nothing but the dive's own ending can release the hero. Each mode is
// entered directly and must let go within a second, including the movement lock.
TEST_F(qvSwimmingTest, ADiveEndedOnDryGroundGivesTheHeroBack) {
    for (const DiveCase& c : kDiveCases) {
        SCOPED_TRACE(c.Name);
        qvSwimming& swim = MakeSwimmer(Vector3::zero);
        RunFor(0.2);
        swim.EnterActionState(c.DiveMode, State::None);
        ASSERT_TRUE(swim.isOnAction);
        RunFor(1.0);
        EXPECT_FALSE(swim.isOnAction);
        EXPECT_EQ(swim.GetSwimMode(), Mode::None);
        EXPECT_FALSE(controller->lockMovement) << "the hero walks again";
        Object::DestroyImmediate(hero);
        RunFrames(1);
    }
}

// The jetty's top is at 3 m and its edge at z = 2, so the hero stands half a metre from the edge
// and above the water surface at 2.5.
TEST_F(qvSwimmingTest, ADivingJumpFromAJettyLaunchesTheHeroIntoTheWater) {
    GameObject& jetty = GameObject::Create("Jetty");
    jetty.AddComponent<BoxCollider>().SetSize(Vector3(4.0f, 3.0f, 4.0f));
    jetty.GetTransform().SetPosition(Vector3(0.0f, 1.5f, 0.0f));
    MakeWater(Vector3(0.0f, 0.0f, 12.0f), 2.5f, 10.0f);
    qvSwimming& swim = MakeSwimmer(Vector3(0.0f, 3.0f, 1.5f));
    RunFor(0.2);
    GameObject& edge = GameObject::Create("DivingEdge");
    edge.AddComponent<BoxCollider>().SetIsTrigger(true);
    edge.AddComponent<qvMSwimmingDivingTrigger>();
    // The trigger is placed around the hero after it has settled, so the dive starts without any
    // walking.
    edge.GetTransform().SetPosition(hero->GetTransform().GetPosition() + Vector3(0.0f, 1.0f, 0.0f));
    RunFor(0.1);
    ASSERT_EQ(swim.GetSwimMode(), Mode::DivingJump);

    RunFor(2.0);
    EXPECT_TRUE(swim.water) << "it landed in the water";
    EXPECT_NE(swim.GetSwimMode(), Mode::DivingJump);
}

TEST_F(qvSwimmingTest, EnteringTheWaterEndsAWallRunThatIsOn) {
    qvWallRun* wallRun = nullptr;
    MakeWater(Vector3::zero, 3.0f);
    // The hero starts 30 m away so that it is dry while the wall run is set up. The callback is
    // used to add the component and keep its pointer, as MakeSwimmer hands back the swimming
    // ability.
    MakeSwimmer(Vector3(30.0f, 0.0f, 0.0f), {}, [&](GameObject& made) { wallRun = &made.AddComponent<qvWallRun>(); });
    RunFor(0.2);
    ASSERT_TRUE(wallRun->IsAvailable());
    wallRun->isOnAction = true;
    wallRun->hasLeftWall = true;  // a wall, time and stamina left: the run's own exit would keep it going
    hero->GetTransform().SetPosition(Vector3::zero);
    RunFor(0.1);
    EXPECT_TRUE(swimmer->isOnAction);
    EXPECT_FALSE(wallRun->isOnAction);
}

// SizeRatio is the fall speed divided by the threshold, so -20 against -10 gives 2. It is read
// only where a splash is expected.
struct SplashCase {
    const char* Name;
    float Threshold;
    float FallSpeed;
    bool Splashes;
    float SizeRatio;
};

const SplashCase kSplashCases[] = {
    {"slower than the threshold", -10.0f, -9.9f, false, 0.0f},
    {"twice the threshold", -10.0f, -20.0f, true, 2.0f},
    {"a threshold of 0 keeps the splash's own size", 0.0f, -5.0f, true, 1.0f},
};

TEST_F(qvSwimmingTest, AHardFallIntoTheWaterSplashesSizedByItsSpeed) {
    for (const SplashCase& c : kSplashCases) {
        SCOPED_TRACE(c.Name);
        GameObject& splash = GameObject::Create("Splash");
        // The template carries the same tag as its copies, so the search below has to leave it out
        // by address and count only active objects.
        splash.SetActive(false);
        splash.SetTag("Splash");
        splash.AddComponent<qvParticleSizeAdjuster>();
        qvSwimming& swim = MakeSwimmer(Vector3(0.0f, 10.0f, 0.0f), [&](qvSwimming& s) {
            s.divingWaterSplashFXPrefab = &splash;
            s.waterSplashVelocity = c.Threshold;
        });
        // A steady fall: the motor reads the body's speed every step.
        body->SetUseGravity(false);
        body->SetVelocity(Vector3(0.0f, c.FallSpeed, 0.0f));
        RunFrames(3);
        // The water appears around a hero that is already falling. The frames before it give the
        // motor time to pick up the body's speed, which the splash is judged by.
        GameObject& volume = MakeWater(Vector3::zero, 12.0f);
        RunFrames(3);
        ASSERT_TRUE(swim.water);
        std::vector<qvParticleSizeAdjuster*> made;
        for (GameObject* object : GameObject::FindGameObjectsWithTag("Splash")) {
            if (object != &splash && object->IsActiveSelf()) {
                made.push_back(object->GetComponent<qvParticleSizeAdjuster>());
            }
        }
        ASSERT_EQ(made.size(), c.Splashes ? 1u : 0u);
        if (c.Splashes) {
            EXPECT_NEAR(made.front()->sizeRatio, c.SizeRatio, 0.001f);
            // Guards the row with a threshold of 0, where dividing by the threshold would give a
            // scale that is not finite.
            EXPECT_TRUE(std::isfinite(made.front()->GetTransform().GetLocalScale().x));
            Object::DestroyImmediate(&made.front()->GetGameObject());
        }
        Object::DestroyImmediate(hero);
        Object::DestroyImmediate(&volume);
        Object::DestroyImmediate(&splash);
        RunFrames(1);
    }
}

}  // namespace
