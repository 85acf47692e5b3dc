/*
 * Plays a capsule hero through scripted stick and button input and checks what the controller does
 * with it: speed, stamina, capsule height, ground state and fall damage. The input goes through
 * static manager calls, so a value set once holds for the following frames until the test changes
 * it. Time passes only through Tick and RunFor, and each check reads the state left by the last
 * frame. Most tests start settled on the plane, while the fall tests reuse the same fixture with a
 * start 20 m up and more health.
 */
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// A capsule character on a wide ground plane, driven through the on-screen input names the way the touch
// joystick and buttons drive the hero.
class ThirdPersonScenarioTest : public testing_support::EngineFixture {
protected:
    ThirdPersonScenarioTest() : ThirdPersonScenarioTest(Vector3::zero, 100) {}

    // The controller's maxHealth is written before the hero is activated and before any frame
    // runs, so the controller starts with the requested maximum. The fall tests count their damage
    // from a full 1000.
    ThirdPersonScenarioTest(Vector3 start, int maxHealth) {
        testing_support::MakeGroundPlane();
        GameObject& hero = testing_support::MakeCapsuleCharacter("Hero", start);
        hero.SetTag("Player");
        controller_ = &hero.AddComponent<qvThirdPersonController>();
        controller_->maxHealth = maxHealth;
        input_ = &hero.AddComponent<qvThirdPersonInput>();
        hero.SetActive(true);
        hero_ = &hero;
        // A start above the plane skips the settling time. Otherwise half a second of the fall
        // would be over before the test body begins.
        if (start.y == 0.0f) {
            RunFor(0.5);  // settle on the ground
        }
    }

    // Runs until the character stands on the ground again, at most `seconds`.
    void RunUntilGrounded(double seconds) {
        // The Tick comes before the check, so a ground state left over from before the call cannot
        // end the wait. 5 seconds allow about 300 frames. Running out of time is not reported
        // here, so callers assert isGrounded themselves.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            Tick();
            if (controller_->isGrounded) {
                return;
            }
        }
    }

    // The input manager's state is static and outlives the fixture. A stick or button left pushed,
    // also by an assertion that ended a test early, would drive the next test's hero.
    ~ThirdPersonScenarioTest() override {
        CrossPlatformInputManager::SetAxisZero("Horizontal");
        CrossPlatformInputManager::SetAxisZero("Vertical");
        CrossPlatformInputManager::SetButtonUp("X");
        CrossPlatformInputManager::SetButtonUp("LeftStickClick");
        CrossPlatformInputManager::SetButtonUp("Y");
        CrossPlatformInputManager::SetButtonUp("B");
    }

    [[nodiscard]] Vector3 Position() const { return hero_->GetTransform().GetPosition(); }
    [[nodiscard]] Vector3 Velocity() const { return hero_->GetComponent<Rigidbody>()->GetVelocity(); }
    // The vertical part is dropped, so falling or jumping does not count as running speed.
    [[nodiscard]] float HorizontalSpeed() const {
        Vector3 velocity = Velocity();
        return Vector3(velocity.x, 0.0f, velocity.z).magnitude();
    }
    // The button stays down for exactly one frame and the release is set after it. A caller can
    // therefore check isJumping or the stamina straight after the press, before another frame
    // changes them.
    void PressJump() {
        CrossPlatformInputManager::SetButtonDown("X");
        Tick();
        CrossPlatformInputManager::SetButtonUp("X");
    }

    // Borrowed pointers, set once in the constructor; the fixture deletes none of them.
    GameObject* hero_ = nullptr;
    qvThirdPersonController* controller_ = nullptr;
    qvThirdPersonInput* input_ = nullptr;
};

TEST_F(ThirdPersonScenarioTest, WalksRunsSprintsAndJumpsUnderScriptedInput) {
    ASSERT_TRUE(controller_->isGrounded);
    EXPECT_NEAR(Position().y, 0.0f, 0.05f) << "standing on the plane";

    // Half a stick: walking at the walk speed (2 m/s).
    CrossPlatformInputManager::SetAxis("Vertical", 0.5f);
    // Two seconds at 2 m/s make 4 m at most, and speeding up from rest costs a little, hence the
    // window of 3.0 to 4.2 m below.
    RunFor(2.0);
    EXPECT_NEAR(HorizontalSpeed(), 2.0f, 0.2f);
    float walked = Position().z;
    EXPECT_GT(walked, 3.0f);
    EXPECT_LT(walked, 4.2f);

    // Full stick: running (4 m/s).
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    // The hero keeps moving between the phases, so each distance is taken from where the last
    // phase ended. Here 2 s at 4 m/s give 8 m, less the time spent speeding up from 2 m/s.
    RunFor(2.0);
    EXPECT_NEAR(HorizontalSpeed(), 4.0f, 0.3f);
    float ran = Position().z - walked;
    EXPECT_GT(ran, 6.5f);
    EXPECT_LT(ran, 8.2f);

    // Sprint button: sprinting (6 m/s) and paying stamina for it.
    float staminaBefore = controller_->currentStamina;
    CrossPlatformInputManager::SetButtonDown("LeftStickClick");
    RunFor(2.0);
    EXPECT_TRUE(controller_->isSprinting);
    EXPECT_NEAR(HorizontalSpeed(), 6.0f, 0.4f);
    // A drop of more than 40 in 2 s means that sprinting costs over 20 stamina per second net of
    // any recovery.
    EXPECT_LT(controller_->currentStamina, staminaBefore - 40.0f);
    // The full 2 s at 6 m/s would be 12 m; the lower bound of 10 m leaves room for the change from
    // 4 to 6 m/s.
    float sprinted = Position().z - walked - ran;
    EXPECT_GT(sprinted, 10.0f);
    EXPECT_LT(sprinted, 12.5f);
    CrossPlatformInputManager::SetButtonUp("LeftStickClick");

    // Jump: airborne and above the ground, then back on it.
    CrossPlatformInputManager::SetButtonDown("X");
    Tick();
    CrossPlatformInputManager::SetButtonUp("X");
    RunFor(0.3);
    EXPECT_FALSE(controller_->isGrounded);
    EXPECT_GT(Position().y, 0.5f);
    float highest = 0.0f;
    // The cap of 180 frames ends the loop even if the hero never lands, and the ground check after
    // it then fails. The peak is sampled after the first 0.3 s of the jump.
    for (int frame = 0; frame < 180 && !controller_->isGrounded; ++frame) {
        Tick();
        highest = std::max(highest, Position().y);
    }
    EXPECT_TRUE(controller_->isGrounded);
    EXPECT_GT(highest, 0.8f);
    EXPECT_NEAR(Position().y, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(controller_->currentHealth, 100.0f) << "a hop does not hurt";
}

// A touch player puts the stick forward and presses sprint with the other thumb in the same frame.
TEST_F(ThirdPersonScenarioTest, SprintPressedOnTheFrameTheStickFirstMovesIsNotLost) {
    ASSERT_TRUE(controller_->isGrounded);
    // Both passes use the same hero, so each begins by releasing the stick and the button and
    // waiting a second for the sprint to end. The held pass leaves the button down, and the tapped
    // pass needs it up first.
    for (const bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tapped within the frame" : "held");
        CrossPlatformInputManager::SetAxisZero("Vertical");
        CrossPlatformInputManager::SetButtonUp("LeftStickClick");
        RunFor(1.0);
        ASSERT_FALSE(controller_->isSprinting);

        CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
        CrossPlatformInputManager::SetButtonDown("LeftStickClick");
        if (tap) {
            // Down and up arrive with no frame between them. The press has to be remembered until
            // the next Tick, because reading just the current button state would miss it.
            CrossPlatformInputManager::SetButtonUp("LeftStickClick");
        }
        // A single frame must take in both the stick and the button. With more frames a late
        // sprint would pass as well.
        Tick();

        EXPECT_TRUE(controller_->isSprinting);
    }
}

TEST_F(ThirdPersonScenarioTest, CrouchesAndRollsWithALowerCapsule) {
    // A reference to the live collider, so every GetHeight below reads the height of that moment:
    // 2.0 standing and 2.0 x 0.6 = 1.2 crouched or rolling.
    const CapsuleCollider& capsule = *hero_->GetComponent<CapsuleCollider>();
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    RunFor(1.0);

    // Crouch button: crouch speed (2 m/s) with a capsule 0.6 of the standing height.
    CrossPlatformInputManager::SetButtonDown("Y");
    Tick();
    CrossPlatformInputManager::SetButtonUp("Y");
    RunFor(1.5);
    EXPECT_TRUE(controller_->isCrouching);
    EXPECT_NEAR(HorizontalSpeed(), 2.0f, 0.2f);
    EXPECT_NEAR(capsule.GetHeight(), 1.2f, 0.001f);

    // The crouch is a toggle: it lasted 1.5 s with the button released, and a second press ends
    // it.
    CrossPlatformInputManager::SetButtonDown("Y");
    Tick();
    CrossPlatformInputManager::SetButtonUp("Y");
    RunFor(1.0);
    EXPECT_FALSE(controller_->isCrouching);
    EXPECT_NEAR(capsule.GetHeight(), 2.0f, 0.001f);

    // Roll button: a low, fast roll along the heading that costs stamina and ends by itself.
    float staminaBefore = controller_->currentStamina;
    CrossPlatformInputManager::SetButtonDown("B");
    Tick();
    CrossPlatformInputManager::SetButtonUp("B");
    // The roll is checked at 0.4 s, while it is under way, and again 1 s later, when it must have
    // ended with no further input.
    RunFor(0.4);
    EXPECT_TRUE(controller_->isRolling);
    EXPECT_NEAR(capsule.GetHeight(), 1.2f, 0.001f);
    // The stick is still at full, which alone gives 4 m/s, so a speed above 5 has to come from the
    // roll.
    EXPECT_GT(HorizontalSpeed(), 5.0f);
    EXPECT_LT(controller_->currentStamina, staminaBefore);
    RunFor(1.0);
    EXPECT_FALSE(controller_->isRolling);
    EXPECT_NEAR(capsule.GetHeight(), 2.0f, 0.001f);
    EXPECT_TRUE(controller_->isGrounded);
}

// One way of locking the input, with the name shown when its pass fails. A plain function pointer
// is enough because the lambdas in the table capture nothing.
struct InputLockCase {
    const char* name;
    void (*setLock)(vThirdPersonInput& input, bool value);
};

const InputLockCase kInputLockCases[] = {
    {"basic-input lock", [](vThirdPersonInput& input, bool value) { input.SetLockBasicInput(value); }},
    {"all-input lock", [](vThirdPersonInput& input, bool value) { input.SetLockAllInput(value); }},
};

// The same sequence runs for both locks on one hero: run, lock, stop, release the stick, unlock,
// run again. The last two lines of the loop bring the hero to rest for the next lock.
TEST_F(ThirdPersonScenarioTest, ALockedInputMovesNothingAndUnlockingGivesControlBack) {
    for (const InputLockCase& c : kInputLockCases) {
        SCOPED_TRACE(c.name);
        CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
        RunFor(2.0);
        ASSERT_NEAR(HorizontalSpeed(), 4.0f, 0.3f) << "running before the lock";

        // The stick stays pushed: a locked input must not read it, nor keep what it read before.
        c.setLock(*input_, true);
        RunFor(2.0);
        EXPECT_LT(HorizontalSpeed(), 0.05f);
        EXPECT_FLOAT_EQ(controller_->inputMagnitude, 0.0f);
        EXPECT_EQ(controller_->moveDirection, Vector3::zero);

        // Released while locked, then unlocked: standing still until the stick moves again.
        CrossPlatformInputManager::SetAxisZero("Vertical");
        RunFor(0.5);
        c.setLock(*input_, false);
        RunFor(0.5);
        EXPECT_LT(HorizontalSpeed(), 0.05f);

        CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
        RunFor(2.0);
        EXPECT_NEAR(HorizontalSpeed(), 4.0f, 0.3f) << "control is back";
        CrossPlatformInputManager::SetAxisZero("Vertical");
        RunFor(1.0);
    }
}

TEST_F(ThirdPersonScenarioTest, ALockedMoveDirectionHoldsThroughATurnOfTheStick) {
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    RunFor(1.0);
    // The lock is set after a second of running, when the direction is already straight ahead. Set
    // earlier, it would hold whatever direction was there before the stick moved.
    controller_->lockUpdateMoveDirection = true;

    // The stick swings hard right; the character keeps running the way it went.
    CrossPlatformInputManager::SetAxisZero("Vertical");
    CrossPlatformInputManager::SetAxis("Horizontal", 1.0f);
    RunFor(1.5);
    EXPECT_NEAR(Velocity().z, 4.0f, 0.3f);
    EXPECT_NEAR(Velocity().x, 0.0f, 0.05f);
    EXPECT_EQ(controller_->moveDirection, Vector3::forward);
    EXPECT_FLOAT_EQ(controller_->horizontalSpeed, 1.0f) << "the input itself is still read";
    EXPECT_FLOAT_EQ(controller_->verticalSpeed, 0.0f);

    // The stick has not moved since the swing, so unlocking alone must turn the 4 m/s from the z
    // axis to the x axis.
    controller_->lockUpdateMoveDirection = false;
    RunFor(1.5);
    EXPECT_NEAR(Velocity().x, 4.0f, 0.3f);
    EXPECT_NEAR(Velocity().z, 0.0f, 0.1f);
}

TEST_F(ThirdPersonScenarioTest, TheJumpButtonJumpsOnlyFromTheGroundWithStaminaLeft) {
    // One point short of the price is the closest case that must be refused. Recovery is switched
    // off because it could make up that point before the press is read, and it would blur the
    // exact stamina comparisons further down.
    controller_->currentStamina = controller_->jumpStamina - 1.0f;
    controller_->staminaRecovery = 0.0f;
    PressJump();
    RunFor(0.2);
    EXPECT_FALSE(controller_->isJumping) << "too tired to jump";

    controller_->currentStamina = 200.0f;
    PressJump();
    EXPECT_TRUE(controller_->isJumping);
    EXPECT_FLOAT_EQ(controller_->currentStamina, 200.0f - controller_->jumpStamina);
    RunFor(0.4);
    ASSERT_FALSE(controller_->isGrounded);

    // A second press in the air is refused by the button's conditions.
    float stamina = controller_->currentStamina;
    // By now the upward push is over and isJumping has dropped by itself, so a second jump would
    // show both in that flag and in the stamina.
    RunFor(0.4);
    ASSERT_LT(Velocity().y, 0.0f) << "falling now";
    ASSERT_FALSE(controller_->isGrounded);
    PressJump();
    EXPECT_FLOAT_EQ(controller_->currentStamina, stamina);
    EXPECT_FALSE(controller_->isJumping);
}

TEST_F(ThirdPersonScenarioTest, AnAbilitysOwnSpeedHoldsUnderTheMoveSpeedLock) {
    controller_->lockSetMoveSpeed = true;
    // 1.5 m/s is neither the walking nor the running speed, so the hero can reach it only if the
    // controller leaves the value alone while locked.
    controller_->moveSpeed = 1.5f;
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    RunFor(2.0);
    EXPECT_NEAR(HorizontalSpeed(), 1.5f, 0.1f);

    controller_->lockSetMoveSpeed = false;
    RunFor(2.0);
    EXPECT_NEAR(HorizontalSpeed(), 4.0f, 0.3f);
}

// Dropped from 20 m onto the plane: the landing hurts by (drop - 6 m) x 10, about 140.
class ThirdPersonFallTest : public ThirdPersonScenarioTest {
protected:
    // The height skips the settling time in the base constructor. A loss of about 140 would use up
    // the default 100 health, while 1000 leaves about 860 and the loss can be measured in full.
    ThirdPersonFallTest() : ThirdPersonScenarioTest(Vector3(0.0f, 20.0f, 0.0f), 1000) {}
};

TEST_F(ThirdPersonFallTest, ALandingFromHighUpHurtsByTheHeightFallen) {
    Tick();
    EXPECT_FALSE(controller_->isGrounded);

    RunUntilGrounded(5.0);

    ASSERT_TRUE(controller_->isGrounded);
    // (20 - 6) x 10 = 140. The window of 130 to 145 matches a measured drop between 19 and 20.5 m.
    float lost = 1000.0f - controller_->currentHealth;
    EXPECT_GT(lost, 130.0f);
    EXPECT_LT(lost, 145.0f);
}

TEST_F(ThirdPersonFallTest, NoFallDamageWhileFallingIsIgnored) {
    controller_->SetIgnoreFalling(true);
    RunUntilGrounded(5.0);
    // Falling counts again only after the landing, and the extra half second shows that the damage
    // was not merely put off.
    controller_->SetIgnoreFalling(false);
    RunFor(0.5);

    ASSERT_TRUE(controller_->isGrounded);
    EXPECT_FLOAT_EQ(controller_->currentHealth, 1000.0f);
}

TEST_F(ThirdPersonFallTest, AnAirJumpSpendsStaminaAndSetsTheVerticalSpeed) {
    // The body must already be falling, so that the checks can tell a jump that replaces the
    // vertical speed from one that adds to it.
    RunFor(0.5);
    ASSERT_FALSE(controller_->isGrounded);
    ASSERT_LT(Velocity().y, -3.0f) << "falling";
    float stamina = controller_->currentStamina;

    // An ability's air jump goes straight to the motor; only the button tests the ground.
    controller_->Jump(true);
    EXPECT_TRUE(controller_->isJumping);
    EXPECT_FLOAT_EQ(controller_->currentStamina, stamina - controller_->jumpStamina);
    EXPECT_FLOAT_EQ(Velocity().y, controller_->jumpHeight);
    EXPECT_FLOAT_EQ(controller_->verticalVelocity, controller_->jumpHeight);

    // The upward speed is held for the jump timer (less one step of gravity), then the fall goes on.
    float height = Position().y;
    RunFor(0.25);
    EXPECT_NEAR(Velocity().y, controller_->jumpHeight, 0.25f);
    EXPECT_NEAR(Position().y, height + controller_->jumpHeight * 0.25f, 0.15f);
    // 0.75 s after the jump the timer has run out, isJumping is cleared and the body is falling
    // again.
    RunFor(0.5);
    EXPECT_FALSE(controller_->isJumping);
    EXPECT_LT(Velocity().y, 0.0f);
}

TEST_F(ThirdPersonFallTest, WithGroundCheckingOffTheGroundedStateIsTheOwners) {
    Tick();
    controller_->disableCheckGround = true;
    // The test writes the flag itself while the hero hangs high above the plane. With checking off
    // no frame may overwrite it, and with checking on again a single Tick must correct it.
    controller_->isGrounded = true;
    RunFor(0.5);
    EXPECT_TRUE(controller_->isGrounded) << "kept while the body falls";
    EXPECT_LT(Position().y, 19.0f);

    controller_->disableCheckGround = false;
    Tick();
    EXPECT_FALSE(controller_->isGrounded);
}

TEST_F(ThirdPersonFallTest, TheGravityLockHoldsTheBodyInTheAir) {
    Tick();
    // One frame of falling came before the lock; the tolerance of 0.1 m covers it. A second of
    // free fall would go far beyond that.
    controller_->DisableGravity();
    RunFor(1.0);
    EXPECT_NEAR(Position().y, 20.0f, 0.1f);
    EXPECT_FALSE(hero_->GetComponent<Rigidbody>()->GetUseGravity());

    controller_->EnableGravity();
    RunFor(0.5);
    EXPECT_LT(Position().y, 19.0f);
    EXPECT_TRUE(hero_->GetComponent<Rigidbody>()->GetUseGravity());
}

}  // namespace
