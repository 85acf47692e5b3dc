/*
 * Walks an AI capsule over flat ground to check how its motor picks a speed, when it moves the
 * body, and which listeners it calls. MakeMotor builds and activates the character, SetMove gives
 * it a direction and a strength, and a Tick turns that into velocity on the rigidbody, which
 * FlatSpeed reads. The last test puts the derived qvControlAI on the same body to check its
 * detection settings and ragdoll query.
 */
#include "addon/core/qvAIMotor.h"
#include "addon/core/qvControlAI.h"
#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/Ragdoll.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// An AI body on flat ground whose velocity follows its speed at once.
class qvAIMotorTest : public testing_support::EngineFixture {
protected:
    // Made while the fixture is being constructed, after its base, so the ground is there before a
    // test places a body on it.
    GameObject& ground_ = testing_support::MakeGroundPlane();

    // T is the motor type to add, which lets a test use a derived controller on the same body.
    // Components and settings are in place before SetActive(true), and the frames after it let the
    // body start up and settle before the test takes over.
    template <typename T = qvAIMotor>
    T& MakeMotor() {
        GameObject& body = testing_support::MakeCapsuleCharacter("Walker", Vector3::zero);
        body.GetComponent<Rigidbody>()->SetFreezeRotation(true);
        body.AddComponent<Animator>().SetController(Assets::Find<AnimatorController>("AIMeleeCharacter"));
        T& motor = body.AddComponent<T>();
        // So high a rate brings the velocity to its target within one step, which is why tests can
        // compare speeds after a single Tick.
        motor.freeSpeed.movementSmooth = 1000.0f;
        motor.strafeSpeed.movementSmooth = 1000.0f;
        body.SetActive(true);
        RunFrames(3);
        return motor;
    }

    // Leaves out the vertical part, so falling or being pushed up by the ground does not count as
    // walking speed.
    static float FlatSpeed(const qvAIMotor& motor) {
        Vector3 velocity = motor._rigidbody->GetVelocity();
        velocity.y = 0.0f;
        return velocity.magnitude();
    }
};

struct BandCase {
    const char* Name;
    bool Strafing;
    bool Crouching;
    float Value;  // the strafe magnitude or the free speed value
    float ExpectedSpeed;
};

// Walk up to 0.5, run up to 1, sprint beyond, from the strafe set while strafing and the free set otherwise; the
// crouch speed while crouching.
TEST_F(qvAIMotorTest, MovesAtTheSpeedOfItsBand) {
    qvAIMotor& motor = MakeMotor();
    // All eight speeds differ, so a speed taken from the wrong set or band cannot pass by chance.
    motor.freeSpeed.walkSpeed = 1.5f;
    motor.freeSpeed.runningSpeed = 3.5f;
    motor.freeSpeed.sprintSpeed = 5.5f;
    motor.freeSpeed.crouchSpeed = 1.0f;
    motor.strafeSpeed.walkSpeed = 1.2f;
    motor.strafeSpeed.runningSpeed = 3.0f;
    motor.strafeSpeed.sprintSpeed = 4.5f;
    motor.strafeSpeed.crouchSpeed = 0.8f;
    // The band tops belong to the lower band: 0.5 still walks and 1.0 still runs. The crouch rows
    // use 1.0, which would otherwise run at 3.5 or 3, so they show that crouching overrides the
    // band.
    const BandCase cases[] = {
        {"free walk", false, false, 0.3f, 1.5f},   {"free walk at the band's top", false, false, 0.5f, 1.5f},
        {"free run", false, false, 0.8f, 3.5f},    {"free run at the band's top", false, false, 1.0f, 3.5f},
        {"free sprint", false, false, 1.3f, 5.5f}, {"strafe walk", true, false, 0.4f, 1.2f},
        {"strafe run", true, false, 0.9f, 3.0f},   {"strafe sprint", true, false, 1.5f, 4.5f},
        {"free crouch", false, true, 1.0f, 1.0f},  {"strafe crouch", true, true, 1.0f, 0.8f},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.Name);
        motor.isStrafing = c.Strafing;
        motor.isCrouching = c.Crouching;
        motor.SetMove(Vector3::forward, c.Value);
        EXPECT_FLOAT_EQ(motor.GetBandSpeed(), c.ExpectedSpeed);
        Tick();
        EXPECT_NEAR(FlatSpeed(motor), c.ExpectedSpeed, 0.01f);
        // Back to the start, so that the distance walked does not add up over the cases.
        motor.GetTransform().SetPosition(Vector3::zero);
    }
}

// In an action or with almost no input the body stands still and the move event stays quiet; locked movement
// keeps it where the animation puts it; free movement moves it and tells the listeners.
TEST_F(qvAIMotorTest, TheMoveStepStandsStillFollowsLockedPosesOrMovesAndTells) {
    qvAIMotor& motor = MakeMotor();
    int moves = 0;
    int updates = 0;
    int lateUpdates = 0;
    // The listeners are added after MakeMotor, so the frames it runs are not counted.
    const std::uint64_t moveId = motor.AddOnAnimatorMove([&moves] { ++moves; });
    motor.AddOnUpdate([&updates] { ++updates; });
    motor.AddOnLateUpdate([&lateUpdates] { ++lateUpdates; });

    motor.SetMove(Vector3::forward, 0.05f);
    Tick();
    EXPECT_EQ(moves, 0) << "input below 0.1";
    EXPECT_NEAR(FlatSpeed(motor), 0.0f, 1e-4f);

    // This input stays set for the ticks that follow; from here on only the flags decide whether
    // the body moves.
    motor.SetMove(Vector3::forward, 1.0f);
    motor.customAction = true;
    Tick();
    EXPECT_EQ(moves, 0) << "in a custom action";
    EXPECT_NEAR(FlatSpeed(motor), 0.0f, 1e-4f);

    motor.customAction = false;
    motor.lockMovement = true;
    Tick();
    EXPECT_EQ(moves, 0) << "movement locked";

    motor.lockMovement = false;
    Tick();
    EXPECT_EQ(moves, 1);
    EXPECT_GT(FlatSpeed(motor), 3.0f);
    // One call for each of the four ticks so far, including the three in which the move event
    // stayed quiet.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(lateUpdates, 4);

    // The id returned on adding is what removes the listener; the body can still move, but the
    // count stays at 1.
    motor.RemoveOnAnimatorMove(moveId);
    Tick();
    EXPECT_EQ(moves, 1);
}

TEST_F(qvAIMotorTest, TheAddOnControllerLayerAnswersForItsSensesAndRagdoll) {
    qvControlAI& ai = MakeMotor<qvControlAI>();
    // The masks hold one bit per layer, so 1 << 9 selects layer 9 alone.
    ai.detectionLayer = LayerMask{1 << 9};
    ai.obstacleLayer = LayerMask{1 << 3};
    ai.detectionTags = TagMask{{"Player", "Ally"}};
    EXPECT_EQ(ai.GetDetectionLayerMask().value, 1 << 9);
    EXPECT_EQ(ai.GetObstacleLayerMask().value, 1 << 3);
    EXPECT_TRUE(ai.GetDetectionTags().Contains("Ally"));
    ai.SetUseNavMeshAgent(true);
    EXPECT_TRUE(ai.useNavMeshAgent);
    EXPECT_FALSE(ai.IsRagdolled()) << "no ragdoll";
}

}  // namespace
