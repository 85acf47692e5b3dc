/*
 * Checks mesh building, point sampling, path finding and path following against small levels made
 * of boxes. A test places its boxes through the fixture and then calls BuildForActiveScene on the
 * shared NavMesh. The static SamplePosition and CalculatePath read what that build produced, as
 * does a NavMeshAgent, which follows its path as Tick runs frames. Expected positions are worked
 * out by hand from the box sizes and compared with tolerances, since the mesh is built from whole
 * cells.
 */
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/MeshCollider.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;
using testing_support::BodyKind;

// A 40 x 40 m floor (top at y = 0) with a 6 x 4 x 6 m block in its middle and a wall across x = 10 that leaves
// a gap at its north end (z from 14 to 20). The mesh keeps about a meter back from edges and walls (the agent
// radius, rounded to whole cells).
class NavMeshTest : public testing_support::PhysicsFixture {
protected:
    // MakeBox takes a centre and a size, so the floor's top is -0.5 + 0.5 = 0, the block fills y
    // from 0 to 4, and the wall covers x from 9.5 to 10.5 and z from -20 to 14. The expected
    // numbers in the tests follow from these boxes, so moving one means reworking them.
    void MakeLevel() {
        MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        MakeBox("Block", {0.0f, 2.0f, 0.0f}, {6.0f, 4.0f, 6.0f});
        MakeBox("Wall", {10.0f, 1.5f, -3.0f}, {1.0f, 3.0f, 34.0f});
        NavMesh::Get().BuildForActiveScene();
    }
};

struct SampleCase {
    const char* name;
    Vector3 query;
    // Limits the straight-line distance from query to hit, height included.
    float maxDistance;
    bool found;
    Vector3 expected;  // checked within 0.3 m when found
};

TEST_F(NavMeshTest, SamplePositionFindsTheNearestWalkablePoint) {
    MakeLevel();
    ASSERT_TRUE(NavMesh::Get().HasMesh());
    // Reach counts in three dimensions: 1.5 m above the floor is within 2 m, 3 m above is not. The
    // floor ends at x = 20 and the mesh about a meter earlier, so from x = 21 the nearest point is
    // near 19, 2 m away and inside the 2.5 m reach. From x = 80 it is 61 m away, which takes the
    // long reach.
    const SampleCase cases[] = {
        {"on the open floor", {-10.0f, 0.0f, -10.0f}, 1.0f, true, {-10.0f, 0.0f, -10.0f}},
        {"above the floor comes down onto it", {-10.0f, 1.5f, 8.0f}, 2.0f, true, {-10.0f, 0.0f, 8.0f}},
        {"too high above the floor for the distance", {-10.0f, 3.0f, 8.0f}, 2.0f, false, {}},
        {"inside the block reaches its top", {0.0f, 3.0f, 0.0f}, 2.0f, true, {0.0f, 4.0f, 0.0f}},
        {"off the level edge, within reach", {21.0f, 0.0f, 5.0f}, 2.5f, true, {19.0f, 0.0f, 5.0f}},
        {"far off the level", {80.0f, 0.0f, 80.0f}, 5.0f, false, {}},
        {"far off the level with a long reach", {80.0f, 0.0f, 5.0f}, 1000.0f, true, {19.0f, 0.0f, 5.0f}},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<NavMeshHit> hit = NavMesh::SamplePosition(c.query, c.maxDistance, NavMesh::AllAreas);
        ASSERT_EQ(hit.has_value(), c.found);
        // There is no hit to read in the cases that expect none, and reading an empty optional
        // would be undefined.
        if (!c.found) {
            continue;
        }
        EXPECT_NEAR(hit->position.x, c.expected.x, 0.3f);
        EXPECT_NEAR(hit->position.y, c.expected.y, 0.3f);
        EXPECT_NEAR(hit->position.z, c.expected.z, 0.3f);
        // The reported distance has to agree with the returned position, not with the expected
        // one, hence the much tighter tolerance.
        EXPECT_NEAR(hit->distance, Vector3::Distance(hit->position, c.query), 1e-3f);
        EXPECT_LE(hit->distance, c.maxDistance);
        EXPECT_EQ(hit->mask, 1);
    }
}

// The same point and reach are used three times, so the mask alone decides. The floor answers to
// bit 0; an empty mask and bit 3 both miss it.
TEST_F(NavMeshTest, AreasOutsideTheMaskAreNotFound) {
    MakeLevel();
    EXPECT_FALSE(NavMesh::SamplePosition({-10.0f, 0.0f, -10.0f}, 1.0f, 0).has_value());
    EXPECT_FALSE(NavMesh::SamplePosition({-10.0f, 0.0f, -10.0f}, 1.0f, 1 << 3).has_value());
    EXPECT_TRUE(NavMesh::SamplePosition({-10.0f, 0.0f, -10.0f}, 1.0f, 1).has_value());
}

// Each excluded box stands 40 m from the origin while the floor ends at 10 m, so a hit within 2 m
// of a query point could come only from the excluded box itself.
TEST_F(NavMeshTest, MovingBodiesTriggersAndInactiveObjectsAreNotWalked) {
    MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    MakeBox("Crate", {40.0f, 0.5f, 0.0f}, {6.0f, 1.0f, 6.0f}, BodyKind::Dynamic);
    GameObject& trigger = MakeBox("Zone", {-40.0f, 0.0f, 0.0f}, {6.0f, 1.0f, 6.0f});
    trigger.GetComponent<BoxCollider>()->SetIsTrigger(true);
    MakeBox("Hidden", {0.0f, 0.0f, 40.0f}, {6.0f, 1.0f, 6.0f}).SetActive(false);
    NavMesh::Get().BuildForActiveScene();

    // The points lie on the top faces of the crate, the trigger and the hidden box, where a hit
    // would be found if they had been built in.
    for (const Vector3 point : {Vector3{40.0f, 1.0f, 0.0f}, Vector3{-40.0f, 0.5f, 0.0f}, Vector3{0.0f, 0.5f, 40.0f}}) {
        EXPECT_FALSE(NavMesh::SamplePosition(point, 2.0f, NavMesh::AllAreas).has_value());
    }
}

// Building an empty scene is allowed: queries afterwards give an empty optional and an empty path.
TEST_F(NavMeshTest, NoGeometryMeansNoMeshAndNoHits) {
    NavMesh::Get().BuildForActiveScene();
    EXPECT_FALSE(NavMesh::Get().HasMesh());
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero, 1000.0f, NavMesh::AllAreas).has_value());
    EXPECT_TRUE(NavMesh::CalculatePath(Vector3::zero, {5.0f, 0.0f, 0.0f}, NavMesh::AllAreas).empty());
}

TEST_F(NavMeshTest, ASecondBuildOfTheSameGeometryComesFromTheCache) {
    MakeBox("Floor", {3.0f, -0.5f, 7.0f}, {12.0f, 1.0f, 12.0f});
    NavMesh::Get().BuildForActiveScene();
    const int polygons = NavMesh::Get().GetPolygonCount();
    NavMesh::Get().BuildForActiveScene();
    EXPECT_TRUE(NavMesh::Get().WasLastBuildCached());
    EXPECT_EQ(NavMesh::Get().GetPolygonCount(), polygons);

    // The step's top is at 0.1 + 0.1 = 0.2 m. Even so small a change to the geometry has to miss
    // the cache.
    MakeBox("Step", {3.0f, 0.1f, 7.0f}, {2.0f, 0.2f, 2.0f});
    NavMesh::Get().BuildForActiveScene();
    EXPECT_FALSE(NavMesh::Get().WasLastBuildCached());
}

TEST_F(NavMeshTest, PathsGoRoundTheWallThroughItsGap) {
    MakeLevel();
    const Vector3 from{5.0f, 0.0f, -10.0f};
    const Vector3 to{15.0f, 0.0f, -10.0f};
    const std::vector<Vector3> path = NavMesh::CalculatePath(from, to, NavMesh::AllAreas);
    // A straight route would have two points, start and end; a detour needs at least one corner
    // between them.
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(Vector3::Distance(path.front(), from), 0.0f, 0.3f);
    EXPECT_NEAR(Vector3::Distance(path.back(), to), 0.0f, 0.3f);
    // Starts below any z in the level, whose south edge is at -20, so the first corner replaces
    // it.
    float northmost = -100.0f;
    for (const Vector3 corner : path) {
        northmost = std::max(northmost, corner.z);
    }
    EXPECT_GT(northmost, 14.0f);  // through the gap, not through the wall
}

TEST_F(NavMeshTest, AnAgentDropsTheCornersItReaches) {
    MakeLevel();
    GameObject& walker = GetWorld().CreateGameObject("Walker", true);
    walker.GetTransform().SetPosition({5.0f, 0.0f, -10.0f});
    NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent.SetDestination({15.0f, 0.0f, -10.0f}));
    const std::size_t corners = agent.GetCorners().size();
    const float remaining = agent.GetRemainingDistance();
    // Going from z = -10 to beyond 14 and back is at least 24 + 24 = 48 m, so 30 leaves ample room
    // for tolerance.
    EXPECT_GT(remaining, 30.0f);  // the detour through the gap, far longer than the 10 m straight line

    // Jumping onto the steering target stands in for walking there; the next frame drops that one
    // corner and leaves the rest of the path.
    walker.GetTransform().SetPosition(agent.GetSteeringTarget());
    Tick();
    EXPECT_EQ(agent.GetCorners().size(), corners - 1);
    EXPECT_LT(agent.GetRemainingDistance(), remaining);

    walker.GetTransform().SetPosition({15.0f, 0.0f, -10.0f});
    Tick();
    EXPECT_FALSE(agent.HasPath());
    // Without a path the steering target is the agent's own position, so code that steers towards
    // it stays put.
    EXPECT_EQ(agent.GetSteeringTarget(), walker.GetTransform().GetPosition());
}

}  // namespace
