/*
 * Checks a pad that pushes nearby rigidbodies, either once or at intervals. The helpers build a
 * pad with a 3 m force radius and gravity-free boxes around it, which take part once they carry
 * the target component. The tests start a push, step the physics and read the boxes' velocities,
 * or look directly at the pad's target list and limits.
 */
#include "addon/abilities/qvJumpForce.h"
#include "addon/abilities/qvJumpForceTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::BodyKind;

namespace {

class qvJumpForceTest : public testing_support::PhysicsFixture {
protected:
    qvJumpForce& MakePad(bool usePhysicalForce = true) {
        GameObject& object = GameObject::Create("Pad");
        qvJumpForce& made = object.AddComponent<qvJumpForce>();
        // Set before the first frame runs, so the pad already has these values when it starts.
        made.usePhysicalForce = usePhysicalForce;
        made.forceRadius = 3.0f;
        Tick();
        return made;
    }

    Rigidbody& MakeTarget(const std::string& name, Vector3 at, bool marked = true) {
        GameObject& box = MakeBox(name, at, Vector3(0.5f, 0.5f, 0.5f), BodyKind::Dynamic);
        // Without gravity a box left alone stays at rest, so the velocity a test reads comes from
        // the push.
        BodyOf(box).SetUseGravity(false);
        if (marked) {
            box.AddComponent<qvJumpForceTarget>();
        }
        Tick();
        return BodyOf(box);
    }
};

TEST_F(qvJumpForceTest, AOneTimePushSendsMarkedBodiesAwayFlatAndLeavesOthers) {
    qvJumpForce& pad = MakePad();
    // All three boxes lie within the 3 m radius. The one above has no horizontal offset, and the
    // unmarked one mirrors this one at x = -2, so distance can't explain why those two stay still.
    Rigidbody& beside = MakeTarget("Beside", Vector3(2.0f, 0.5f, 0.0f));
    Rigidbody& above = MakeTarget("Above", Vector3(0.0f, 2.0f, 0.0f));
    Rigidbody& unmarked = MakeTarget("Unmarked", Vector3(-2.0f, 0.5f, 0.0f), false);

    pad.StartOneTimeForce(true);
    Step(5);

    EXPECT_GT(beside.GetVelocity().x, 0.1f) << "pushed away from the pad";
    EXPECT_NEAR(beside.GetVelocity().y, 0.0f, 0.05f) << "the push is horizontal";
    EXPECT_LT(above.GetVelocity().magnitude(), 0.01f) << "straight above: no horizontal direction";
    EXPECT_LT(unmarked.GetVelocity().magnitude(), 0.01f);
}

TEST_F(qvJumpForceTest, WithoutPhysicalForceNothingStarts) {
    qvJumpForce& pad = MakePad(false);
    Rigidbody& beside = MakeTarget("Beside", Vector3(2.0f, 0.5f, 0.0f));
    pad.StartOneTimeForce(true);
    pad.StartContinuousForce(true);
    Step(60);
    EXPECT_LT(beside.GetVelocity().magnitude(), 0.01f);
    EXPECT_TRUE(pad.forceTargetList.empty());
}

TEST_F(qvJumpForceTest, AContinuousPushRepeatsUntilStopped) {
    qvJumpForce& pad = MakePad();
    Rigidbody& beside = MakeTarget("Beside", Vector3(1.0f, 0.5f, 0.0f));
    beside.SetDrag(100.0f);  // each push dies out before the next
    // The 100 steps below cover two seconds, so one push per 0.5 s makes about four; accepting 3
    // to 5 allows for one more or less at the ends.
    pad.continuousForceDelay = 0.5f;

    int pushes = 0;
    pad.StartContinuousForce(false);
    for (int i = 0; i < 100; ++i) {  // two seconds
        float before = beside.GetVelocity().x;
        Step();
        if (beside.GetVelocity().x > before + 0.05f) {
            ++pushes;
        }
        // Put back after each step, so that the pushes can't carry the box out of the radius and
        // end the count early.
        beside.GetGameObject().GetTransform().SetPosition(Vector3(1.0f, 0.5f, 0.0f));
    }
    EXPECT_GE(pushes, 3);
    EXPECT_LE(pushes, 5);

    pad.StopWindForce();
    int after = 0;
    for (int i = 0; i < 100; ++i) {
        float before = beside.GetVelocity().x;
        Step();
        if (beside.GetVelocity().x > before + 0.05f) {
            ++after;
        }
    }
    EXPECT_EQ(after, 0);
}

TEST_F(qvJumpForceTest, OnlyTheFirstTargetsUpToTheMaximumArePushed) {
    qvJumpForce& pad = MakePad();
    pad.maxForceTargets = 2;
    pad.originalMaxForceTargets = 2;
    MakeTarget("A", Vector3(1.5f, 0.5f, 0.0f));
    MakeTarget("B", Vector3(-1.5f, 0.5f, 0.0f));
    MakeTarget("C", Vector3(0.0f, 0.5f, 1.5f));
    pad.StartOneTimeForce(true);
    // No step has run since the start, so the list must be filled within the call itself.
    EXPECT_EQ(pad.forceTargetList.size(), 2u);
}

TEST_F(qvJumpForceTest, MultipliersScaleAndResetsRestore) {
    qvJumpForce& pad = MakePad();
    pad.SetForceMultiplier(2.0f);
    pad.SetMaxForceTargetsMultiplier(0.55f);
    // 300 * 2 = 600, while 10 * 0.55 = 5.5 becomes 5: the fraction is dropped, not rounded up.
    EXPECT_FLOAT_EQ(pad.force, 600.0f);
    EXPECT_EQ(pad.maxForceTargets, 5);
    pad.ResetForce();
    pad.ResetMaxForceTargets();
    EXPECT_FLOAT_EQ(pad.force, 300.0f);
    EXPECT_EQ(pad.maxForceTargets, 10);
}

}  // namespace
