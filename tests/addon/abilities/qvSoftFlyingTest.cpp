/*
 * Drives a hero's flight through real key presses, direct state calls and simulated time, then
 * checks what the flight did to the body, input, controller, animator and camera. Every test gets
 * its flight from `MakeFlyer`, which attaches it while the rig builds the hero and leaves it
 * unstarted, or from `MakeAirborneFlyer`, which also enters the flight and runs one tick. Stamina,
 * health or velocity that the start itself depends on must be set between making the hero and
 * `EnterActionState`. Tests that loop over cases build a fresh hero for each and destroy it before
 * the next, since the rig's pointers follow the latest hero.
 */
#include "addon/abilities/qvSoftFlying.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "packages/thirdperson/Ragdoll.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "tests/addon/abilities/AbilityHeroRig.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

using State = qvSoftFlying::FlyingAnimatorState;

// Adds the flight and two event counters to the rig's hero. The counters are not reset when a new
// hero is made, so they fit tests that make a single hero.
class qvSoftFlyingTest : public AbilityHeroRig {
protected:
    // A hero with the flight, its surface cast measuring from the feet, and no forward cast (plain cruise)
    // unless `setup` says otherwise.
    qvSoftFlying& MakeFlyer(Vector3 feet, const std::function<void(qvSoftFlying&)>& setup = {}) {
        // The callback runs inside `MakeHero`, so `flying_` is set by the time it is returned.
        // `setup` is called last so that it can override the casts chosen here, as the
        // faster-cruise case does by turning the forward cast on again.
        MakeHero(feet, [&](GameObject& made) {
            flying_ = &made.AddComponent<qvSoftFlying>();
            flying_->surfaceCaster = qvQIXSphereCast(Vector3::zero, 0.2f, 50.0f, 0.5f);
            flying_->fasterFlyingCaster.useCast = false;
            flying_->OnFinish.AddListener([this] { ++finished_; });
            flying_->OnFinishBoost.AddListener([this] { ++boostsFinished_; });
            if (setup) {
                setup(*flying_);
            }
        });
        return *flying_;
    }

    // A hero already flying high above the ground.
    qvSoftFlying& MakeAirborneFlyer(const std::function<void(qvSoftFlying&)>& setup = {}) {
        qvSoftFlying& flying = MakeFlyer(Vector3(0.0f, 20.0f, 0.0f), setup);
        // Enters the flight by call, without the key chord, so these tests don't depend on input.
        // The tick lets the flight run one frame before the test looks at it.
        flying.EnterActionState(false);
        Tick();
        return flying;
    }

    // The take-off chord: the sub key held while the toggle key goes down.
    void Toggle() {
        // Shift goes down before Space and comes up after it, so the Space press is read with the
        // sub key held. `InputDriver::PressKey` keeps a key down until `ReleaseKey`, so leaving
        // out the release would carry Shift into the test's later steps.
        InputDriver::PressKey(KeyCode::LeftShift);
        PressKey(KeyCode::Space);
        InputDriver::ReleaseKey(KeyCode::LeftShift);
        Tick();
    }

    [[nodiscard]] bool AnimatorPlays(const char* state) const {
        // During a crossfade the target state is reported as the next one and becomes current when
        // the blend ends. Checking both makes the answer independent of how far the blend has got.
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state) ||
               animator->GetNextAnimatorStateInfo(0).IsName(state);
    }

    qvSoftFlying* flying_ = nullptr;
    int finished_ = 0;
    int boostsFinished_ = 0;
};

// Follows a take-off from standing to cruise: the chord enters `JumpToFlyng` and takes over
// gravity, drag, input and movement at once, and a second later the rise has handed over to
// `Flying`.
TEST_F(qvSoftFlyingTest, TheChordOnTheGroundRisesAlongTheCurveAndThenFlies) {
    qvSoftFlying& flying = MakeFlyer(Vector3::zero);
    int onGround = 0;
    int riseDone = 0;
    flying.OnStartOnGround.AddListener([&] { ++onGround; });
    flying.OnFinishJumpToFlyng.AddListener([&] { ++riseDone; });
    RunFor(0.3);
    ASSERT_TRUE(flying.IsAvailable());
    // A drag unlike the flight's own is set first, so the 0.2 read after take-off must have been
    // written by the flight.
    body->SetDrag(0.5f);

    Toggle();
    EXPECT_TRUE(flying.isOnAction);
    EXPECT_EQ(flying.GetFlyingState(), State::JumpToFlyng);
    // The animator receives the state as an integer, so the value of `JumpToFlyng` has to stay 1
    // for the animator's transitions to match.
    EXPECT_EQ(animator->GetInteger("FlyingState"), 1);
    EXPECT_EQ(onGround, 1);
    EXPECT_FALSE(body->GetUseGravity());
    EXPECT_FLOAT_EQ(body->GetDrag(), 0.2f);
    EXPECT_TRUE(input->IsBasicInputLocked());
    EXPECT_TRUE(controller->lockMovement);

    RunFor(1.0);
    EXPECT_EQ(flying.GetFlyingState(), State::Flying);
    EXPECT_EQ(riseDone, 1);
    EXPECT_GT(hero->GetTransform().GetPosition().y, 0.5f) << "the rise lifted the hero";
    EXPECT_TRUE(AnimatorPlays("SoftFlying"));
}

// One row of the toggle table. `Prepare` moves an airborne hero from `Flying` into the state under
// test; an empty one leaves it flying.
struct ToggleCase {
    const char* Name;
    std::function<void(qvSoftFlying&)> Prepare;
    bool WithSubKey;
    State Expected;
};

// Pins what the toggle does from each starting state. Only a hero that is flying or braking can be
// sent to land; the rise, the boost wind-up, the landing and the fall ignore the chord until they
// are over. A hero in the air who is not flying goes straight to `Flying`, without the rise used
// on the ground.
TEST_F(qvSoftFlyingTest, TheToggleMovesBetweenStatesAsTheTransitionTableSays) {
    const ToggleCase cases[] = {
        {"not flying in the air: flies at once", [](qvSoftFlying& f) { f.ExitActionState(); }, true, State::Flying},
        {"flying: lands", {}, true, State::Landing},
        {"braking: lands", [](qvSoftFlying& f) { f.SetFlyingMode(State::AirBrake); }, true, State::Landing},
        {"rising: waits", [](qvSoftFlying& f) { f.SetFlyingMode(State::JumpToFlyng); }, true, State::JumpToFlyng},
        {"ready to boost: waits", [](qvSoftFlying& f) { f.SetFlyingMode(State::ReadyToBoost); }, true,
         State::ReadyToBoost},
        {"landing: waits", [](qvSoftFlying& f) { f.EnterLandingState(false); }, true, State::Landing},
        {"falling: waits", [](qvSoftFlying& f) { f.EnterLandingState(true); }, true, State::Falling},
        {"the toggle key without the sub key does nothing", {}, false, State::Flying},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        qvSoftFlying& flying = MakeAirborneFlyer();
        ASSERT_EQ(flying.GetFlyingState(), State::Flying);
        if (c.Prepare) {
            c.Prepare(flying);
        }
        if (c.WithSubKey) {
            Toggle();
        } else {
            PressKey(KeyCode::Space);
        }
        EXPECT_EQ(flying.GetFlyingState(), c.Expected);
        // Removed immediately rather than at the end of the frame, so that the old hero isn't
        // there to read the next case's keys.
        Object::DestroyImmediate(Ref<Object>(hero));
    }
}

TEST_F(qvSoftFlyingTest, TheBrakeKeyBrakesUnlessTheSubKeyIsHeldAndTheBrakeBringsTheSpeedToNothing) {
    // Space is part of the default toggle chord, so Shift with Space would land the hero. Moving
    // the toggle to F leaves Space to the brake alone and lets the test see Shift block it.
    qvSoftFlying& flying = MakeAirborneFlyer([](qvSoftFlying& f) { f.flyingToggleInput.keyboard = "F"; });
    RunFor(0.5);
    float before = flying.speed.current;
    ASSERT_GT(before, 1.4f);

    InputDriver::PressKey(KeyCode::LeftShift);
    InputDriver::PressKey(KeyCode::Space);
    RunFor(0.1);
    EXPECT_EQ(flying.GetFlyingState(), State::Flying) << "the sub key held blocks the brake";
    // Space stays down while Shift is let go, so the brake has to start from a held key and not
    // just from the moment of a press.
    InputDriver::ReleaseKey(KeyCode::LeftShift);
    RunFor(1.0);
    EXPECT_EQ(flying.GetFlyingState(), State::AirBrake);
    EXPECT_NEAR(flying.speed.current, flying.speed.origin * 0.5f, 0.1f) << "half the brake time, half the speed";
    // Half the speed after 1 s means a brake of about 2 s. These 1.2 s bring the total to 2.2 s,
    // past its end, so the speed is compared with exactly 0.
    RunFor(1.2);
    EXPECT_FLOAT_EQ(flying.speed.current, 0.0f);
    InputDriver::ReleaseKey(KeyCode::Space);
    RunFor(0.1);
    EXPECT_EQ(flying.GetFlyingState(), State::Flying);
}

struct StartCase {
    const char* Name;
    float Stamina;
    float Health;
    bool Starts;
};

TEST_F(qvSoftFlyingTest, FlightNeedsTheFlightStaminaAndAliveHero) {
    const StartCase cases[] = {
        {"stamina 1.9 is short of the 2 needed", 1.9f, 100.0f, false},
        {"stamina 2 is enough", 2.0f, 100.0f, true},
        {"a dead hero stays down", 200.0f, 0.0f, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.Name);
        qvSoftFlying& flying = MakeFlyer(Vector3(0.0f, 20.0f, 0.0f));
        // Both values go in before `EnterActionState`, because the start condition is judged
        // during that call.
        controller->currentStamina = c.Stamina;
        controller->currentHealth = c.Health;
        flying.EnterActionState(false);
        EXPECT_EQ(flying.isOnAction, c.Starts);
        EXPECT_EQ(input->IsBasicInputLocked(), c.Starts);
        EXPECT_EQ(body->GetUseGravity(), !c.Starts);
        Object::DestroyImmediate(Ref<Object>(hero));
    }
}

TEST_F(qvSoftFlyingTest, TheSpeedStartsAtLeastAtTheMinimumAndEasesToTheCruise) {
    qvSoftFlying& flying = MakeFlyer(Vector3(0.0f, 20.0f, 0.0f));
    // With no speed of its own to carry over, the hero must start at the minimum of 1.5.
    body->SetVelocity(Vector3::zero);
    flying.EnterActionState(false);
    EXPECT_FLOAT_EQ(flying.speed.current, 1.5f);
    float stamina = controller->currentStamina;

    // After 2 s the formula gives 4 - 2.5 * 0.6065, about 2.48, so the body should move forward at
    // about 2.48 * 1.5 = 3.7. Stamina falls by 2 * 2 = 4, counted from the value read after the
    // start.
    RunFor(2.0);
    // speed' = (4 - speed) / 4 per second from 1.5: 4 - 2.5 e^(-t/4) after t seconds.
    EXPECT_NEAR(flying.speed.current, 4.0f - 2.5f * std::exp(-0.5f), 0.03f);
    EXPECT_NEAR(body->GetVelocity().z, flying.speed.current * 1.5f, 0.1f) << "forward at speed times the accel";
    EXPECT_NEAR(controller->currentStamina, stamina - 4.0f, 0.1f) << "2 a second";
    // By 32 s the remaining gap is 2.5 e^(-8), under 0.001. The easing approaches 4 from below, so
    // the speed may come close to the cruise but not exceed it.
    RunFor(30.0);
    EXPECT_LE(flying.speed.current, 4.0f);
    EXPECT_GT(flying.speed.current, 3.9f);
}

struct CapCase {
    const char* Name;
    bool FasterMode;
    float Expected;
};

// A hero already moving at 20 keeps only as much of that speed as the current mode allows: 10 when
// the forward cast is on and finds nothing, 4 when it is off.
TEST_F(qvSoftFlyingTest, TheStartSpeedIsCappedByTheCruiseOfTheMode) {
    const CapCase cases[] = {
        {"nothing ahead: the faster cruise", true, 10.0f},
        {"forward cast off: the plain cruise", false, 4.0f},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.Name);
        qvSoftFlying& flying = MakeFlyer(Vector3(0.0f, 20.0f, 0.0f), [&](qvSoftFlying& f) {
            f.fasterFlyingCaster = qvQIXBoxCast(Vector3::zero, Vector3(0.5f, 0.5f, 0.1f), 10.0f);
            f.fasterFlyingCaster.useCast = c.FasterMode;
        });
        EXPECT_FLOAT_EQ(flying.maxFasterFlyingSpeed, 10.0f) << "under the boost cap of 15, kept";
        body->SetVelocity(Vector3(0.0f, 0.0f, 20.0f));
        flying.EnterActionState(false);
        EXPECT_FLOAT_EQ(flying.speed.current, c.Expected);
        Object::DestroyImmediate(Ref<Object>(hero));
    }
}

TEST_F(qvSoftFlyingTest, TheBoostWaitsForItsAnimationThenRunsAtTheBoostSpeedOnBoostStamina) {
    // The effect is an inactive template. The flight has to make a copy under the hero and switch
    // the copy on, which is why the count below wants the clone's name and its active flag
    // together.
    GameObject& readyFx = GameObject::CreateInactive("ReadyFx");
    qvSoftFlying& flying = MakeAirborneFlyer([&](qvSoftFlying& f) { f.readyToBoostFx = &readyFx; });
    int boosts = 0;
    flying.OnStartBoost.AddListener([&] { ++boosts; });

    // One short of the boost's cost but well above the 2 that flight needs, so the refusal can
    // only be about the boost.
    controller->currentStamina = 9.0f;
    PressKey(KeyCode::LeftControl);
    EXPECT_EQ(flying.GetFlyingState(), State::Flying) << "9 is short of the boost's 10";

    controller->currentStamina = 200.0f;
    PressKey(KeyCode::LeftControl);
    EXPECT_EQ(flying.GetFlyingState(), State::ReadyToBoost);
    int effects = 0;
    for (const Transform* child : hero->GetTransform().GetChildren()) {
        effects +=
            child->GetGameObject().GetName() == "ReadyFx(Clone)" && child->GetGameObject().IsActiveSelf() ? 1 : 0;
    }
    // Exactly one: zero would mean the copy was missing or left inactive, two that it was made
    // twice.
    EXPECT_EQ(effects, 1) << "the boost-ready effect plays on the hero";
    RunFor(1.0);  // the boost-ready animation reaches its event
    // The boost is started by the animation's event, not by the key. An assert stops the test
    // here, since the speed and stamina checks that follow mean nothing without a boost.
    ASSERT_EQ(boosts, 1);
    EXPECT_EQ(flying.GetFlyingState(), State::Flying);
    float stamina = controller->currentStamina;
    RunFor(1.0);
    EXPECT_FLOAT_EQ(flying.speed.current, 15.0f);
    EXPECT_FLOAT_EQ(flying.speedProportion, 1.0f);
    EXPECT_NEAR(controller->currentStamina, stamina - 10.0f, 0.3f) << "10 a second while boosting";
    // Together with the second before it, this outlasts the boost time. `OnFinishBoost` must have
    // been raised once when the time ran out and not again on later steps.
    RunFor(3.0);
    EXPECT_LE(flying.boostTime.current, 0.0f);
    EXPECT_EQ(boostsFinished_, 1);
}

TEST_F(qvSoftFlyingTest, FlyingAgainstTheFacingFinishesTheBoostEveryStep) {
    qvSoftFlying& flying = MakeAirborneFlyer();
    // The ready state is set and the boost started by hand, so the test needs neither stamina nor
    // the animation event.
    flying.SetFlyingMode(State::ReadyToBoost);
    flying.StartBoost();
    ASSERT_GT(flying.boostTime.current, 0.0f);
    for (int step = 1; step <= 2; ++step) {
        // Velocity is written again before each tick because the flight drives the body itself and
        // would otherwise turn the motion forward. The second pass shows that the finish event is
        // raised again even though the boost time is already 0.
        body->SetVelocity(-hero->GetTransform().GetForward() * 5.0f);
        Tick(0.02);
        EXPECT_GE(boostsFinished_, step);
        EXPECT_FLOAT_EQ(flying.boostTime.current, 0.0f);
    }
}

// Landing gives things back in two stages: gravity returns as soon as the landing starts, while
// input, movement and the action flag follow at touchdown. Drag ends at 1, not at the 0.5 set
// beforehand.
TEST_F(qvSoftFlyingTest, LandingTouchesDownAndGivesTheBodyBackWithDragOne) {
    qvSoftFlying& flying = MakeFlyer(Vector3(0.0f, 6.0f, 0.0f));
    int landings = 0;
    flying.OnStartLanding.AddListener([&] { ++landings; });
    body->SetDrag(0.5f);
    flying.EnterActionState(false);
    RunFor(0.2);

    Toggle();
    EXPECT_EQ(flying.GetFlyingState(), State::Landing);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(body->GetUseGravity());
    RunFor(3.0);
    EXPECT_FALSE(flying.isOnAction);
    EXPECT_EQ(flying.GetFlyingState(), State::None);
    EXPECT_EQ(finished_, 1);
    EXPECT_FLOAT_EQ(body->GetDrag(), 1.0f) << "whatever it was before";
    EXPECT_FALSE(input->IsBasicInputLocked());
    EXPECT_FALSE(controller->lockMovement);
    EXPECT_LT(hero->GetTransform().GetPosition().y, 0.3f);
}

TEST_F(qvSoftFlyingTest, StaminaRunningOutLandsAndDeathFalls) {
    qvSoftFlying& flying = MakeAirborneFlyer();
    // At 2 a second, 0.05 lasts 0.025 s, so it is gone well within the 0.1 s run.
    controller->currentStamina = 0.05f;
    RunFor(0.1);
    EXPECT_EQ(flying.GetFlyingState(), State::Landing);
    Object::DestroyImmediate(Ref<Object>(hero));

    qvSoftFlying& dying = MakeAirborneFlyer();
    // Death is set directly on the controller and has to be noticed by the flight while it runs.
    // It leads to `Falling`, where running out of stamina leads to a controlled `Landing`.
    controller->isDead = true;
    RunFor(0.1);
    EXPECT_EQ(dying.GetFlyingState(), State::Falling);
}

struct CrashCase {
    const char* Name;
    float Speed;
    float Height;
    bool WithRagdoll;
    bool Crashes;
    bool LandsHard;
};

// A wall 6 m ahead, flown at exactly `Speed`: no drag, no flight gravity, no air resistance.
TEST_F(qvSoftFlyingTest, AHeadOnHitCrashesFromTheCrashSpeedAndBelowItLandsHardOnlyNearTheGround) {
    // The rows sit on both sides of two limits. A hit at 8 counts as a crash and one at 7.9 does
    // not; below the crash speed, height decides, with 0.5 m giving the hard landing and 3 m not.
    const CrashCase cases[] = {
        {"8 with a ragdoll throws the hero into it", 8.0f, 3.0f, true, true, false},
        {"8 without a ragdoll raises only the crash", 8.0f, 3.0f, false, true, false},
        {"7.9 high up only ends the flight", 7.9f, 3.0f, true, false, false},
        {"7.9 closer than 1 m to the ground lands hard", 7.9f, 0.5f, true, false, true},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject& wall = GameObject::Create("Wall");
        // The wall is 0.5 m thick, so centring it at 6.25 puts its near face at 6 m.
        wall.GetTransform().SetPosition(Vector3(0.0f, c.Height, 6.25f));
        wall.AddComponent<BoxCollider>().SetSize(Vector3(10.0f, 10.0f, 0.5f));
        qvSoftFlying& flying = MakeFlyer(Vector3(0.0f, c.Height, 0.0f), [&](qvSoftFlying& f) {
            f.collisionBehaviour = qvSoftFlying::CollisionBehaviour::CancelFlying;
            f.flyingDrag = 0.0f;
            f.flyingGravity = 0.0f;
            f.useAirResistance = false;
            // With a factor of 1 the body moves at exactly the flight speed, and equal minimum and
            // maximum leave that speed no room to change. This is what allows the impact speed to
            // be compared with `c.Speed` exactly.
            f.flyingSpeedAccel = 1.0f;
            f.minStartFlyingSpeed = c.Speed;
            f.maxFlyingSpeed = c.Speed;
            if (c.WithRagdoll) {
                // The hips get their body and collider before `Ragdoll` is added, so the limb is
                // already complete when the component arrives.
                GameObject& hips = GameObject::Create("Hips");
                hips.GetTransform().SetParent(&f.GetTransform(), false);
                hips.GetTransform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
                hips.AddComponent<Rigidbody>().SetMass(10.0f);
                hips.AddComponent<SphereCollider>().SetRadius(0.2f);
                f.GetGameObject().AddComponent<Ragdoll>();
            }
        });
        int crashes = 0;
        flying.OnCrash.AddListener([&] { ++crashes; });
        // Position and velocity are set again just before the start, so that nothing the hero did
        // while being made can alter the height or the starting speed.
        hero->GetTransform().SetPosition(Vector3(0.0f, c.Height, 0.0f));
        body->SetVelocity(Vector3::zero);
        flying.EnterActionState(false);
        ASSERT_TRUE(flying.isOnAction);
        bool landedHard = false;
        // Runs until the hit ends the flight. The cap of 90 frames keeps a missed wall from
        // hanging the test; the check after the loops then reports it.
        for (int frame = 0; frame < 90 && flying.isOnAction; ++frame) {
            Tick();
        }
        // The hard landing's animation may show only after the flight has ended, and briefly, so a
        // sighting in any of these frames is remembered. Looking before ticking includes the very
        // frame in which the flight stopped.
        for (int frame = 0; frame < 5; ++frame) {
            landedHard = landedHard || AnimatorPlays("LandHard");
            Tick();
        }
        EXPECT_FALSE(flying.isOnAction) << "the hit ends the flight";
        EXPECT_FLOAT_EQ(flying.crashVelocity.current, c.Speed);
        EXPECT_FLOAT_EQ(flying.collisionAngle.current, 90.0f);
        EXPECT_EQ(crashes, c.Crashes ? 1 : 0);
        // Without a ragdoll there is no component to ask, and `GetComponent` would give a null
        // pointer.
        if (c.WithRagdoll) {
            EXPECT_EQ(hero->GetComponent<Ragdoll>()->IsActive(), c.Crashes);
        }
        EXPECT_EQ(landedHard, c.LandsHard);
        Object::DestroyImmediate(Ref<Object>(hero));
        Object::DestroyImmediate(Ref<Object>(&wall));
    }
}

// A wall stands in the flight path with its near face 1.75 m ahead, and the flight is left at its
// default collision behaviour. The caster must still report nothing, which shows that the cast was
// skipped and not that the way was clear.
TEST_F(qvSoftFlyingTest, WithoutACollisionBehaviourTheCollisionCastIsNeverMade) {
    GameObject& wall = GameObject::Create("Wall");
    wall.GetTransform().SetPosition(Vector3(0.0f, 20.0f, 2.0f));
    wall.AddComponent<BoxCollider>().SetSize(Vector3(10.0f, 10.0f, 0.5f));
    qvSoftFlying& flying = MakeAirborneFlyer();
    RunFor(0.2);
    EXPECT_FALSE(flying.collisionCaster.isDetected);
    EXPECT_TRUE(flying.isOnAction);
}

struct CameraCase {
    const char* Name;
    bool UseLockCamera;
};

// Another owner (the hub) has the camera locked with its own behind-target values; a flight gives back only
// what it locked itself.
TEST_F(qvSoftFlyingTest, TheEndOfAFlightRestoresOnlyTheCameraValuesItLocked) {
    const CameraCase cases[] = {{"a flight that never locked leaves the camera alone", false},
                                {"a locking flight gives back the saved values", true}};
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject& cameraObject = GameObject::Create("ThirdPersonCamera");
        vThirdPersonCamera& camera = cameraObject.AddComponent<vThirdPersonCamera>();
        // The lock starts as the opposite of what the flight will do: already held by another
        // owner when the flight won't lock, free when it will. The other three values differ from
        // the 0 and 3 that the flight writes, so a missed restore would show.
        camera.lockCamera = !c.UseLockCamera;
        camera.autoBehindTarget = false;
        camera.behindTargetDelay = 1.5f;
        camera.behindTargetSmoothRotation = 1.25f;
        qvSoftFlying& flying = MakeAirborneFlyer([&](qvSoftFlying& f) { f.useLockCamera = c.UseLockCamera; });
        if (c.UseLockCamera) {
            EXPECT_TRUE(camera.lockCamera);
            EXPECT_TRUE(camera.autoBehindTarget);
            EXPECT_FLOAT_EQ(camera.behindTargetDelay, 0.0f);
            EXPECT_FLOAT_EQ(camera.behindTargetSmoothRotation, 3.0f);
        }
        flying.ExitActionState();
        EXPECT_EQ(camera.lockCamera, !c.UseLockCamera) << "an outside lock stays; the flight's own goes";
        EXPECT_FALSE(camera.autoBehindTarget);
        EXPECT_FLOAT_EQ(camera.behindTargetDelay, 1.5f);
        EXPECT_FLOAT_EQ(camera.behindTargetSmoothRotation, 1.25f);
        Object::DestroyImmediate(Ref<Object>(hero));
        Object::DestroyImmediate(Ref<Object>(&cameraObject));
    }
}

}  // namespace
