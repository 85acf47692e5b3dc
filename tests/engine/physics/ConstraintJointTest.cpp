#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using testing_support::BodyKind;

namespace {

constexpr Vector3 kPivot{0.0f, 10.0f, 0.0f};

class ConstraintJointTest : public testing_support::PhysicsFixture {
protected:
    // A 1 kg ball 1 m to the right of the world point kPivot, hinged there about the forward axis.
    HingeJoint& MakePendulum(bool useLimits) {
        GameObject& ball = MakeSphere("Ball", kPivot + Vector3::right, 0.2f, BodyKind::Dynamic);
        HingeJoint& hinge = ball.AddComponent<HingeJoint>();
        hinge.anchor = Vector3(-1.0f, 0.0f, 0.0f);
        hinge.axis = Vector3::forward;
        hinge.useLimits = useLimits;
        hinge.minAngle = -30.0f;
        hinge.maxAngle = 30.0f;
        return hinge;
    }

    // Degrees the ball has swung below the pivot's horizontal.
    [[nodiscard]] static float DropAngle(const GameObject& ball) {
        Vector3 arm = ball.GetTransform().GetPosition() - kPivot;
        return Mathf::Atan2(-arm.y, arm.x) * Mathf::Rad2Deg;
    }
};

TEST_F(ConstraintJointTest, AHingeKeepsItsBodyOnTheArmAndInThePlaneOfTheSwing) {
    HingeJoint& hinge = MakePendulum(false);
    GameObject& ball = hinge.GetGameObject();
    float deepest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Step();
        Vector3 arm = ball.GetTransform().GetPosition() - kPivot;
        ASSERT_NEAR(arm.magnitude(), 1.0f, 0.02f) << "step " << i;
        ASSERT_NEAR(arm.z, 0.0f, 0.01f) << "step " << i;
        deepest = std::max(deepest, DropAngle(ball));
    }
    EXPECT_GT(deepest, 85.0f) << "free, it swings through the bottom";
}

TEST_F(ConstraintJointTest, HingeLimitsStopTheSwingAtTheirAngle) {
    HingeJoint& hinge = MakePendulum(true);
    GameObject& ball = hinge.GetGameObject();
    float deepest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Step();
        deepest = std::max(deepest, DropAngle(ball));
    }
    // The solver lets a limit give a few degrees on the first impact.
    EXPECT_GT(deepest, 25.0f);
    EXPECT_LT(deepest, 35.0f);
    EXPECT_NEAR((ball.GetTransform().GetPosition() - kPivot).magnitude(), 1.0f, 0.02f);
}

TEST_F(ConstraintJointTest, ADisabledJointLetsGoAndADestroyedOneLeavesNoConstraint) {
    HingeJoint& hinge = MakePendulum(false);
    GameObject& ball = hinge.GetGameObject();
    Step(10);
    hinge.SetEnabled(false);
    Step(50);
    EXPECT_LT(ball.GetTransform().GetPosition().y, kPivot.y - 3.0f) << "falls free";

    hinge.SetEnabled(true);  // ties it again where it now is
    float height = ball.GetTransform().GetPosition().y;
    Object::DestroyImmediate(Ref<Object>(&hinge));
    Step(20);
    EXPECT_LT(ball.GetTransform().GetPosition().y, height - 1.0f);
}

TEST_F(ConstraintJointTest, ACharacterJointHoldsItsSwingInsideTheCone) {
    // A ball hanging 1 m below the pivot, pushed sideways enough to swing 42 degrees free: the cone stops it near
    // its 20 degrees (the cone's limit gives more on impact than a hinge's).
    GameObject& ball = MakeSphere("Ball", kPivot + Vector3::down, 0.2f, BodyKind::Dynamic);
    CharacterJoint& joint = ball.AddComponent<CharacterJoint>();
    joint.anchor = Vector3::up;
    joint.axis = Vector3::down;
    joint.swingAxis = Vector3::forward;
    joint.swing1Limit = 20.0f;
    joint.swing2Limit = 20.0f;
    Step();
    BodyOf(ball).SetVelocity(Vector3(2.0f, 0.0f, 1.0f));
    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Step();
        Vector3 arm = ball.GetTransform().GetPosition() - kPivot;
        ASSERT_NEAR(arm.magnitude(), 1.0f, 0.05f) << "step " << i;
        widest = std::max(widest, Vector3::Angle(arm, Vector3::down));
    }
    EXPECT_GT(widest, 15.0f);
    EXPECT_LT(widest, 30.0f);
}

}  // namespace
