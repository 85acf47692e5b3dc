/*
 * Checks that a heightmap terrain gives the same surface to height sampling, to physics raycasts
 * and to the navigation mesh. The tests share one sloped terrain whose heights can be worked out
 * by hand, and SampleHeight serves as the reference for the other two. A last test covers a height
 * list that does not fit its resolution.
 */
#include "engine/nav/NavMesh.h"
#include "engine/nav/Terrain.h"
#include "engine/nav/TerrainCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// A 20 x 20 m terrain at (-10, 1, -10) on a 3 x 3 grid: flat at 0 along its south row, 4 m along the middle row
// and 8 m along the north row (size.y 10, heights 0.4 and 0.8), so the surface rises 0.4 m per meter north.
class TerrainTest : public testing_support::PhysicsFixture {
protected:
    Terrain& MakeTerrain() {
        // The object starts inactive and is activated after its fields are set and the collider is
        // added, so both components come alive with the complete heightmap.
        GameObject& object = GetWorld().CreateGameObject("Hill", false);
        object.GetTransform().SetPosition({-10.0f, 1.0f, -10.0f});
        Terrain& terrain = object.AddComponent<Terrain>();
        terrain.size = {20.0f, 10.0f, 20.0f};
        terrain.heightmapResolution = 3;
        // One row after another from the south, three samples each, as fractions of size.y: 0.4 *
        // 10 = 4 m.
        terrain.heights = {0.0f, 0.0f, 0.0f, 0.4f, 0.4f, 0.4f, 0.8f, 0.8f, 0.8f};
        object.AddComponent<TerrainCollider>();
        object.SetActive(true);
        return terrain;
    }
};

TEST_F(TerrainTest, SampleHeightFollowsTheGridAndClampsAtItsEdges) {
    const Terrain& terrain = MakeTerrain();
    // Heights are in world space and include the object's y of 1, so the middle row gives 4 + 1 =
    // 5. At z = -5, halfway between rows 0 and 4, the result is 2 + 1 = 3. The y of the query
    // point plays no part, as the south edge case shows with 50.
    struct Case {
        const char* name;
        Vector3 point;
        float height;
    } const cases[] = {
        {"south edge", {0.0f, 50.0f, -10.0f}, 1.0f},
        {"middle row sample", {0.0f, 0.0f, 0.0f}, 5.0f},
        {"between rows", {3.0f, 0.0f, -5.0f}, 3.0f},
        {"north corner", {10.0f, 0.0f, 10.0f}, 9.0f},
        {"beyond the north edge", {0.0f, 0.0f, 30.0f}, 9.0f},
        {"beyond the south-west corner", {-40.0f, 0.0f, -40.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(terrain.SampleHeight(c.point), c.height, 1e-4f);
    }
}

TEST_F(TerrainTest, TheColliderMatchesTheSampledSurface) {
    const Terrain& terrain = MakeTerrain();
    for (const Vector3 point : {Vector3{-7.0f, 0.0f, -3.0f}, Vector3{6.0f, 0.0f, 4.5f}, Vector3{0.5f, 0.0f, 9.0f}}) {
        // The ray runs from y = 50 to -50, which spans the whole terrain, and the points lie
        // between grid samples so that interpolation is compared too.
        const std::optional<RaycastHit> hit = Physics::Raycast({point.x, 50.0f, point.z}, Vector3::down, 100.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->point.y, terrain.SampleHeight(point), 1e-3f);
    }
}

TEST_F(TerrainTest, TheNavigationMeshCoversTheSlope) {
    const Terrain& terrain = MakeTerrain();
    NavMesh::Get().BuildForActiveScene();
    const Vector3 point{0.0f, 0.0f, 2.0f};
    const std::optional<NavMeshHit> hit =
        NavMesh::SamplePosition({point.x, terrain.SampleHeight(point) + 0.5f, point.z}, 1.0f, NavMesh::AllAreas);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->position.y, terrain.SampleHeight(point), 0.5f);  // within a voxel or two
}

TEST_F(TerrainTest, AShortHeightListIsReportedAndReadsAsFlat) {
    GameObject& object = GetWorld().CreateGameObject("Flat", false);
    Terrain& terrain = object.AddComponent<Terrain>();
    // A resolution of 4 calls for 4 * 4 = 16 samples, and one is given. The lone 0.5 must not be
    // spread over the grid: the terrain reads as 0.
    terrain.heightmapResolution = 4;
    terrain.heights = {0.5f};
    object.SetActive(true);
    ExpectWarning("expected 16");
    EXPECT_NEAR(terrain.SampleHeight({90.0f, 0.0f, 90.0f}), 0.0f, 1e-5f);
}

}  // namespace
