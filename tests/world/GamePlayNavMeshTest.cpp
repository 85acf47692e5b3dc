#include "engine/nav/NavMesh.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using GamePlayNavMeshTest = testing_support::EngineFixture;

// The shipped level's ground is walkable everywhere the population works, and a point high above it comes down.
TEST_F(GamePlayNavMeshTest, TheShippedLevelIsWalkableWhereThePopulationLives) {
    SceneManager::LoadScene("GamePlay");
    Tick();

    for (const Vector3 point :
         {Vector3{130.0f, 0.0f, -130.0f}, Vector3{80.0f, 0.0f, -180.0f}, Vector3{-150.0f, 0.0f, 150.0f}}) {
        const std::optional<NavMeshHit> hit =
            NavMesh::SamplePosition(point + Vector3{0.0f, 3.0f, 0.0f}, 5.0f, NavMesh::AllAreas);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->position.y, 0.0f, 0.3f);
        EXPECT_NEAR(hit->position.x, point.x, 0.5f);
        EXPECT_NEAR(hit->position.z, point.z, 0.5f);
    }
    EXPECT_GT(NavMesh::Get().GetPolygonCount(), 0);
}

}  // namespace
