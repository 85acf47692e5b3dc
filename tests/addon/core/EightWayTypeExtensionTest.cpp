/*
 * Checks how a stick position becomes one of eight numbered directions, or 0 for none, and how an
 * input is reduced to the sign of each axis.
 */
#include "addon/core/EightWayTypeExtension.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct WayCase {
    const char* Name;
    Vector2 Input;
    int Expected;
};

// 1 up-right, then clockwise to 8 up; between two directions, or near the centre, 0.
TEST(EightWayTypeExtensionTest, MapsAStickToOneOfEightDirections) {
    // Pairs of near values fix the edges: with x at 0.7, a y of 0.24 is still right while 0.25 is
    // nothing, and up begins at 0.5 but not at 0.49. Both 0.25 and 0.5 are exact in a float.
    const WayCase cases[] = {
        {"up-right", {0.5f, 0.5f}, 1},
        {"right", {1.0f, 0.0f}, 2},
        {"right, slightly up", {0.7f, 0.24f}, 2},
        {"right, up at the centre band's edge", {0.7f, 0.25f}, 0},
        {"down-right", {0.5f, -0.5f}, 3},
        {"down", {0.0f, -1.0f}, 4},
        {"down-left", {-0.5f, -0.5f}, 5},
        {"left", {-1.0f, 0.1f}, 6},
        {"up-left", {-0.6f, 0.9f}, 7},
        {"up", {0.2f, 0.5f}, 8},
        {"just short of up", {0.0f, 0.49f}, 0},
        {"between up and up-right", {0.3f, 0.8f}, 0},
        {"zero", {0.0f, 0.0f}, 0},
        {"a whisper", {0.00001f, 0.0f}, 0},
    };
    for (const WayCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(EightWayTypeExtension::Get8WayType(c.Input), c.Expected);
        // The 7 in y would spoil the result if that axis were read.
        EXPECT_EQ(EightWayTypeExtension::Get8WayType(Vector3(c.Input.x, 7.0f, c.Input.y)), c.Expected)
            << "a 3D input uses x and z";
    }
}

TEST(EightWayTypeExtensionTest, ClampsEachAxisToItsSign) {
    // There is no dead band here: 0.2 becomes a full 1, and only an exact 0 stays 0.
    EXPECT_EQ(EightWayTypeExtension::ClampInput(Vector2(0.2f, -0.9f)), Vector2(1.0f, -1.0f));
    EXPECT_EQ(EightWayTypeExtension::ClampInput(Vector2(0.0f, 0.3f)), Vector2(0.0f, 1.0f));
    EXPECT_EQ(EightWayTypeExtension::ClampInput(Vector3(-0.1f, 5.0f, 0.0f)), Vector2(-1.0f, 0.0f));
}

}  // namespace
