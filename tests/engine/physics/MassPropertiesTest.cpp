/*
 * Checks how a list of shapes and a total mass turn into a centre of mass and the moments of
 * inertia about x, y and z. Most answers sit in a table worked out by hand and run through one
 * loop. Two further tests take a very thin capsule and a centre of mass chosen by the caller. The
 * shapes are built directly, with no scene and no physics step, so a failure points at the mass
 * computation itself.
 */
#include "engine/physics/detail/MassProperties.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct MassCase {
    const char* name;
    std::vector<WorldShape> shapes;
    float mass;
    Vector3 centerOfMass;
    Vector3 inertia;
};

TEST(MassPropertiesTest, CentreAndInertiaFollowTheShapes) {
    const float half = 0.5f;
    // Boxes are given by half extents, so {0.5, 1, 1.5} is 1 x 2 x 3 and 12 kg gives x = 12 (4 +
    // 9) / 12 = 13. In the pair of unit boxes each weighs 1 kg and sits 1 m off the centre: 2 *
    // 1/6 = 1/3 about x, plus 2 * 1 * 1^2 about y and z.
    const MassCase cases[] = {
        {"a solid ball: 2/5 m r^2", {WorldShape::MakeSphere({0, 0, 0}, 2)}, 5, {0, 0, 0}, {8, 8, 8}},
        {"a box 1 x 2 x 3: m (b^2 + c^2) / 12",
         {WorldShape::MakeBox({0, 0, 0}, Quaternion::identity, {half, 1, 1.5f})},
         12,
         {0, 0, 0},
         {13, 10, 5}},
        {"the same box turned a quarter about y swaps x and z",
         {WorldShape::MakeBox({0, 0, 0}, Quaternion::Euler(0, 90, 0), {half, 1, 1.5f})},
         12,
         {0, 0, 0},
         {5, 10, 13}},
        {"an offset collider puts the centre on it",
         {WorldShape::MakeSphere({0, 1, 0}, 1)},
         1,
         {0, 1, 0},
         {0.4f, 0.4f, 0.4f}},
        {"two unit boxes 2 m apart: parallel axes add m d^2",
         {WorldShape::MakeBox({-1, 0, 0}, Quaternion::identity, {half, half, half}),
          WorldShape::MakeBox({1, 0, 0}, Quaternion::identity, {half, half, half})},
         2,
         {0, 0, 0},
         {1.0f / 3.0f, 2.0f + 1.0f / 3.0f, 2.0f + 1.0f / 3.0f}},
        {"mass goes by volume: a big and a small box",
         {WorldShape::MakeBox({0, 0, 0}, Quaternion::identity, {1, 1, 1}),
          WorldShape::MakeBox({9, 0, 0}, Quaternion::identity, {half, half, half})},
         9,
         {1, 0, 0},
         {0, 0, 0}},
        {"a capsule of no length is a ball",
         {WorldShape::MakeCapsule({0, 0, 0}, {0, 0, 0}, 1)},
         5,
         {0, 0, 0},
         {2, 2, 2}},
        {"no colliders: a ball of 0.5 m", {}, 10, {0, 0, 0}, {1, 1, 1}},
    };
    for (const MassCase& c : cases) {
        SCOPED_TRACE(c.name);
        MassProperties properties = MassProperties::Compute(c.shapes, c.mass);
        ExpectNear(properties.centerOfMass, c.centerOfMass, 1e-5f);
        // A zero inertia marks a row that checks the centre alone. There the volumes are 8 and 1,
        // so the centre lies at 9 * 1/9 = 1.
        if (c.inertia != Vector3::zero) {
            ExpectNear(properties.inertia, c.inertia, 1e-4f);
        }
    }
}

TEST(MassPropertiesTest, AThinCapsuleTurnsLikeARod) {
    // Radius 0.01, 10 m long: across its axis m L^2 / 12, about it almost nothing.
    MassProperties rod =
        MassProperties::Compute(std::vector<WorldShape>{WorldShape::MakeCapsule({0, -5, 0}, {0, 5, 0}, 0.01f)}, 12.0f);
    EXPECT_NEAR(rod.inertia.x, 100.0f, 0.5f);
    EXPECT_NEAR(rod.inertia.z, 100.0f, 0.5f);
    EXPECT_LT(rod.inertia.y, 0.01f);
}

TEST(MassPropertiesTest, AGivenCentreOfMassIsKeptAndTheInertiaMovesWithIt) {
    MassProperties properties =
        MassProperties::Compute(std::vector<WorldShape>{WorldShape::MakeSphere({0, 0, 0}, 1)}, 1.0f, Vector3(0, 2, 0));
    // The ball's own centre is 2 m below the given one, which adds 1 * 2^2 = 4 about x and z. The
    // shift runs along y, so y keeps 0.4.
    ExpectNear(properties.centerOfMass, {0, 2, 0}, 1e-6f);
    ExpectNear(properties.inertia, {0.4f + 4.0f, 0.4f, 0.4f + 4.0f}, 1e-5f);
}

}  // namespace
