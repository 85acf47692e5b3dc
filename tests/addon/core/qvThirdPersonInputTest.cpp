/*
 * Feeds button presses and state flags to the addon's input component and checks who gets the
 * jump, when the basic input lock may change, and when a roll is allowed. MakeHero lets each test
 * add its abilities before the controller and the input, then takes the start step. PressJump
 * sends a press through the static input manager, and the tests read from the controller or the
 * ability which of them reacted.
 */
#include "addon/abilities/qvMultiJump.h"
#include "addon/abilities/qvWallRun.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "addon/vehicles/qvMotorcycleRiderBasic.h"
#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Opens the roll rule, so a test can ask it directly.
class OpenInput final : public qvThirdPersonInput {
public:
    using qvThirdPersonInput::RollConditions;
};

// A wall run that always takes the jump press (a wall jump).
class WallRunTakingJumps final : public qvWallRun {
public:
    // Returning true tells the input that the press is used up, so it must not reach the package's
    // jump.
    bool JumpInput() override {
        ++jumpsTaken;
        return true;
    }
    int jumpsTaken = 0;
};

class qvThirdPersonInputTest : public testing_support::EngineFixture {
protected:
    // The button state is kept in a static manager and would outlast the test, so it is released
    // here as well.
    ~qvThirdPersonInputTest() override { CrossPlatformInputManager::SetButtonUp("X"); }

    // The character without a body: the ground state is whatever the test sets.
    OpenInput& MakeHero(const std::function<void(GameObject&)>& addAbilities) {
        GameObject& hero = GameObject::Create("Hero");
        // Abilities go on before the controller and the input, so that they are present when those
        // take their start step.
        addAbilities(hero);
        controller_ = &hero.AddComponent<qvThirdPersonController>();
        OpenInput& input = hero.AddComponent<OpenInput>();
        Tick();
        return input;
    }

    // Holds the button for one step and gives the release a step of its own, which makes one
    // complete press.
    void PressJump() {
        CrossPlatformInputManager::SetButtonDown("X");
        Tick();
        CrossPlatformInputManager::SetButtonUp("X");
        Tick();
    }

    qvThirdPersonController* controller_ = nullptr;
};

// The lock is frozen while the rider is on action, in whichever state it was: first on, then off.
// Between the two, a request made off the motorcycle goes through.
TEST_F(qvThirdPersonInputTest, TheMotorcycleKeepsTheBasicInputLock) {
    qvMotorcycleRiderBasic* rider = nullptr;
    OpenInput& input = MakeHero([&](GameObject& hero) {
        rider = &hero.AddComponent<qvMotorcycleRiderBasic>();
        rider->isAvailable = true;
    });

    input.SetLockBasicInput(true);
    rider->isOnAction = true;
    input.SetLockBasicInput(false);
    EXPECT_TRUE(input.IsBasicInputLocked()) << "riding: the request is ignored";

    rider->isOnAction = false;
    input.SetLockBasicInput(false);
    EXPECT_FALSE(input.IsBasicInputLocked());

    rider->isOnAction = true;
    input.SetLockBasicInput(true);
    EXPECT_FALSE(input.IsBasicInputLocked()) << "locking is ignored too while riding";
}

TEST_F(qvThirdPersonInputTest, JumpPressGoesToThePackageWithoutTheAddonAbilities) {
    MakeHero([](GameObject&) {});
    PressJump();
    EXPECT_TRUE(controller_->isJumping);
}

// The two steps of one press may ask the wall run just once, and the package must not jump on the
// same press.
TEST_F(qvThirdPersonInputTest, AWallJumpTakesThePressFirst) {
    WallRunTakingJumps* wallRun = nullptr;
    MakeHero([&](GameObject& hero) {
        wallRun = &hero.AddComponent<WallRunTakingJumps>();
        wallRun->isAvailable = true;
    });

    PressJump();

    EXPECT_EQ(wallRun->jumpsTaken, 1);
    EXPECT_FALSE(controller_->isJumping);
}

TEST_F(qvThirdPersonInputTest, AnUnavailableWallRunIsNotAsked) {
    WallRunTakingJumps* wallRun = nullptr;
    MakeHero([&](GameObject& hero) {
        wallRun = &hero.AddComponent<WallRunTakingJumps>();
        // Switched off, its start routine never makes it available.
        wallRun->SetEnabled(false);
        wallRun->isAvailable = false;
    });

    PressJump();

    EXPECT_EQ(wallRun->jumpsTaken, 0);
    EXPECT_TRUE(controller_->isJumping);
}

TEST_F(qvThirdPersonInputTest, TheMultiJumpReadsTheJumpItself) {
    qvMultiJump* multiJump = nullptr;
    MakeHero([&](GameObject& hero) { multiJump = &hero.AddComponent<qvMultiJump>(); });
    // Availability is not set by hand here, unlike in the wall run tests, so the ability gets two
    // more steps before the press.
    RunFrames(2);
    PressJump();
    EXPECT_TRUE(controller_->isJumping);
    EXPECT_EQ(multiJump->maxJumpCount.current, 1) << "the jump was the multi-jump's, counted as its first";
}

// A row of the roll table: setup changes the hero that the test has prepared for a roll, and
// expectRoll is the answer after that change.
struct RollCase {
    const char* name;
    std::function<void(qvThirdPersonController&)> setup;
    bool expectRoll;
};

const RollCase kRollCases[] = {
    {"grounded, moving, rested", [](qvThirdPersonController&) {}, true},
    {"already rolling", [](qvThirdPersonController& c) { c.isRolling = true; }, false},
    {"rolling, allowed to roll again",
     [](qvThirdPersonController& c) {
         // Rolling blocks a new roll unless this second flag is set too; the row above, with
         // isRolling alone, is refused.
         c.isRolling = true;
         c.canRollAgain = true;
     },
     true},
    {"in the air", [](qvThirdPersonController& c) { c.isGrounded = false; }, false},
    {"standing still", [](qvThirdPersonController& c) { c.input = Vector3::zero; }, false},
    {"in a custom action", [](qvThirdPersonController& c) { c.customAction = true; }, false},
    {"stamina exactly the roll's cost", [](qvThirdPersonController& c) { c.currentStamina = c.rollStamina; }, false},
    {"stamina just above it", [](qvThirdPersonController& c) { c.currentStamina = c.rollStamina + 0.1f; }, true},
    {"jumping", [](qvThirdPersonController& c) { c.isJumping = true; }, false},
    {"sliding", [](qvThirdPersonController& c) { c.isSliding = true; }, false},
};

// The roll needs strictly more stamina than it costs: a value equal to rollStamina is refused, and
// 0.1 above it is enough.
TEST_F(qvThirdPersonInputTest, RollConditions) {
    for (const RollCase& c : kRollCases) {
        SCOPED_TRACE(c.name);
        OpenInput& input = MakeHero([](GameObject&) {});
        // The moving input has to be set before the row's setup, because the standing-still row
        // clears it again.
        controller_->input = Vector3(0.0f, 0.0f, 1.0f);
        c.setup(*controller_);

        EXPECT_EQ(input.RollConditions(), c.expectRoll);
        // The rows share one scene, so each hero is removed before the next one is made.
        Object::DestroyImmediate(&input.GetGameObject());
    }
}

}  // namespace
