/*
 * Covers the movement and camera tuning tied to a hero's character state: what start sets on the
 * motor, what a frame changes for the brute, and what sprinting and stopping write. The fixture
 * sets the state between building and finishing the scene, then ticks once, so the start tuning is
 * applied before a test reads it. Tests then read the hero's motor and the scene's camera, partly
 * right after a call and partly after more time has run.
 */
#include "hero/SuperHero_CharacterController.h"

#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonMotor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

class SuperHero_CharacterControllerTuningTest : public testing_support::EngineFixture {
protected:
    SuperHero_CharacterController& StartHero(CharacterState state) {
        scene_ = GameplaySceneBuilder::Build();
        scene_.heroes[0].controller->_CharacterState = state;
        GameplaySceneBuilder::Finish();
        Tick();
        return *scene_.heroes[0].controller;
    }

    [[nodiscard]] qvThirdPersonMotor& Motor() { return *scene_.heroes[0].root->GetComponent<qvThirdPersonMotor>(); }

    GameplaySceneBuilder::Scene scene_;
};

TEST_F(SuperHero_CharacterControllerTuningTest, TheBruteSprintsAtTwentyFiveAndJumpsWithABodyForceOfFifteen) {
    SuperHero_CharacterController& hero = StartHero(CharacterState::Brute);

    EXPECT_EQ(hero._qvThirdPersonMotor, Ref<qvThirdPersonMotor>(Motor()));
    EXPECT_FLOAT_EQ(Motor().freeSpeed.sprintSpeed, 25.0f);
    EXPECT_TRUE(Motor().jumpWithRigidbodyForce);
    EXPECT_FLOAT_EQ(Motor().jumpHeight, 15.0f);
}

TEST_F(SuperHero_CharacterControllerTuningTest, TheDefaultStateChangesNoneOfTheMotorsTuning) {
    // A freshly built value supplies the expected speed, so this check follows the type's own
    // default; the jump height is compared with a fixed 4.
    const MovementSpeed defaults;
    (void)StartHero(CharacterState::None);

    EXPECT_FLOAT_EQ(Motor().freeSpeed.sprintSpeed, defaults.sprintSpeed);
    EXPECT_FALSE(Motor().jumpWithRigidbodyForce);
    EXPECT_FLOAT_EQ(Motor().jumpHeight, 4.0f);
}

struct BruteFrameCase {
    const char* Name;
    CharacterState State;
    bool Sprinting;
    bool Grounded;
    bool Jumping;
    bool RotateWithCamera;  // starts true
    float SmoothDamp;       // starts at 3
};

// The damping starts at 3, which no changed row expects, so a 3 afterwards means it was left
// alone, while 0 marks a brute's sprint or jump and 6 a brute standing on the ground. Sprinting
// alone is not enough: the last row repeats the first row's flags without the brute state.
const BruteFrameCase kBruteFrameCases[] = {
    {"brute grounded sprint runs straight", CharacterState::Brute, true, true, false, false, 0.0f},
    {"brute jump turns with the camera", CharacterState::Brute, false, false, true, true, 0.0f},
    {"brute standing gets the camera damping back", CharacterState::Brute, false, true, false, true, 6.0f},
    {"brute falling changes nothing", CharacterState::Brute, false, false, false, true, 3.0f},
    {"plain hero grounded sprint changes nothing", CharacterState::None, true, true, false, true, 3.0f},
};

TEST_F(SuperHero_CharacterControllerTuningTest, EachFrameTheBruteTuningFollowsSprintingGroundAndJump) {
    for (const BruteFrameCase& c : kBruteFrameCases) {
        SCOPED_TRACE(c.Name);
        SuperHero_CharacterController& hero = StartHero(c.State);
        // The motor's own loop would rewrite its states; the test sets them.
        scene_.heroes[0].root->GetComponent<qvThirdPersonController>()->SetEnabled(false);
        hero._rigidbody->SetIsKinematic(true);
        qvThirdPersonMotor& motor = Motor();
        motor.isSprinting = c.Sprinting;
        motor.isGrounded = c.Grounded;
        motor.isJumping = c.Jumping;
        motor.freeSpeed.rotateWithCamera = true;
        scene_.camera->lerpState.smoothDamp = 3.0f;

        Tick();

        EXPECT_EQ(motor.freeSpeed.rotateWithCamera, c.RotateWithCamera);
        EXPECT_FLOAT_EQ(scene_.camera->lerpState.smoothDamp, c.SmoothDamp);
    }
}

TEST_F(SuperHero_CharacterControllerTuningTest, SprintRunsTheControllersContinuousSprintAndStoppingSetsEight) {
    SuperHero_CharacterController& hero = StartHero(CharacterState::None);
    qvThirdPersonController& controller = *scene_.heroes[0].root->GetComponent<qvThirdPersonController>();

    // No tick follows, so the values must be in place when the call returns.
    hero.StartSprint();
    EXPECT_TRUE(controller.isSprinting);
    EXPECT_TRUE(controller.useContinuousSprint);
    EXPECT_FLOAT_EQ(controller.freeSpeed.sprintSpeed, 25.0f);

    hero.StopSprint();
    EXPECT_FALSE(controller.isSprinting);
    EXPECT_FALSE(controller.useContinuousSprint);
    EXPECT_FLOAT_EQ(controller.freeSpeed.sprintSpeed, 8.0f);
}

TEST_F(SuperHero_CharacterControllerTuningTest, StopSprintWithNoSprintStillSetsTheSprintSpeedToEight) {
    SuperHero_CharacterController& hero = StartHero(CharacterState::Brute);
    // Confirms the brute's 25 first, so the 8 below must come from StopSprint; the speed does not
    // go back to the brute's own.
    ASSERT_FLOAT_EQ(Motor().freeSpeed.sprintSpeed, 25.0f);

    hero.StopSprint();

    EXPECT_FLOAT_EQ(Motor().freeSpeed.sprintSpeed, 8.0f);
}

TEST_F(SuperHero_CharacterControllerTuningTest, OneSecondAfterItsStartTheHeroPutsTheDefaultCameraBack) {
    (void)StartHero(CharacterState::None);
    // Set after the start step, so the delayed reset must read the hub's distance when it fires,
    // not a copy taken at start. The 9 on the camera is only a value to be replaced.
    scene_.hub->Lerp_defaultDistance = 3.5f;
    scene_.camera->lerpState.defaultDistance = 9.0f;

    // Together with the start tick this is still under one second, and the further 0.2 s takes it
    // past: 0.9 + 0.2 = 1.1.
    RunFor(0.9);
    EXPECT_FLOAT_EQ(scene_.camera->lerpState.defaultDistance, 9.0f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(scene_.camera->lerpState.defaultDistance, 3.5f);
}

}  // namespace
