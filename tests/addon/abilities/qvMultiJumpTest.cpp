/*
 * Plays key presses to a hero on the ground and checks how many jumps follow, how soon they may
 * follow each other and how swimming limits them. A listener collects the number sent with each
 * jump event, to be compared with the component's own counter. A separate test runs the wing
 * animator through its flap states.
 */
#include "addon/abilities/qvAngelWing.h"
#include "addon/abilities/qvMultiJump.h"
#include "addon/abilities/qvSwimming.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "tests/addon/abilities/AbilityHeroRig.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class qvMultiJumpTest : public AbilityHeroRig {
protected:
    // The optional callback adds more components while the hero is being built, so they are there
    // before the settling time; an empty one is skipped.
    qvMultiJump& MakeJumper(const std::function<void(GameObject&)>& more = {}) {
        MakeHero(Vector3::zero, [&](GameObject& made) {
            jump_ = &made.AddComponent<qvMultiJump>();
            jump_->OnMultiJump.AddListener([this](int made) { counts_.push_back(made); });
            if (more) {
                more(made);
            }
        });
        RunFor(0.3);  // settled on the ground
        return *jump_;
    }

    // A press of the jump key held for one frame, then `after` seconds of play.
    void Jump(double after) {
        InputDriver::PressKey(KeyCode::Space);
        Tick();
        InputDriver::ReleaseKey(KeyCode::Space);
        RunFor(after);
    }

    qvMultiJump* jump_ = nullptr;
    std::vector<int> counts_;
};

TEST_F(qvMultiJumpTest, TheFourthPressInTheAirDoesNothingUntilTheHeroIsBackOnTheGround) {
    qvMultiJump& jump = MakeJumper();
    ASSERT_TRUE(jump.IsAvailable());
    for (int i = 0; i < 4; ++i) {
        Jump(0.15);
    }
    // The event carries the number of jumps made before it, so three jumps send 0, 1 and 2 while
    // the counter ends at 3.
    EXPECT_EQ(counts_, (std::vector<int>{0, 1, 2})) << "three jumps, the fourth refused";
    EXPECT_EQ(jump.maxJumpCount.current, 3);

    RunFor(3.0);
    ASSERT_TRUE(controller->isGrounded);
    EXPECT_EQ(jump.maxJumpCount.current, 0) << "landing resets the count";
    Jump(0.1);
    EXPECT_EQ(counts_.size(), 4u);
}

TEST_F(qvMultiJumpTest, APressInsideTheDelayAfterTheFirstJumpIsIgnored) {
    qvMultiJump& jump = MakeJumper();
    // One frame of 0.02 s with the key down plus 0.04 s of play puts the next press 0.06 s after
    // this one, inside the delay. The third press comes more than 0.2 s later and is accepted.
    Jump(0.04);
    Jump(0.2);
    EXPECT_EQ(jump.maxJumpCount.current, 1) << "the press 0.06 s after the first jump did nothing";
    Jump(0.1);
    EXPECT_EQ(jump.maxJumpCount.current, 2);
}

TEST_F(qvMultiJumpTest, AJumpAtTheSurfaceLeavesTheWaterWithTheShortJumpTimer) {
    qvSwimming* swimming = nullptr;
    MakeJumper([&](GameObject& made) {
        // Only its flags count here: switched off, it keeps the swim state the test gives it.
        swimming = &made.AddComponent<qvSwimming>();
        swimming->SetEnabled(false);
        swimming->isAvailable = true;
    });
    // The swim state is written by hand: in water, at the surface and with the action running,
    // from which a jump has to leave the swim mode.
    swimming->inWater = true;
    swimming->SetSwimMode(qvSwimming::SwimModeAnimatorState::AboveWater);
    swimming->isOnAction = true;
    Jump(0.2);
    EXPECT_EQ(swimming->GetSwimMode(), qvSwimming::SwimModeAnimatorState::None);
    EXPECT_FLOAT_EQ(controller->jumpTimer, 0.5f);
    EXPECT_EQ(counts_.size(), 1u);

    swimming->SetSwimMode(qvSwimming::SwimModeAnimatorState::UnderWater);
    // Debug mode is turned on so that the refusal is reported as the warning expected below.
    jump_->debugMode = true;
    Jump(0.5);
    ExpectWarning("[QIX-Swimming] Not allowed during QIX-Swimming");
    EXPECT_EQ(counts_.size(), 1u) << "no jumping below the surface";
}

TEST_F(qvMultiJumpTest, TheWingFlapsCrossFadeItsStates) {
    GameObject& wing = GameObject::Create("Wing");
    Animator& animator = wing.AddComponent<Animator>();
    animator.SetController(Assets::Find<AnimatorController>("AngelWing"));
    qvAngelWing& wings = wing.AddComponent<qvAngelWing>();
    RunFrames(2);
    wings.FastFlap();
    // Half a second lets the cross-fade finish; until then the current state is still the old one.
    RunFor(0.5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("FastFlap"));
    wings.SlowFlap();
    RunFor(0.5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("SlowFlap"));
    wings.StopFlap();
    RunFor(0.5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Null"));
}

}  // namespace
