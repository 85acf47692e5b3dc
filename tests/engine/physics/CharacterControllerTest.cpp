#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CharacterControllerTest : public testing_support::PhysicsFixture {
protected:
    CharacterController& MakeWalker(Vector3 position) {
        GameObject& walker = GameObject::Create("Walker");
        walker.GetTransform().SetPosition(position);
        CharacterController& controller = walker.AddComponent<CharacterController>();
        controller.height = 1.8f;
        controller.radius = 0.4f;
        controller.center = Vector3(0.0f, 0.9f, 0.0f);
        controller.stepOffset = 0.35f;
        return controller;
    }

    // Walks at `speed` for `seconds` in whole frames.
    void Walk(CharacterController& walker, Vector3 speed, float seconds) {
        const int frames = static_cast<int>(seconds / 0.02f);
        for (int i = 0; i < frames; ++i) {
            Step();
            walker.SimpleMove(speed);
        }
    }
};

TEST_F(CharacterControllerTest, FallsOntoTheGroundAndStandsThere) {
    MakeGround();
    CharacterController& walker = MakeWalker(Vector3(0.0f, 3.0f, 0.0f));

    Walk(walker, Vector3::zero, 2.0f);

    EXPECT_TRUE(walker.isGrounded());
    EXPECT_NEAR(walker.GetTransform().GetPosition().y, 0.0f, walker.skinWidth + 0.01f);
    EXPECT_TRUE(HasCollisionFlag(walker.collisionFlags(), CollisionFlags::Below));
}

TEST_F(CharacterControllerTest, AWallStopsTheWalkAndSlidesItAlong) {
    MakeGround();
    MakeBox("Wall", Vector3(0.0f, 1.5f, 3.0f), Vector3(20.0f, 3.0f, 1.0f));
    CharacterController& walker = MakeWalker(Vector3(0.0f, 0.0f, 0.0f));
    Walk(walker, Vector3::zero, 0.2f);

    Walk(walker, Vector3(2.0f, 0.0f, 4.0f), 2.0f);

    const Vector3 position = walker.GetTransform().GetPosition();
    EXPECT_LT(position.z, 2.5f - walker.radius + 0.01f) << "the wall's face is at z = 2.5";
    EXPECT_GT(position.x, 3.0f) << "the blocked part of the walk slides along the wall";
    EXPECT_TRUE(walker.isGrounded());
}

TEST_F(CharacterControllerTest, StepsOntoAKerbBelowTheStepOffset) {
    MakeGround();
    MakeBox("Kerb", Vector3(0.0f, 0.125f, 5.0f), Vector3(10.0f, 0.25f, 6.0f));
    CharacterController& walker = MakeWalker(Vector3::zero);
    Walk(walker, Vector3::zero, 0.2f);

    Walk(walker, Vector3(0.0f, 0.0f, 3.0f), 2.0f);

    const Vector3 position = walker.GetTransform().GetPosition();
    EXPECT_GT(position.z, 3.0f);
    EXPECT_NEAR(position.y, 0.25f, 0.05f);
    EXPECT_TRUE(walker.isGrounded());
}

TEST_F(CharacterControllerTest, ALedgeAboveTheStepOffsetIsAWall) {
    MakeGround();
    MakeBox("Ledge", Vector3(0.0f, 0.3f, 5.0f), Vector3(10.0f, 0.6f, 6.0f));
    CharacterController& walker = MakeWalker(Vector3::zero);
    Walk(walker, Vector3::zero, 0.2f);

    Walk(walker, Vector3(0.0f, 0.0f, 3.0f), 2.0f);

    const Vector3 position = walker.GetTransform().GetPosition();
    EXPECT_LT(position.z, 2.0f - walker.radius + 0.01f);
    EXPECT_NEAR(position.y, 0.0f, 0.05f);
}

struct SlopeCase {
    const char* Name;
    float Degrees;
    bool Climbed;
};

const SlopeCase kSlopeCases[] = {
    {"a ramp within the slope limit is walked up", 30.0f, true},
    {"a ramp beyond the slope limit stops the walker at its foot", 60.0f, false},
};

class CharacterControllerSlopeTest : public CharacterControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(CharacterControllerSlopeTest, ClimbsSlopesUpToTheLimitOnly) {
    const SlopeCase& c = GetParam();
    MakeGround();
    // A 12 m ramp rising from z = 2.
    const float radians = c.Degrees * Mathf::Deg2Rad;
    const Vector3 centre(0.0f, 6.0f * Mathf::Sin(radians) - 0.1f, 2.0f + 6.0f * Mathf::Cos(radians));
    GameObject& ramp = MakeBox("Ramp", centre, Vector3(10.0f, 0.2f, 12.0f));
    ramp.GetTransform().SetRotation(Quaternion::Euler(-c.Degrees, 0.0f, 0.0f));
    CharacterController& walker = MakeWalker(Vector3::zero);
    walker.slopeLimit = 45.0f;
    Walk(walker, Vector3::zero, 0.2f);

    Walk(walker, Vector3(0.0f, 0.0f, 3.0f), 3.0f);

    const float height = walker.GetTransform().GetPosition().y;
    EXPECT_EQ(height > 1.5f, c.Climbed) << height;
}

INSTANTIATE_TEST_SUITE_P(Slopes, CharacterControllerSlopeTest, ::testing::ValuesIn(kSlopeCases));

TEST_F(CharacterControllerTest, AMoveThatIsNotFiniteIsIgnored) {
    MakeGround();
    CharacterController& walker = MakeWalker(Vector3(1.0f, 0.0f, 1.0f));

    walker.Move(Vector3(Mathf::Infinity, 0.0f, 0.0f));

    EXPECT_EQ(walker.GetTransform().GetPosition(), Vector3(1.0f, 0.0f, 1.0f));
}

}  // namespace
