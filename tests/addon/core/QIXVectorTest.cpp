/*
 * Tests the QIXVector helpers that filter forces, decide whether one transform can see another,
 * and compute drag on a rigidbody. The force cases are pure arithmetic and need no fixture. The
 * sight cases place box colliders along the z axis in front of an observer at the origin, then
 * vary layers, offsets and parents to decide what a ray meets first. The drag case sets a body's
 * velocity directly and compares the returned force with a formula worked out in the test.
 */
#include "addon/core/QIXVector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/core/MathExpect.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace engine;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct ForceCase {
    const char* Name;
    Vector3 Force;
    bool Zeroed;
};

// Only a sum that is not a number is refused: one infinity passes, opposite infinities do not.
TEST(QIXVectorForceTest, VerifyForceZeroesOnlyNotANumberSums) {
    // 3e38 + 3e38 overflows a float to infinity, which is still not NaN, so that force passes
    // unchanged. Infinity plus minus infinity is NaN, and the force is refused although neither
    // component is NaN itself.
    const ForceCase cases[] = {
        {"finite", Vector3(1.0f, -2.0f, 3.0f), false},
        {"one infinity passes", Vector3(kInfinity, 0.0f, 0.0f), false},
        {"same-sign infinities pass", Vector3(-kInfinity, -kInfinity, 0.0f), false},
        {"opposite infinities", Vector3(kInfinity, -kInfinity, 0.0f), true},
        {"not a number", Vector3(0.0f, kNaN, 0.0f), true},
        {"finite values that overflow the sum", Vector3(3e38f, 3e38f, 0.0f), false},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Vector3 verified = QIXVector::VerifyForce(c.Force);
        // A refused force loses its good components too; it is not repaired one axis at a time.
        if (c.Zeroed) {
            EXPECT_EQ(verified.x, 0.0f);
            EXPECT_EQ(verified.y, 0.0f);
            EXPECT_EQ(verified.z, 0.0f);
        } else {
            EXPECT_EQ(verified.x, c.Force.x);
            EXPECT_EQ(verified.y, c.Force.y);
            EXPECT_EQ(verified.z, c.Force.z);
        }
    }
}

// An observer at the origin looking along +z at a target 10 m away.
class QIXVectorTest : public testing_support::EngineFixture {
protected:
    // The collider is what a ray can hit, and the layer decides which masks include it. Objects
    // made without this helper have nothing to hit.
    GameObject& MakeBlock(const std::string& name, Vector3 position, int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>();
        return object;
    }

    Transform& Observer() { return observer_.GetTransform(); }

private:
    // Initialised after the base fixture's constructor and before SetUp, so objects can be created
    // by then. It keeps its default pose, which the distances in the tests rely on.
    GameObject& observer_ = GameObject::Create("observer");
};

TEST_F(QIXVectorTest, IsInSightNeedsTheFirstHitToBeTheTargetOrBelowIt) {
    GameObject& target = MakeBlock("target", Vector3(0.0f, 0.0f, 10.0f), 9);
    EXPECT_TRUE(QIXVector::IsInSight(Observer(), Vector3::zero, &target.GetTransform(), Physics::AllLayers));
    EXPECT_FALSE(QIXVector::IsInSight(Observer(), Vector3::zero, nullptr, Physics::AllLayers));

    // A wall on another layer blocks only when the mask includes it.
    MakeBlock("wall", Vector3(0.0f, 0.0f, 5.0f), 8);
    EXPECT_FALSE(QIXVector::IsInSight(Observer(), Vector3::zero, &target.GetTransform(), Physics::AllLayers));
    EXPECT_TRUE(QIXVector::IsInSight(Observer(), Vector3::zero, &target.GetTransform(), 1 << 9));
    // The offset is a local point of the observer: from 3 m to the side the ray passes the wall.
    EXPECT_TRUE(
        QIXVector::IsInSight(Observer(), Vector3(3.0f, 0.0f, 0.0f), &target.GetTransform(), Physics::AllLayers));
}

TEST_F(QIXVectorTest, IsInSightCountsAColliderBelowTheTarget) {
    // Has no collider of its own, so sight can succeed only by hitting the child and finding the
    // target among its parents.
    GameObject& target = GameObject::Create("target");
    target.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    GameObject& body = MakeBlock("body", Vector3(0.0f, 0.0f, 10.0f));
    body.GetTransform().SetParent(&target.GetTransform());
    EXPECT_TRUE(QIXVector::IsInSight(Observer(), Vector3::zero, &target.GetTransform(), Physics::AllLayers));

    // Both blocks are on layer 0, so the mask 1 << 5 includes neither of them.
    GameObject& stranger = MakeBlock("stranger", Vector3(0.0f, 0.0f, 20.0f));
    EXPECT_FALSE(QIXVector::IsInSight(Observer(), Vector3::zero, &stranger.GetTransform(), 1 << 5))
        << "nothing on the mask: nothing hit";
}

TEST_F(QIXVectorTest, IsInLineSightIsClearOnlyWhenTheTargetIsHitFirst) {
    GameObject& target = MakeBlock("target", Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_TRUE(QIXVector::IsInLineSight(&Observer(), Vector3::zero, &target.GetTransform(), Vector3::zero, false));
    // A missing transform at either end gives false, so callers need no null check first.
    EXPECT_FALSE(QIXVector::IsInLineSight(nullptr, Vector3::zero, &target.GetTransform(), Vector3::zero, false));
    EXPECT_FALSE(QIXVector::IsInLineSight(&Observer(), Vector3::zero, nullptr, Vector3::zero, false));

    // A line from y = 2 at the observer to y = 0.4 at the target is at y = 1.2 when it reaches z =
    // 5. The lower end still has to meet the target's own collider.
    GameObject& wall = MakeBlock("wall", Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_FALSE(QIXVector::IsInLineSight(&Observer(), Vector3::zero, &target.GetTransform(), Vector3::zero, false));
    // Both offsets are local: lifted 2 m at both ends, the line passes over the wall.
    EXPECT_TRUE(QIXVector::IsInLineSight(&Observer(), Vector3(0.0f, 2.0f, 0.0f), &target.GetTransform(),
                                         Vector3(0.0f, 0.4f, 0.0f), false));
    // Takes effect at once, so the wall cannot be what hides the next target.
    Object::DestroyImmediate(&wall);

    // A target with nothing to hit is never in line of sight, even in the open.
    GameObject& ghost = GameObject::Create("ghost");
    ghost.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_FALSE(QIXVector::IsInLineSight(&Observer(), Vector3::zero, &ghost.GetTransform(), Vector3::zero, false));
}

TEST_F(QIXVectorTest, AirResistanceOpposesTheVelocityWithTheSquareOfTheSpeed) {
    GameObject& object = GameObject::Create("flyer");
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.SetUseGravity(false);

    body.SetVelocity(Vector3(0.0f, 0.0f, 10.0f));
    // Pi times 0.25 is the area of a circle of radius 0.5, the first number passed to the helper.
    // At 10 m/s the force comes to about 22.6, pointing against the motion.
    const float expected = 0.5f * 1.225f * 0.47f * (Mathf::PI * 0.25f) * 100.0f;
    EXPECT_TRUE(math_expect::VectorNear(QIXVector::GetAirResistance(body, 0.5f, 1.225f, 0.47f),
                                        Vector3(0.0f, 0.0f, -expected), 1e-3f));

    // Twice the speed gives four times the force, and a falling body is pushed up. The tolerance
    // is wider because the numbers are larger.
    body.SetVelocity(Vector3(0.0f, -20.0f, 0.0f));
    EXPECT_TRUE(math_expect::VectorNear(QIXVector::GetAirResistance(body, 0.5f, 1.225f, 0.47f),
                                        Vector3(0.0f, 4.0f * expected, 0.0f), 1e-2f));

    // Below the threshold the result is exactly zero, so it is compared without a tolerance.
    body.SetVelocity(Vector3(0.0f, 0.000005f, 0.0f));
    EXPECT_EQ(QIXVector::GetAirResistance(body, 0.5f, 1.225f, 0.47f), Vector3::zero) << "still, below 1e-5 m/s";
}

}  // namespace
