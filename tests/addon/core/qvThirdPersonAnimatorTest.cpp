/*
 * Puts an animation layer on a character with the shared third-person controller and checks what
 * its calls leave in the animator's parameters and current state. MakeCharacter builds the
 * character and takes the first step; the tests then call the layer directly and read the animator
 * either at once or after some simulated time. One test builds the package's layer next to the
 * addon's to show where the two differ.
 */
#include "addon/core/qvThirdPersonAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "packages/thirdperson/vGenericAnimation.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class qvThirdPersonAnimatorTest : public testing_support::EngineFixture {
protected:
    // The layer type is a parameter so that the package's class and the addon's class can be tried
    // on the same rig.
    template <typename Layer>
    Layer& MakeCharacter() {
        GameObject& hero = GameObject::Create("Hero");
        // Holds the animator of the latest character; after two MakeCharacter calls it no longer
        // refers to the first one.
        animator_ = &hero.AddComponent<Animator>();
        animator_->SetController(testing_support::MakeThirdPersonAnimatorController());
        Layer& layer = hero.AddComponent<Layer>();
        Tick();
        return layer;
    }

    Animator* animator_ = nullptr;
};

TEST_F(qvThirdPersonAnimatorTest, ResetInputAnimatorParametersPutsLocomotionBackToStanding) {
    qvThirdPersonAnimator& layer = MakeCharacter<qvThirdPersonAnimator>();
    // Each parameter is moved away from its resting value first. For IsGrounded that means false,
    // since standing is the one state here that resets to true.
    animator_->SetBool("IsSprinting", true);
    animator_->SetBool("IsSliding", true);
    animator_->SetBool("IsCrouching", true);
    animator_->SetBool("IsGrounded", false);
    animator_->SetFloat("GroundDistance", 3.0f);
    animator_->SetFloat("InputHorizontal", 0.5f);
    animator_->SetFloat("InputVertical", 1.0f);
    animator_->SetFloat("InputMagnitude", 1.5f);

    layer.ResetInputAnimatorParameters();

    EXPECT_FALSE(animator_->GetBool("IsSprinting"));
    EXPECT_FALSE(animator_->GetBool("IsSliding"));
    EXPECT_FALSE(animator_->GetBool("IsCrouching"));
    EXPECT_TRUE(animator_->GetBool("IsGrounded"));
    EXPECT_FLOAT_EQ(animator_->GetFloat("GroundDistance"), 0.0f);
    EXPECT_FLOAT_EQ(animator_->GetFloat("InputHorizontal"), 0.0f);
    EXPECT_FLOAT_EQ(animator_->GetFloat("InputVertical"), 0.0f);
    EXPECT_FLOAT_EQ(animator_->GetFloat("InputMagnitude"), 0.0f);
}

TEST_F(qvThirdPersonAnimatorTest, ReEnablingListensToStatesAgainWhereThePackageAloneDoesNot) {
    vThirdPersonAnimator& package = MakeCharacter<vThirdPersonAnimator>();
    qvThirdPersonAnimator& addon = MakeCharacter<qvThirdPersonAnimator>();
    // Both listen after the start step, so the difference at the end comes from switching the
    // component off and on.
    ASSERT_TRUE(package.animatorStateInfos.IsListening());
    ASSERT_TRUE(addon.animatorStateInfos.IsListening());

    package.SetEnabled(false);
    package.SetEnabled(true);
    addon.SetEnabled(false);
    addon.SetEnabled(true);

    EXPECT_FALSE(package.animatorStateInfos.IsListening());
    EXPECT_TRUE(addon.animatorStateInfos.IsListening());
}

TEST_F(qvThirdPersonAnimatorTest, DeathAnimationOnlyForTheDead) {
    qvThirdPersonAnimator& layer = MakeCharacter<qvThirdPersonAnimator>();

    // On a living character the call must change nothing: after half a second the flag is still
    // off and Idle still plays.
    layer.DeadAnimation();
    RunFor(0.5);
    EXPECT_FALSE(animator_->GetBool("IsDead"));
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // 500 is far more than the character's health of 100, so this one hit kills.
    layer.TakeDamage(DamageRecord(500));
    RunFor(0.5);
    EXPECT_TRUE(layer.IsDead());
    EXPECT_TRUE(animator_->GetBool("IsDead"));
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    EXPECT_TRUE(layer.lockMovement);
}

TEST_F(qvThirdPersonAnimatorTest, AHitWithReactionTriggersItAndAFallDoesNot) {
    qvThirdPersonAnimator& layer = MakeCharacter<qvThirdPersonAnimator>();

    DamageRecord fall(5);
    fall.ignoreReaction = true;
    layer.TakeDamage(fall);
    // Read straight after the hit, with no step in between in which the animator could use up the
    // trigger.
    EXPECT_FALSE(animator_->GetBool("TriggerReaction"));

    layer.TakeDamage(DamageRecord(5));
    EXPECT_TRUE(animator_->GetBool("TriggerReaction"));
    // Both hits cost health, with or without a reaction: 100 - 5 - 5 = 90.
    EXPECT_FLOAT_EQ(layer.currentHealth, 90.0f);
}

TEST_F(qvThirdPersonAnimatorTest, GenericAnimationPlaysAClipAndReportsItsEndOnce) {
    MakeCharacter<qvThirdPersonAnimator>();
    vGenericAnimation& player = animator_->GetGameObject().AddComponent<vGenericAnimation>();
    Tick();
    int ends = 0;
    player.onEndAnimation.Subscribe([&] { ++ends; });

    player.animationClip = "Clap";
    player.PlayAnimation();
    RunFor(0.5);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Clap"));
    // The clip is still running at 0.5 s and over by 1.5 s; the counter shows that its end was
    // reported once and not on each later frame.
    RunFor(1.0);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(ends, 1);

    // An unknown clip gives a warning with its name, and the player does not count as playing.
    player.PlayAnimationByName("NoSuchClip");
    ExpectWarning("NoSuchClip");
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
