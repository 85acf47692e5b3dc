/*
 * Walks a hero onto, up, down and off a ladder using virtual buttons and the Vertical axis, then
 * checks ladder state, feet position and grounding after set amounts of simulated time. The
 * constructor builds the scene and lets it run for half a second, so a test begins with the hero
 * already standing in the ladder's trigger. Input is set through static calls and stays as set
 * until changed, so a direction given once keeps acting through the RunFor calls that follow.
 */
#include "addon/core/qvThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/ItemList.h"
#include "packages/thirdperson/vLadderAction.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "packages/thirdperson/vTriggerLadderAction.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShooterRig.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

// A platform 3 m high whose near face is the plane z = 1, a ladder against it and a hero at its foot.
class vLadderActionTest : public EngineFixture {
protected:
    vLadderActionTest() : list_(MakeItemList(MakeGunTemplate(MakeBulletTemplate(), 300.0f, 12).GetGameObject())) {
        MakeGroundPlane();
        GameObject& platform = GameObject::Create("Platform");
        platform.GetTransform().SetPosition(Vector3(0.0f, 1.5f, 3.0f));
        platform.AddComponent<BoxCollider>().SetSize(Vector3(4.0f, 3.0f, 4.0f));

        GameObject& ladder = GameObject::Create("Ladder");
        ladder.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.3f));
        BoxCollider& reach = ladder.AddComponent<BoxCollider>();
        // Centred at z = 0.3, the box covers z from -0.3 to 0.9, so a hero at z = 0.1 stands
        // inside it and one at z = -3 is well outside.
        reach.SetSize(Vector3(1.0f, 2.0f, 1.2f));
        reach.SetIsTrigger(true);
        ladder_ = &ladder.AddComponent<vTriggerLadderAction>();
        // The hold point lies half a metre in front of the hero's starting spot, so the later
        // check for z = 0.6 cannot pass unless the hero was really moved to it.
        ladder_->matchTarget = MakePoint("Hold", Vector3(0.0f, 0.0f, 0.6f));
        // At the height of the platform's top and 0.8 m in from its near face, so the climber is
        // put down on solid floor.
        ladder_->topExitPoint = MakePoint("TopExit", Vector3(0.0f, 3.0f, 1.8f));

        hero_ = &MakeArmedHero(Vector3(0.0f, 0.0f, 0.1f), list_);
        climber_ = hero_->GetComponent<vLadderAction>();
        controller_ = hero_->GetComponent<qvThirdPersonController>();
        // The trigger contact has to be noticed before a test body runs; the first test asserts
        // the target ladder straight away.
        RunFor(0.5);
    }

    // Releases what the tests may have left held, also when an ASSERT ends a test early.
    ~vLadderActionTest() override {
        CrossPlatformInputManager::SetAxisZero("Vertical");
        CrossPlatformInputManager::SetButtonUp("A");
        CrossPlatformInputManager::SetButtonUp("X");
    }

    static Ref<Transform> MakePoint(const char* name, Vector3 position) {
        GameObject& point = GameObject::Create(name);
        point.GetTransform().SetPosition(position);
        return Ref<Transform>(&point.GetTransform());
    }

    [[nodiscard]] Vector3 Feet() const { return hero_->GetTransform().GetPosition(); }

    // Bound in the initialiser list because it is a reference and the constructor body needs it to
    // arm the hero. The pointers below refer to scene objects and do not own them.
    ItemList& list_;
    vTriggerLadderAction* ladder_ = nullptr;
    GameObject* hero_ = nullptr;
    vLadderAction* climber_ = nullptr;
    qvThirdPersonController* controller_ = nullptr;
};

TEST_F(vLadderActionTest, ALadderIsClimbedFromItsTriggerAndLeftAtTheTop) {
    ASSERT_EQ(climber_->targetLadderAction.Resolve(), ladder_) << "standing in the ladder's trigger";
    EXPECT_FALSE(climber_->IsUsingLadder()) << "nothing without the button";

    PressVirtualButton(GetEngine(), "A");
    ASSERT_TRUE(climber_->IsUsingLadder());
    EXPECT_TRUE(controller_->customAction);
    EXPECT_NEAR(Feet().z, 0.6f, 1e-3f) << "the feet took hold at the match target";

    // Up at 1.5 m/s: the feet reach 2.6 m, the top's climbing-out height, after about 1.7 s.
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    RunFor(1.0);
    EXPECT_TRUE(climber_->IsUsingLadder());
    EXPECT_NEAR(Feet().y, 1.5f, 0.1f);
    EXPECT_NEAR(Feet().z, 0.6f, 1e-3f) << "along the ladder's line";
    // About 1.1 m remains, some 0.75 s of climbing; the limit of 120 frames makes a hero who never
    // gets off fail the test instead of hanging it.
    for (int frame = 0; frame < 120 && climber_->IsUsingLadder(); ++frame) {
        Tick();
    }
    CrossPlatformInputManager::SetAxisZero("Vertical");

    EXPECT_FALSE(climber_->IsUsingLadder()) << "climbed out at the top";
    EXPECT_FALSE(controller_->customAction);
    EXPECT_TRUE(hero_->GetComponent<Rigidbody>()->GetUseGravity());
    RunFor(1.0);
    EXPECT_TRUE(controller_->isGrounded);
    EXPECT_NEAR(Feet().y, 3.0f, 0.05f) << "standing on the platform";
    EXPECT_NEAR(Feet().z, 1.8f, 0.1f);
    EXPECT_FLOAT_EQ(controller_->currentHealth, 100.0f) << "no fall on the way out";
}

TEST_F(vLadderActionTest, ClimbingDownStepsOffAtTheBottomAndTheExitButtonLetsGo) {
    PressVirtualButton(GetEngine(), "A");
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    // At 1.5 m/s this lifts the feet about 0.9 m, and the following second of downward stick must
    // be enough to reach the ground again.
    RunFor(0.6);
    CrossPlatformInputManager::SetAxis("Vertical", -1.0f);
    RunFor(1.0);
    EXPECT_FALSE(climber_->IsUsingLadder()) << "stepped off at the foot";
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    CrossPlatformInputManager::SetAxisZero("Vertical");

    // The hero still stands in the trigger after stepping off, so the same ladder can be taken
    // again without walking back to it.
    PressVirtualButton(GetEngine(), "A");
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    RunFor(0.8);
    CrossPlatformInputManager::SetAxisZero("Vertical");
    float held = Feet().y;
    // Stops the test if the hero is not clearly off the ground, since the fall checked at the end
    // would otherwise prove nothing.
    ASSERT_GT(held, 0.8f);
    RunFor(0.5);
    EXPECT_NEAR(Feet().y, held, 1e-3f) << "holding on without the stick";
    PressVirtualButton(GetEngine(), "X");
    EXPECT_FALSE(climber_->IsUsingLadder());
    RunFor(1.5);
    EXPECT_TRUE(controller_->isGrounded) << "let go and fell back to the ground";
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
}

TEST_F(vLadderActionTest, AnAutomaticLadderIsTakenOnTouchAndTheButtonIsNotNeeded) {
    // The hero starts inside the trigger, so it must leave before autoAction is switched on, or
    // the ladder could be taken before the out-of-reach check.
    hero_->GetTransform().SetPosition(Vector3(0.0f, 0.0f, -3.0f));
    RunFor(0.3);
    ladder_->autoAction = true;
    RunFor(0.3);
    ASSERT_FALSE(climber_->IsUsingLadder()) << "out of its reach";

    hero_->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.1f));
    RunFor(0.3);

    EXPECT_TRUE(climber_->IsUsingLadder());
}

}  // namespace
