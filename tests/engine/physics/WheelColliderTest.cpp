/*
 * Builds a four-wheeled cart above flat ground for each test and checks its suspension, rolling,
 * braking, sideways grip, steering and ground contacts. Every test first steps the world so that
 * the cart drops and the wheels carry it, then changes the body or the wheels and steps again.
 * Wheel readings such as the ground hit are refreshed by a step, so the order of changes, steps
 * and reads matters.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace engine;

namespace {

// A 400 kg cart on four wheels at its corners over flat ground.
class WheelColliderTest : public testing_support::PhysicsFixture {
protected:
    static constexpr float kMass = 400.0f;
    static constexpr float kSpring = 20000.0f;

    void SetUp() override {
        MakeGround();
        GameObject& cart = GameObject::Create("Cart");
        // A wheel reaches 0.4 + 0.3 = 0.7 m below its mount, so from 0.8 m the cart starts 0.1 m
        // clear of the ground and falls onto its springs.
        cart.GetTransform().SetPosition(Vector3(0.0f, 0.8f, 0.0f));
        body = &cart.AddComponent<Rigidbody>();
        body->SetMass(kMass);
        cart.AddComponent<BoxCollider>().SetSize(Vector3(1.2f, 0.3f, 2.0f));
        const Vector3 corners[] = {{-0.6f, 0, 1}, {0.6f, 0, 1}, {-0.6f, 0, -1}, {0.6f, 0, -1}};
        for (std::size_t i = 0; i < 4; ++i) {
            GameObject& wheelObject = GameObject::Create("Wheel");
            wheelObject.GetTransform().SetParent(&cart.GetTransform(), false);
            // Set after parenting, so that the corner is read in the cart's space.
            wheelObject.GetTransform().SetLocalPosition(corners[i]);
            WheelCollider& wheel = wheelObject.AddComponent<WheelCollider>();
            wheel.radius = 0.3f;
            wheel.suspensionDistance = 0.4f;
            wheel.suspensionSpring = WheelSuspensionSpring{kSpring, 3000.0f};
            wheel.forceAppPointDistance = 0.3f;
            wheels[i] = &wheel;
        }
    }

    Rigidbody* body = nullptr;
    // Filled in the order of the corners: 0 and 1 are the front pair (z = +1), 2 and 3 the rear,
    // with the left wheel first in each pair. The steering test depends on this order.
    std::array<WheelCollider*, 4> wheels{};
};

TEST_F(WheelColliderTest, TheCartSettlesWhereTheSpringsCarryItsWeight) {
    Step(250);
    // Each spring carries a quarter of the weight: compression m g / (4 k) from full extension.
    const float compression = kMass * 9.81f / (4.0f * kSpring);
    // The wheels are mounted at the body's own height. Compression is 3924 / 80000 = 0.049 m, so
    // the body rests at 0.3 + 0.351 = 0.651 m.
    const float expectedHeight = 0.3f + (0.4f - compression);
    EXPECT_NEAR(body->GetPosition().y, expectedHeight, 0.005f);
    for (WheelCollider* wheel : wheels) {
        ASSERT_TRUE(wheel->isGrounded());
        EXPECT_NEAR(wheel->GetGroundHit()->force, kMass * 9.81f / 4.0f, 5.0f);
        EXPECT_NEAR(wheel->GetWorldPose().position.y, 0.3f, 0.005f) << "the wheel's centre a radius above the ground";
        EXPECT_NEAR(wheel->GetGroundHit()->point.y, 0.0f, 1e-4f);
    }
}

TEST_F(WheelColliderTest, ARollingWheelSpinsAtTheGroundSpeedAndALockedOneSlides) {
    Step(100);
    body->SetVelocity(Vector3(0.0f, 0.0f, 5.0f));
    Step(25);
    // Read back after the steps, since the cart may no longer move at exactly 5 m/s. At 5 m/s a
    // 0.3 m wheel turns at about 159 rpm.
    const float speed = body->GetVelocity().z;
    EXPECT_NEAR(wheels[0]->rpm(), speed / (2.0f * Mathf::PI * 0.3f) * 60.0f, 5.0f);
    EXPECT_NEAR(wheels[0]->GetGroundHit()->forwardSlip, 0.0f, 0.02f);

    for (WheelCollider* wheel : wheels) {
        wheel->brakeTorque = 5000.0f;
    }
    // Gives the brakes time to lock the wheels, so that the deceleration below is measured on
    // sliding wheels alone.
    Step(5);
    EXPECT_FLOAT_EQ(wheels[0]->rpm(), 0.0f);
    EXPECT_FLOAT_EQ(wheels[0]->GetGroundHit()->forwardSlip, -1.0f);
    const float before = body->GetVelocity().z;
    Step(10);
    // Sliding on four locked wheels decelerates at about g times the asymptote grip (0.5).
    EXPECT_NEAR((before - body->GetVelocity().z) / (10 * Time::fixedDeltaTime()), 9.81f * 0.5f, 0.8f);
}

TEST_F(WheelColliderTest, ASidewaysSlideIsStoppedWithoutBeingPushedBack) {
    Step(100);
    body->SetVelocity(Vector3(2.0f, 0.0f, 0.0f));
    Step(1);
    EXPECT_GT(wheels[0]->GetGroundHit()->sidewaysSlip, 0.0f) << "sliding to the right";
    Step(60);
    // The tolerance is two-sided, so friction that overshot and drove the cart to the left would
    // fail as well.
    EXPECT_NEAR(body->GetVelocity().x, 0.0f, 0.05f);
}

TEST_F(WheelColliderTest, MotorTorqueDrivesTheCartForwardAndSteeringTurnsIt) {
    Step(100);
    for (WheelCollider* wheel : wheels) {
        wheel->motorTorque = 200.0f;
    }
    wheels[0]->steerAngle = 20.0f;
    wheels[1]->steerAngle = 20.0f;
    Step(150);
    // The cart has turned by now, so its velocity is taken into its own space before the forward
    // part is checked.
    EXPECT_GT(body->GetTransform().InverseTransformDirection(body->GetVelocity()).z, 2.0f);
    // DeltaAngle wraps the yaw into -180..180, so a left turn read as 350 degrees counts as -10
    // and fails.
    EXPECT_GT(Mathf::DeltaAngle(0.0f, body->GetRotation().eulerAngles().y), 5.0f) << "a right turn";
    EXPECT_GT(body->GetTransform().GetUp().y, 0.99f);
}

TEST_F(WheelColliderTest, ADisabledWheelReadsAsAirborneAndTheHitStaysTheSameWithinAStep) {
    Step(50);
    const std::optional<WheelHit> first = wheels[0]->GetGroundHit();
    ASSERT_TRUE(first);
    // Moves the cart without a step, so the hit from the last step must still be reported.
    body->GetTransform().SetPosition(body->GetPosition() + Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(wheels[0]->GetGroundHit()->point, first->point) << "until the next step";
    wheels[0]->SetEnabled(false);
    // Disabling takes effect at once, without waiting for a step.
    EXPECT_FALSE(wheels[0]->isGrounded());
    Step(1);
    EXPECT_FALSE(wheels[0]->isGrounded());
    EXPECT_FALSE(wheels[1]->isGrounded()) << "lifted clear of the ground";
}

}  // namespace
