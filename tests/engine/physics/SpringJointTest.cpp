/*
 * Runs balls on spring joints through simulated steps, then checks the distances and velocities
 * that result. Three tests hang one ball from a fixed world point through a shared helper, which
 * finishes setting up the joint before the first step; the other two build their own objects.
 * Expected values come from simple mechanics, such as weight over stiffness or shared momentum.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::BodyKind;

namespace {

class SpringJointTest : public testing_support::PhysicsFixture {
protected:
    // A 1 kg ball hanging from the world point (0, 10, 0) by a spring that allows 2..3 m.
    SpringJoint& Hang(Vector3 start, float spring, float damper) {
        GameObject& ball = MakeSphere("Ball", start, 0.25f, BodyKind::Dynamic);
        SpringJoint& joint = ball.AddComponent<SpringJoint>();
        // Left on, this would place the connected anchor where the ball's own anchor starts, as
        // the two-body test relies on, and not at the fixed point.
        joint.autoConfigureConnectedAnchor = false;
        joint.connectedAnchor = Vector3(0, 10, 0);
        joint.minDistance = 2.0f;
        joint.maxDistance = 3.0f;
        joint.spring = spring;
        joint.damper = damper;
        return joint;
    }
};

struct BandCase {
    const char* name;
    Vector3 start;
    bool settles;  // false for a swing: the spring damps only along itself, so a pendulum keeps swinging
};

TEST_F(SpringJointTest, ASpringHoldsItsBodyInsideTheDistanceBand) {
    const float kSpring = 500.0f;
    const float kDamper = 20.0f;
    const BandCase cases[] = {
        {"starting too far below", Vector3(0, 4, 0), true},
        {"starting too close", Vector3(0, 9, 0), true},
        {"starting inside the band", Vector3(0, 7.5f, 0), true},
        {"starting off to the side", Vector3(4, 8, 0), false},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpringJoint& joint = Hang(c.start, kSpring, kDamper);
        Step(100);

        // Hanging, it sags past the maximum by what the spring needs to carry it (m g / k), a swing a little
        // more (m v^2 / (L k), under 0.01 m here).
        float sag = 9.81f / kSpring;
        for (int i = 0; i < 200; ++i) {
            Step();
            // Gravity pulls the ball to the outer edge from every start, so the lower bound is the
            // 3 m maximum, not the 2 m minimum.
            ASSERT_GT(joint.GetCurrentDistance(), joint.maxDistance - 0.01f) << "step " << i;
            ASSERT_LT(joint.GetCurrentDistance(), joint.maxDistance + joint.tolerance + sag + 0.02f) << "step " << i;
        }
        if (c.settles) {
            EXPECT_LT(BodyOf(joint.GetGameObject()).GetVelocity().magnitude(), 0.05f);
        }
        // The cases share one world, so each ball goes before the next is hung. The joint
        // reference must not be used after this.
        Object::DestroyImmediate(&joint.GetGameObject());
    }
}

TEST_F(SpringJointTest, InsideTheBandTheSpringDoesNothing) {
    SpringJoint& joint = Hang(Vector3(0, 7.5f, 0), 500.0f, 20.0f);
    Rigidbody& body = BodyOf(joint.GetGameObject());
    // Without gravity, only the joint could change the velocity. The ball starts 2.5 m from the
    // anchor, in mid-band.
    body.SetUseGravity(false);
    body.SetVelocity({0.5f, 0, 0});

    Step(20);

    EXPECT_NEAR(body.GetVelocity().x, 0.5f, 1e-4f);
    EXPECT_NEAR(body.GetVelocity().y, 0.0f, 1e-4f);
}

TEST_F(SpringJointTest, AStiffSpringOnALightBodyStaysStable) {
    // The ball starts 7 m past the maximum with k / m = 1e6 / 0.01 = 1e8 and no damper, so damping
    // cannot be what keeps it stable.
    SpringJoint& joint = Hang(Vector3(0, 0, 0), 1e6f, 0.0f);
    BodyOf(joint.GetGameObject()).SetMass(0.01f);

    Step(100);

    EXPECT_TRUE(IsFinite(joint.GetGameObject().GetTransform().GetPosition()));
    EXPECT_LT(joint.GetCurrentDistance(), 3.1f);
}

TEST_F(SpringJointTest, TwoBodiesPullEachOtherAndAutoConfigureKeepsTheirStartingDistance) {
    GameObject& a = MakeSphere("A", Vector3(0, 10, 0), 0.25f, BodyKind::Dynamic);
    GameObject& b = MakeSphere("B", Vector3(2, 10, 0), 0.25f, BodyKind::Dynamic);
    BodyOf(a).SetUseGravity(false);
    BodyOf(b).SetUseGravity(false);
    SpringJoint& joint = a.AddComponent<SpringJoint>();
    joint.connectedBody = Ref<Rigidbody>(&BodyOf(b));
    joint.spring = 200.0f;
    joint.damper = 5.0f;
    Step();
    // The distance is taken between the two anchors, so it reads near 0 while the bodies are 2 m
    // apart.
    EXPECT_LT(joint.GetCurrentDistance(), 1e-4f) << "the connected anchor is set where the anchor was";

    // Equal masses share the 5 m/s given to B, so both should end at 2.5 m/s.
    BodyOf(b).AddForce({5, 0, 0}, ForceMode::VelocityChange);
    Step(300);

    // Momentum is shared, and the spring brings them back to 2 m apart.
    EXPECT_NEAR(BodyOf(a).GetVelocity().x, 2.5f, 0.05f);
    EXPECT_NEAR(BodyOf(b).GetVelocity().x, 2.5f, 0.05f);
    EXPECT_NEAR(b.GetTransform().GetPosition().x - a.GetTransform().GetPosition().x, 2.0f, 0.05f);
}

TEST_F(SpringJointTest, AddingAJointAddsTheBodyItNeeds) {
    GameObject& object = GameObject::Create("Lonely");
    object.AddComponent<SpringJoint>();
    EXPECT_NE(object.GetComponent<Rigidbody>(), nullptr);
}

}  // namespace
