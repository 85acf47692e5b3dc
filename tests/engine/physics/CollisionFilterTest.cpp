#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using testing_support::BodyKind;

namespace {

class CollisionFilterTest : public testing_support::PhysicsFixture {
protected:
    // Drops a ball onto a static floor a little above the ground; reports whether the floor held it.
    bool FloorHolds(GameObject& ball) {
        Step(100);
        return ball.GetTransform().GetPosition().y > 1.0f;
    }
};

struct FilterCase {
    const char* name;
    std::function<void(Collider& ball, Collider& floor)> setUp;
    bool held;
};

TEST_F(CollisionFilterTest, IgnoredPairsAndLayersPassThroughEachOther) {
    const FilterCase cases[] = {
        {"nothing ignored", [](Collider&, Collider&) {}, true},
        {"the pair ignored", [](Collider& ball, Collider& floor) { Physics::IgnoreCollision(ball, floor); }, false},
        {"ignored then restored",
         [](Collider& ball, Collider& floor) {
             Physics::IgnoreCollision(ball, floor);
             Physics::IgnoreCollision(ball, floor, false);
         },
         true},
        {"their layers ignored",
         [](Collider& ball, Collider& floor) {
             ball.GetGameObject().SetLayer(8);
             floor.GetGameObject().SetLayer(9);
             Physics::IgnoreLayerCollision(8, 9);
         },
         false},
        {"a layer ignored against itself",
         [](Collider& ball, Collider& floor) {
             ball.GetGameObject().SetLayer(10);
             floor.GetGameObject().SetLayer(10);
             Physics::IgnoreLayerCollision(10, 10);
         },
         false},
        {"other layers ignored",
         [](Collider& ball, Collider& floor) {
             ball.GetGameObject().SetLayer(8);
             floor.GetGameObject().SetLayer(9);
             Physics::IgnoreLayerCollision(8, 10);
         },
         true},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& floor = MakeBox("Floor", Vector3(0, 0.5f, 0), Vector3(10, 1, 10));
        GameObject& ball = MakeSphere("Ball", Vector3(0, 3, 0), 0.5f, BodyKind::Dynamic);
        Step();
        c.setUp(*ball.GetComponent<SphereCollider>(), *floor.GetComponent<BoxCollider>());

        EXPECT_EQ(FloorHolds(ball), c.held);

        Object::DestroyImmediate(&floor);
        Object::DestroyImmediate(&ball);
        for (int a = 8; a <= 10; ++a) {
            for (int b = 8; b <= 10; ++b) {
                Physics::IgnoreLayerCollision(a, b, false);
            }
        }
    }
}

TEST_F(CollisionFilterTest, IgnoringAPairWhileTouchingEndsTheContact) {
    GameObject& floor = MakeBox("Floor", Vector3(0, 0.5f, 0), Vector3(10, 1, 10));
    GameObject& ball = MakeSphere("Ball", Vector3(0, 1.5f, 0), 0.5f, BodyKind::Dynamic);
    Step(20);
    ASSERT_NEAR(ball.GetTransform().GetPosition().y, 1.5f, 0.02f);

    Physics::IgnoreCollision(*ball.GetComponent<SphereCollider>(), *floor.GetComponent<BoxCollider>());
    Step(50);

    EXPECT_TRUE(Physics::GetIgnoreCollision(*ball.GetComponent<SphereCollider>(), *floor.GetComponent<BoxCollider>()));
    EXPECT_LT(ball.GetTransform().GetPosition().y, 0.0f);
}

TEST_F(CollisionFilterTest, IgnoreCollisionIsForgottenWhenAColliderLeavesTheWorld) {
    GameObject& floor = MakeBox("Floor", Vector3(0, 0.5f, 0), Vector3(10, 1, 10));
    GameObject& ball = MakeSphere("Ball", Vector3(0, 3, 0), 0.5f, BodyKind::Dynamic);
    Collider& ballCollider = *ball.GetComponent<SphereCollider>();
    Collider& floorCollider = *floor.GetComponent<BoxCollider>();
    Physics::IgnoreCollision(ballCollider, floorCollider);

    floorCollider.SetEnabled(false);
    floorCollider.SetEnabled(true);

    EXPECT_FALSE(Physics::GetIgnoreCollision(ballCollider, floorCollider));
    EXPECT_TRUE(FloorHolds(ball));
}

TEST_F(CollisionFilterTest, IgnoringColliderThatIsNotInTheWorldWarns) {
    GameObject& floor = MakeBox("Floor", Vector3(0, 0.5f, 0), Vector3(10, 1, 10));
    GameObject& ball = MakeSphere("Ball", Vector3(0, 3, 0), 0.5f, BodyKind::Dynamic);
    ball.SetActive(false);

    Physics::IgnoreCollision(*ball.GetComponent<SphereCollider>(), *floor.GetComponent<BoxCollider>());

    ExpectWarning("Physics.IgnoreCollision");
}

TEST_F(CollisionFilterTest, TheLayerMatrixIsSymmetricAndStartsAllOn) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
    Physics::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 7));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
    Physics::IgnoreLayerCollision(3, 40);
    ExpectWarning("Physics.IgnoreLayerCollision");
}

TEST_F(CollisionFilterTest, ChangingAnObjectsLayerReachesTheFilterAtTheNextStep) {
    Physics::IgnoreLayerCollision(8, 9);
    GameObject& floor = MakeBox("Floor", Vector3(0, 0.5f, 0), Vector3(10, 1, 10), BodyKind::Static, 9);
    GameObject& ball = MakeSphere("Ball", Vector3(0, 3, 0), 0.5f, BodyKind::Dynamic, 0);
    Step(5);

    ball.SetLayer(8);

    EXPECT_FALSE(FloorHolds(ball));
    (void)floor;
}

}  // namespace
