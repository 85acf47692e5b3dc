#include "addon/abilities/qvWallRun.h"
#include "addon/core/ChainedAction.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/addon/abilities/AbilityHeroRig.h"

#include <gtest/gtest.h>

using namespace engine;
using RunState = qvWallRun::WallRunStateType;

namespace {

class qvWallRunTest : public AbilityHeroRig {
protected:
    // A tagged wall along the z axis at x = `x` (its face towards the hero), 40 m long and 6 m high.
    GameObject& MakeWall(float x, const char* tag = "WallRun") {
        GameObject& wall = GameObject::Create("Wall");
        wall.SetTag(tag);
        wall.AddComponent<BoxCollider>().SetSize(Vector3(0.5f, 6.0f, 40.0f));
        wall.GetTransform().SetPosition(Vector3(x, 3.0f, 0.0f));
        return wall;
    }

    // The hero facing +z between the walls, with the wall run.
    qvWallRun& MakeRunner() {
        MakeHero(Vector3(0.0f, 0.0f, -10.0f), [this](GameObject& made) { run_ = &made.AddComponent<qvWallRun>(); });
        RunFor(0.2);
        return *run_;
    }

    void HoldForward(double seconds) {
        InputDriver::SetAxis("Vertical", 1.0f);
        RunFor(seconds);
        InputDriver::ClearAxis("Vertical");
    }

    qvWallRun* run_ = nullptr;
};

TEST_F(qvWallRunTest, AWallAtOneSideStartsARunThatCarriesTheHeroAlongIt) {
    MakeWall(-0.85f);  // on the left, its face 0.6 m away
    qvWallRun& run = MakeRunner();
    ASSERT_TRUE(run.IsAvailable());
    float startZ = hero->GetTransform().GetPosition().z;
    HoldForward(0.1);
    ASSERT_TRUE(run.isOnAction);
    EXPECT_EQ(run.GetWallRunState(), RunState::RunL);
    EXPECT_FALSE(body->GetUseGravity());

    InputDriver::SetAxis("Vertical", 1.0f);
    RunFor(1.0);
    EXPECT_TRUE(run.isOnAction);
    EXPECT_GT(hero->GetTransform().GetPosition().z, startZ + 3.0f) << "along the wall";
    EXPECT_GT(hero->GetTransform().GetPosition().y, 1.0f) << "up towards the run's height";
    InputDriver::ClearAxis("Vertical");
    RunFor(0.1);
    EXPECT_FALSE(run.isOnAction) << "letting go of the stick ends the run";
    EXPECT_TRUE(body->GetUseGravity());
}

// On the run, a wall that no longer counts (a building in the way, the end of the wall) ends the run rather than
// holding the hero locked where he is. The ended run forgets its wall: stepped out of the side rays' reach, with
// the wall counting again and in sight, pushing on starts no run along the old one.
TEST_F(qvWallRunTest, ARunWhoseWallStopsCountingEndsAndIsNotTakenUpAgainFromAfar) {
    GameObject& wall = MakeWall(-0.85f);
    qvWallRun& run = MakeRunner();
    InputDriver::SetAxis("Vertical", 1.0f);
    RunFor(0.3);
    ASSERT_TRUE(run.isOnAction);

    wall.SetTag("Untagged");
    RunFor(0.1);
    EXPECT_FALSE(run.isOnAction);
    EXPECT_FALSE(controller->lockMovement);
    EXPECT_TRUE(body->GetUseGravity());

    int starts = 0;
    run.OnStartAction.AddListener([&] { ++starts; });
    body->SetPosition(Vector3(4.0f, 0.0f, hero->GetTransform().GetPosition().z));
    wall.SetTag("WallRun");
    RunFor(0.5);
    InputDriver::ClearAxis("Vertical");
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(run.isOnAction);
}

TEST_F(qvWallRunTest, WallsOnBothSidesNeverStartARun) {
    MakeWall(-0.85f);
    MakeWall(0.85f);
    qvWallRun& run = MakeRunner();
    HoldForward(0.5);
    EXPECT_FALSE(run.isOnAction);
    EXPECT_FALSE(run.hasLeftWall);
    EXPECT_FALSE(run.hasRightWall);
}

TEST_F(qvWallRunTest, ARunTakesItsStaminaEachStepAndEndsWhenItRunsOut) {
    MakeWall(-0.85f);
    qvWallRun& run = MakeRunner();
    HoldForward(0.1);
    ASSERT_TRUE(run.isOnAction);
    controller->currentStamina = 1.0f;
    float before = controller->currentStamina;
    InputDriver::SetAxis("Vertical", 1.0f);
    while (controller->currentStamina == before) {
        Tick();
    }
    EXPECT_NEAR(before - controller->currentStamina, run.wallRunStamina * Time::fixedDeltaTime(), 0.0001f);
    RunFor(0.5);
    InputDriver::ClearAxis("Vertical");
    EXPECT_FALSE(run.isOnAction) << "at stamina 0 the run ends";
}

TEST_F(qvWallRunTest, AWallJumpGoesToTheWallAcrossWhenTheStaminaAllows) {
    MakeWall(-0.85f);
    MakeWall(6.0f);  // across, out of reach of the side rays
    qvWallRun& run = MakeRunner();
    HoldForward(0.1);
    ASSERT_EQ(run.GetWallRunState(), RunState::RunL);

    InputDriver::SetAxis("Vertical", 1.0f);
    controller->currentStamina = 5.0f;
    run.debugMode = true;
    PressKey(KeyCode::Space);
    ExpectWarning("[QIX-WallRun] Lack of WallJump stamina");
    EXPECT_EQ(run.GetWallRunState(), RunState::RunL) << "too little stamina does nothing";

    controller->currentStamina = 100.0f;
    PressKey(KeyCode::Space);
    EXPECT_EQ(run.GetWallRunState(), RunState::Jump);
    EXPECT_GT(run.GetAnimationSpeed(), 1.0f) << "the jump's animation is timed by its distance";
    RunFor(1.0);
    InputDriver::ClearAxis("Vertical");
    EXPECT_GT(hero->GetTransform().GetPosition().x, 3.0f) << "carried across";
}

TEST_F(qvWallRunTest, ATakeOverEndsTheRunThatItsOwnExitWouldKeep) {
    MakeWall(-0.85f);
    qvWallRun& run = MakeRunner();
    HoldForward(0.1);
    ASSERT_TRUE(run.isOnAction);

    run.ExitActionState(false);
    EXPECT_TRUE(run.isOnAction) << "a wall, no time limit and stamina: its own exit keeps running";

    ChainedAction::EndWallRun(*controller);
    EXPECT_FALSE(run.isOnAction);
    EXPECT_FALSE(controller->lockMovement);
}

}  // namespace
