#include "addon/core/QIXEngine.h"
#include "engine/core/Screen.h"
#include "tests/engine/core/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

struct LayerCase {
    const char* Name;
    int Mask;
    int Layer;
    bool Expected;
};

TEST(QIXEngineTest, LayerMaskContainsTakesTheLayerModulo32) {
    const LayerCase cases[] = {
        {"layer 4 in its own mask", 1 << 4, 4, true},
        {"layer 36 tests bit 4", 1 << 4, 36, true},
        {"layer 36 against a mask without bit 4", 1 << 5, 36, false},
        {"a neighbouring bit", 1 << 4, 5, false},
        {"the top bit", static_cast<int>(1u << 31), 31, true},
        {"layer -1 tests bit 31", static_cast<int>(1u << 31), -1, true},
        {"empty mask", 0, 0, false},
        {"every layer", -1, 17, true},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(QIXEngine::LayerMaskContains(LayerMask(c.Mask), c.Layer), c.Expected);
    }
}

// The cached centre is taken from the first screen size seen, so the fixture sizes the screen to match it:
// the mirroring and on-screen tests read the current size, the off-screen position reads the centre.
class QIXEngineScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Vector3& center = QIXEngine::ScreenCenter();
        Screen::SetResolution(static_cast<int>(center.x * 2.0f), static_cast<int>(center.y * 2.0f));
        cx = center.x;
        cy = center.y;
        width = cx * 2.0f;
        height = cy * 2.0f;
    }

    float cx = 0.0f;
    float cy = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

TEST_F(QIXEngineScreenTest, ScreenCenterIsHalfTheScreenAndStaysPut) {
    EXPECT_TRUE(math_expect::VectorNear(
        QIXEngine::ScreenCenter(),
        Vector3(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.0f)));
    Screen::SetResolution(640, 480);
    EXPECT_TRUE(math_expect::VectorNear(QIXEngine::ScreenCenter(), Vector3(cx, cy, 0.0f)))
        << "the centre is kept from its first read";
    Screen::SetResolution(static_cast<int>(width), static_cast<int>(height));
}

struct OnScreenCase {
    const char* Name;
    float X;  // fractions of the screen size
    float Y;
    float Z;
    bool Expected;
};

TEST_F(QIXEngineScreenTest, IsOnScreenIsStrictOnEveryEdge) {
    const OnScreenCase cases[] = {
        {"centre, in front", 0.5f, 0.5f, 1.0f, true},     {"on the left edge", 0.0f, 0.5f, 1.0f, false},
        {"on the right edge", 1.0f, 0.5f, 1.0f, false},   {"on the bottom edge", 0.5f, 0.0f, 1.0f, false},
        {"on the top edge", 0.5f, 1.0f, 1.0f, false},     {"at the camera plane", 0.5f, 0.5f, 0.0f, false},
        {"behind the camera", 0.5f, 0.5f, -3.0f, false},  {"just inside a corner", 0.001f, 0.999f, 0.01f, true},
        {"past the right edge", 1.2f, 0.5f, 1.0f, false},
    };
    for (const OnScreenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(QIXEngine::IsOnScreen(Vector3(c.X * width, c.Y * height, c.Z)), c.Expected);
    }
}

struct OffScreenCase {
    const char* Name;
    Vector3 Offset;  // from the screen centre, pixels; z is the depth
    float Border;
    // The expected point relative to the centre, in units of half the shorter side (s) and the difference
    // between the half sides (d = cx - cy), so the table holds for any landscape screen.
    float ExpectedS_X;
    float ExpectedD_X;
    float ExpectedS_Y;
    float ExpectedAngle;
};

TEST_F(QIXEngineScreenTest, OffScreenPositionMeetsTheInsetRectangle) {
    ASSERT_GE(cx, cy) << "the table below assumes a landscape screen";
    const float s = cy;
    const float d = cx - cy;
    const float quarter = 1.5707964f;
    const OffScreenCase cases[] = {
        {"straight up: top edge", Vector3(0.0f, 5000.0f, 1.0f), 0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
        {"straight down: bottom edge", Vector3(0.0f, -5000.0f, 1.0f), 0.0f, 0.0f, 0.0f, -1.0f, -2.0f * quarter},
        {"straight right: right edge", Vector3(5000.0f, 0.0f, 1.0f), 0.0f, 1.0f, 1.0f, 0.0f, -quarter},
        {"straight left: left edge", Vector3(-5000.0f, 0.0f, 1.0f), 0.0f, -1.0f, -1.0f, 0.0f, quarter},
        {"up-right diagonal meets the top", Vector3(1000.0f, 1000.0f, 1.0f), 0.0f, 1.0f, 0.0f, 1.0f, -0.5f * quarter},
        {"half border insets by half the short side", Vector3(0.0f, 5000.0f, 1.0f), 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
        {"half border on the right", Vector3(5000.0f, 0.0f, 1.0f), 0.5f, 0.5f, 1.0f, 0.0f, -quarter},
        {"behind the camera is mirrored", Vector3(100.0f, 100.0f, -1.0f), 0.0f, -1.0f, 0.0f, -1.0f, 1.5f * quarter},
        {"border 2 acts as border 1", Vector3(0.0f, 5000.0f, 1.0f), 2.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        // The inset rectangle has no height left, so even a sideways arrow meets it at the centre.
        {"border 1 leaves only the centre", Vector3(5000.0f, 0.0f, 1.0f), 1.0f, 0.0f, 0.0f, 0.0f, -quarter},
        {"negative border acts as border 0", Vector3(0.0f, 5000.0f, 1.0f), -3.0f, 0.0f, 0.0f, 1.0f, 0.0f},
    };
    for (const OffScreenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        float angle = 99.0f;
        const Vector3 position = QIXEngine::GetOffScreenPosition(Vector3(cx, cy, 0.0f) + c.Offset, angle, c.Border);
        const Vector3 expected(cx + c.ExpectedS_X * s + c.ExpectedD_X * d, cy + c.ExpectedS_Y * s, 0.0f);
        EXPECT_TRUE(math_expect::VectorNear(position, expected, 0.01f));
        // atan2 wraps at pi, so compare the direction rather than the raw number.
        EXPECT_NEAR(std::cos(angle), std::cos(c.ExpectedAngle), 1e-5f);
        EXPECT_NEAR(std::sin(angle), std::sin(c.ExpectedAngle), 1e-5f);
    }
}

TEST_F(QIXEngineScreenTest, OffScreenPositionMeetsTheSideForShallowDirections) {
    // A shallow line to the right leaves through the side: y = slope * half width.
    float angle = 0.0f;
    const Vector3 position = QIXEngine::GetOffScreenPosition(Vector3(cx + 1000.0f, cy + 100.0f, 1.0f), angle, 0.0f);
    EXPECT_TRUE(math_expect::VectorNear(position, Vector3(width, cy + 0.1f * cx, 0.0f), 0.01f));
    EXPECT_NEAR(angle, std::atan2(100.0f, 1000.0f) - 1.5707964f, 1e-5f);
}

TEST_F(QIXEngineScreenTest, OutOfRangeBordersMatchTheirClampedValues) {
    const Vector3 offsets[] = {Vector3(300.0f, 900.0f, 1.0f), Vector3(-2000.0f, 50.0f, 1.0f),
                               Vector3(10.0f, -700.0f, -5.0f)};
    for (const Vector3& offset : offsets) {
        const Vector3 target = Vector3(cx, cy, 0.0f) + offset;
        float angleA = 0.0f;
        float angleB = 0.0f;
        EXPECT_TRUE(math_expect::VectorNear(QIXEngine::GetOffScreenPosition(target, angleA, 2.0f),
                                            QIXEngine::GetOffScreenPosition(target, angleB, 1.0f)));
        EXPECT_EQ(angleA, angleB);
        EXPECT_TRUE(math_expect::VectorNear(QIXEngine::GetOffScreenPosition(target, angleA, -0.5f),
                                            QIXEngine::GetOffScreenPosition(target, angleB, 0.0f)));
    }
}

}  // namespace
