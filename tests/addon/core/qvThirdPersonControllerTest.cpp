/*
 * Checks how the addon controller's ignore-falling switch and gravity lock reach the animator and
 * the fall height. MakeHero builds a character with an animator and takes the start step, after
 * which the tests flip the switches and read the results.
 */
#include "addon/core/qvThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class qvThirdPersonControllerTest : public testing_support::EngineFixture {
protected:
    qvThirdPersonController& MakeHero() {
        GameObject& hero = GameObject::Create("Hero");
        animator_ = &hero.AddComponent<Animator>();
        animator_->SetController(testing_support::MakeThirdPersonAnimatorController());
        qvThirdPersonController& controller = hero.AddComponent<qvThirdPersonController>();
        Tick();
        return controller;
    }

    Animator* animator_ = nullptr;
};

TEST_F(qvThirdPersonControllerTest, IgnoreFallingIsMirroredIntoTheAnimator) {
    qvThirdPersonController& controller = MakeHero();

    controller.SetIgnoreFalling(true);
    EXPECT_TRUE(controller.GetIgnoreFalling());
    // Read without a step in between, so the setter itself has to write the animator parameter.
    EXPECT_TRUE(animator_->GetBool("IgnoreFalling"));

    controller.SetIgnoreFalling(false);
    EXPECT_FALSE(animator_->GetBool("IgnoreFalling"));
}

TEST_F(qvThirdPersonControllerTest, IgnoredFallingLeavesNoHeightToFallFrom) {
    qvThirdPersonController& controller = MakeHero();
    controller.SetIgnoreFalling(true);
    // Tracking a highest point only matters in the air, so the ground flag is cleared by hand.
    controller.isGrounded = false;
    controller.GetTransform().SetPosition(Vector3(0.0f, 30.0f, 0.0f));
    Tick();
    controller.GetTransform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    Tick();

    // Moved from 30 m to 2 m while ignored, the recorded height is 2 and the remaining fall is 0.
    EXPECT_NEAR(controller.heightReached, 2.0f, 0.001f) << "the highest point follows the body while ignored";

    controller.SetIgnoreFalling(false);
    controller.GetTransform().SetPosition(Vector3(0.0f, 12.0f, 0.0f));
    Tick();
    controller.GetTransform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    Tick();
    // With the switch off again, going from 12 m to 3 m keeps 12, which leaves a fall of 9 m.
    EXPECT_NEAR(controller.heightReached, 12.0f, 0.001f) << "a real fall keeps its highest point";
}

TEST_F(qvThirdPersonControllerTest, TheGravityLockAlsoIgnoresFalling) {
    qvThirdPersonController& controller = MakeHero();

    // One call sets the lock, the ignore-falling switch and the animator parameter; EnableGravity
    // must take back all three.
    controller.DisableGravity();
    EXPECT_TRUE(controller.GetLockGravity());
    EXPECT_TRUE(controller.GetIgnoreFalling());
    EXPECT_TRUE(animator_->GetBool("IgnoreFalling"));

    controller.EnableGravity();
    EXPECT_FALSE(controller.GetLockGravity());
    EXPECT_FALSE(controller.GetIgnoreFalling());
    EXPECT_FALSE(animator_->GetBool("IgnoreFalling"));
}

}  // namespace
