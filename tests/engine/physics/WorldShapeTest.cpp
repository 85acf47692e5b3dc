/*
 * Checks the shape queries in two ways: against each other on random layouts, and against
 * hand-worked answers. The random tests draw a box, sphere or capsule near the world origin, cast
 * at it from 8 m out, and compare two routes to the same contact. The streams have fixed seeds,
 * and the trace carries the loop index, so a failure names its layout. The remaining tests cover
 * closest points and single triangles with small exact numbers.
 */
#include "engine/core/RandomStream.h"
#include "engine/physics/WorldShape.h"
#include "engine/physics/detail/ConvexQueries.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

Vector3 RandomVector(RandomStream& random, float extent) {
    // A braced list is evaluated left to right, so x, y and z take successive draws in that order.
    return {random.Range(-extent, extent), random.Range(-extent, extent), random.Range(-extent, extent)};
}

Quaternion RandomRotation(RandomStream& random) {
    return Quaternion::Euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f));
}

// Callers pass i % 3, which gives each kind an equal share of the layouts. No shape reaches
// further than about 5.2 m from the world origin: a box centre at most 1.73 m out plus a half
// diagonal of at most 3.46 m.
WorldShape RandomTarget(RandomStream& random, int kind) {
    Vector3 center = RandomVector(random, 1.0f);
    switch (kind) {
        case 0:
            return WorldShape::MakeBox(center, RandomRotation(random),
                                       {random.Range(0.2f, 2.0f), random.Range(0.2f, 2.0f), random.Range(0.2f, 2.0f)});
        case 1: return WorldShape::MakeSphere(center, random.Range(0.2f, 2.0f));
        default:
            // The two ends use separate random offsets, so the capsule varies in length and
            // direction and need not be centred on the drawn point.
            return WorldShape::MakeCapsule(center + RandomVector(random, 1.0f), center - RandomVector(random, 1.0f),
                                           random.Range(0.2f, 1.0f));
    }
}

// The exact sphere sweeps (used for sphere casts) and the GJK sweeps (used for box and capsule casts) are
// written independently; on the same random layouts they must find the same contact.
TEST(WorldShapeTest, ExactSphereSweepsAgreeWithTheGjkSweep) {
    RandomStream random(1234);
    int hits = 0;
    for (int i = 0; i < 600; ++i) {
        SCOPED_TRACE(i);
        WorldShape target = RandomTarget(random, i % 3);
        float radius = random.Range(0.05f, 1.0f);
        Vector3 origin = RandomVector(random, 1.0f).normalized() * 8.0f;
        // Aiming up to 2 m off the centre on each axis makes some casts miss, so agreement on
        // misses is tested too.
        Vector3 aim = target.center + RandomVector(random, 2.0f);
        Vector3 direction = (aim - origin).normalized();
        // A sweep that starts in contact has no moment of first touch to compare.
        if (target.OverlapsSphere(origin, radius)) {
            continue;
        }

        // The range of 20 exceeds the farthest possible surface, about 8 + 5.2 = 13.2 m away, so a
        // miss comes from the direction and not from the range.
        std::optional<ShapeHit> exact = target.SphereCast(origin, radius, direction, 20.0f);
        std::optional<ShapeHit> gjk =
            ConvexQueries::Sweep(WorldShape::MakeSphere(origin, radius), direction, 20.0f, target);

        // An assert, because the lines below dereference both results once one of them is known to
        // hold a hit.
        ASSERT_EQ(exact.has_value(), gjk.has_value());
        if (!exact) {
            continue;
        }
        ++hits;
        EXPECT_NEAR(exact->distance, gjk->distance, 2e-3f);
        EXPECT_LT((exact->point - gjk->point).magnitude(), 0.05f);
        // For unit normals, a dot product of 0.99 allows about 8 degrees between them.
        EXPECT_GT(Vector3::Dot(exact->normal, gjk->normal), 0.99f);
        // The contact point is on the target's surface and the normal faces the incoming sphere.
        EXPECT_LT((target.ClosestPoint(exact->point) - exact->point).magnitude(), 1e-3f);
        EXPECT_LE(Vector3::Dot(exact->normal, direction), 1e-3f);
    }
    // Keeps the test from passing on misses alone: more than half of the 600 layouts have to reach
    // the contact checks.
    EXPECT_GT(hits, 300);
}

// A ray is a sweep of a vanishing sphere.
TEST(WorldShapeTest, RaycastsAgreeWithSweepsOfATinySphere) {
    RandomStream random(99);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        WorldShape target = RandomTarget(random, i % 3);
        Vector3 origin = RandomVector(random, 1.0f).normalized() * 8.0f;
        Vector3 direction = (target.center + RandomVector(random, 2.0f) - origin).normalized();
        if (target.Contains(origin)) {
            continue;
        }

        std::optional<ShapeHit> ray = target.Raycast(origin, direction, 20.0f);
        // On a head-on hit the sphere stops its radius of 1e-4 short of where the ray lands, well
        // within the 1e-3 allowed below.
        std::optional<ShapeHit> sweep = target.SphereCast(origin, 1e-4f, direction, 20.0f);

        ASSERT_EQ(ray.has_value(), sweep.has_value());
        if (ray) {
            EXPECT_NEAR(ray->distance, sweep->distance, 1e-3f);
            EXPECT_GT(Vector3::Dot(ray->normal, sweep->normal), 0.99f);
        }
    }
}

struct ClosestCase {
    const char* name;
    WorldShape shape;
    Vector3 query;
    Vector3 expected;
};

TEST(WorldShapeTest, ClosestPointIsOnTheSurfaceOrThePointItself) {
    // Box sizes are half extents, so {1, 2, 3} has its face at x = 1. The turned box swings its 3
    // m z extent onto the x axis, hence (3, 0, 0). The capsule ending at y = 4 with radius 1
    // reaches y = 5.
    const ClosestCase cases[] = {
        {"outside a box face", WorldShape::MakeBox({0, 0, 0}, Quaternion::identity, {1, 2, 3}), {5, 0, 0}, {1, 0, 0}},
        {"beyond a box corner", WorldShape::MakeBox({0, 0, 0}, Quaternion::identity, {1, 2, 3}), {5, 5, 5}, {1, 2, 3}},
        {"inside a box", WorldShape::MakeBox({0, 0, 0}, Quaternion::identity, {1, 2, 3}), {0.5f, 1, 1}, {0.5f, 1, 1}},
        {"turned box", WorldShape::MakeBox({0, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 3}), {5, 0, 0}, {3, 0, 0}},
        {"outside a sphere", WorldShape::MakeSphere({1, 0, 0}, 2), {1, 10, 0}, {1, 2, 0}},
        {"beyond a capsule end", WorldShape::MakeCapsule({0, 0, 0}, {0, 4, 0}, 1), {0, 10, 0}, {0, 5, 0}},
        {"beside a capsule", WorldShape::MakeCapsule({0, 0, 0}, {0, 4, 0}, 1), {3, 2, 0}, {1, 2, 0}},
    };
    for (const ClosestCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 closest = c.shape.ClosestPoint(c.query);
        EXPECT_LT((closest - c.expected).magnitude(), 1e-5f);
    }
}

TEST(WorldShapeTest, TrianglesAreHitFromEitherSide) {
    Vector3 a(0, 0, 0);
    Vector3 b(2, 0, 0);
    Vector3 c(0, 2, 0);
    // The triangle covers x + y <= 2 in the z = 0 plane. The point (0.5, 0.5) sums to 1 and is
    // inside; (1.5, 1.5) sums to 3 and is outside, though within the triangle's bounding square.
    auto front = WorldShape::RaycastTriangle({0.5f, 0.5f, -3}, {0, 0, 1}, 10, a, b, c);
    auto back = WorldShape::RaycastTriangle({0.5f, 0.5f, 3}, {0, 0, -1}, 10, a, b, c);
    auto outside = WorldShape::RaycastTriangle({1.5f, 1.5f, -3}, {0, 0, 1}, 10, a, b, c);
    ASSERT_TRUE(front && back);
    EXPECT_FLOAT_EQ(front->distance, 3.0f);
    // The normal faces back along the ray and does not follow the winding of a, b and c, so the
    // two sides report opposite normals.
    EXPECT_EQ(front->normal, Vector3(0, 0, -1));
    EXPECT_EQ(back->normal, Vector3(0, 0, 1));
    EXPECT_FALSE(outside);
}

}  // namespace
