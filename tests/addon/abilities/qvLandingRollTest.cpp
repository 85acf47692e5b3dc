/*
 * Drops a hero from different heights, or starts the roll by hand, to check when a landing roll
 * begins, what it costs and when it ends. A listener on the start event counts the rolls and
 * records the hero's height at that moment, and the tests compare these with the controller's
 * stamina and the body's speed.
 */
#include "addon/abilities/qvLandingRoll.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "tests/addon/abilities/AbilityHeroRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class qvLandingRollTest : public AbilityHeroRig {
protected:
    qvLandingRoll& MakeRollHero(Vector3 feet) {
        MakeHero(feet, [this](GameObject& made) {
            // MakeHero has to run this callback before it returns, because roll_ is dereferenced
            // right after it.
            roll_ = &made.AddComponent<qvLandingRoll>();
            roll_->OnStartAction.AddListener([this] {
                ++starts_;
                startHeight_ = hero->GetTransform().GetPosition().y;
            });
        });
        return *roll_;
    }

    qvLandingRoll* roll_ = nullptr;
    int starts_ = 0;
    float startHeight_ = 0.0f;
};

TEST_F(qvLandingRollTest, AHardFallRollsInTheBandJustAboveTheGround) {
    qvLandingRoll& roll = MakeRollHero(Vector3(0.0f, 12.0f, 0.0f));
    ASSERT_TRUE(roll.IsAvailable());
    float stamina = controller->currentStamina;
    // At most 150 frames of 0.02 s, or 3 s, where a free fall of 12 m takes about 1.6 s. The loop
    // stops in the frame the roll starts, so stamina and speed are read before they drift.
    for (int i = 0; i < 150 && starts_ == 0; ++i) {
        RunFrames(1, 0.02);
    }
    ASSERT_EQ(starts_, 1);
    EXPECT_TRUE(roll.isOnAction);
    EXPECT_LT(startHeight_, 2.5f) << "below maxActionGroundDistance";
    EXPECT_GT(startHeight_, controller->groundMinDistance);
    EXPECT_NEAR(controller->currentStamina, stamina - 50.0f, 1.0f) << "the roll's stamina at once";
    EXPECT_NEAR(body->GetVelocity().y, controller->fallMinVerticalVelocity * 0.5f, 1.0f) << "the fall is damped";
    // The roll may still be fading in, when it is the next state and not yet the current one, so
    // either counts.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).IsName("LandingRoll") ||
                  animator->GetCurrentAnimatorStateInfo(0).IsName("LandingRoll"),
              true);

    RunFor(1.0);
    EXPECT_FALSE(roll.isOnAction) << "the roll animation's end finished it";
}

TEST_F(qvLandingRollTest, ASlowDescentNeverRolls) {
    MakeRollHero(Vector3(0.0f, 1.2f, 0.0f));
    RunFor(1.5);
    EXPECT_EQ(starts_, 0);
}

TEST_F(qvLandingRollTest, ASecondStartDuringARollChangesNothing) {
    qvLandingRoll& roll = MakeRollHero(Vector3::zero);
    // With recovery off, stamina can't creep up between the two starts, which allows the exact
    // comparison below.
    controller->staminaRecovery = 0.0f;
    roll.StartAction();
    float stamina = controller->currentStamina;
    roll.StartAction();
    EXPECT_EQ(controller->currentStamina, stamina);
    EXPECT_EQ(starts_, 1);
    roll.FinishAction();
    EXPECT_FALSE(roll.isOnAction);
}

}  // namespace
