/*
 * Pins down the edge behaviour of the numeric helpers in QIXMath: near-zero tests, decimal
 * rounding, range remapping and the sphere against box test. Cases sit in tables of named rows run
 * through one loop, with further checks for NaN, infinity and vectors beside them. SCOPED_TRACE
 * puts the row's name into a failure message, so a new case usually needs just a new row. Rounding
 * with a bad digit count also writes to the log, so that test alone runs on the engine fixture,
 * whose log it reads.
 */
#include "addon/core/QIXAABB.h"
#include "addon/core/QIXMath.h"
#include "tests/engine/core/MathExpect.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct CircaZeroCase {
    const char* Name;
    float Value;
    bool Expected;
};

// Comparisons with NaN are false, so the helper has to ask whether the value lies inside the
// bounds. Asking whether it lies outside and negating the answer would let NaN count as zero.
TEST(QIXMathTest, IsCircaZeroHasStrictBounds) {
    const CircaZeroCase cases[] = {
        {"zero", 0.0f, true},
        {"the bound itself is outside", 0.0001f, false},
        {"the negative bound is outside", -0.0001f, false},
        {"just inside", 0.00009f, true},
        {"just inside, negative", -0.00009f, true},
        {"not a number", kNaN, false},
        {"infinity", kInfinity, false},
    };
    for (const CircaZeroCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(QIXMath::IsCircaZero(c.Value), c.Expected);
    }
}

TEST(QIXMathTest, IsCircaZeroOfAVectorNeedsEveryComponent) {
    EXPECT_TRUE(QIXMath::IsCircaZero(Vector2(0.00009f, -0.00009f)));
    EXPECT_FALSE(QIXMath::IsCircaZero(Vector2(0.0f, 0.0001f)));
    EXPECT_FALSE(QIXMath::IsCircaZero(Vector2(kNaN, 0.0f)));
    EXPECT_TRUE(QIXMath::IsCircaZero(Vector3(0.00009f, 0.0f, -0.00005f)));
    EXPECT_FALSE(QIXMath::IsCircaZero(Vector3(0.0f, 0.0f, 0.0001f)));
    EXPECT_FALSE(QIXMath::IsCircaZero(Vector3(0.0001f, 0.0f, 0.0f)));
}

struct RoundCase {
    const char* Name;
    float Value;
    int Digits;
    float Expected;
};

// At two digits 0.125 is 12.5 hundredths and goes to 12, while 0.375 is 37.5 hundredths and goes
// to 38. Both are exact in binary, so they are true halves and show the tie rule rather than float
// error.
TEST(QIXMathTest, RoundSendsHalvesToTheEvenNeighbour) {
    const RoundCase cases[] = {
        {"half rounds down to even", 0.125f, 2, 0.12f},
        {"half rounds up to even", 0.375f, 2, 0.38f},
        {"negative half to even", -0.125f, 2, -0.12f},
        {"below half", 0.1249f, 2, 0.12f},
        {"above half", 0.1251f, 2, 0.13f},
        {"whole halves: 2.5", 2.5f, 0, 2.0f},
        {"whole halves: 3.5", 3.5f, 0, 4.0f},
        // 1.005 has no exact float; the nearest one lies just below the half.
        {"a decimal half that is not one in float", 1.005f, 2, 1.0f},
        {"a difference of floats", 1.2f - 0.5f, 2, 0.7f},
        {"four digits", 1.23456f, 4, 1.2346f},
        {"fifteen digits keeps a float", 0.1f, 15, 0.1f},
        {"too large to carry decimals", 3e16f, 2, 3e16f},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FLOAT_EQ(QIXMath::Round(c.Value, c.Digits), c.Expected);
    }
    // NaN is unequal even to itself, so it needs isnan instead of a table row with an expected
    // value.
    EXPECT_TRUE(std::isnan(QIXMath::Round(kNaN, 2)));
    EXPECT_EQ(QIXMath::Round(-kInfinity, 2), -kInfinity);
}

TEST(QIXMathTest, RoundOfAVectorRoundsEachComponent) {
    const Vector3 rounded = QIXMath::Round(Vector3(0.125f, 0.375f, -2.346f), 2);
    EXPECT_FLOAT_EQ(rounded.x, 0.12f);
    EXPECT_FLOAT_EQ(rounded.y, 0.38f);
    EXPECT_FLOAT_EQ(rounded.z, -2.35f);
}

class QIXMathLogTest : public testing_support::EngineFixture {};

// Digits outside 0..15 are a caller's mistake: one error line, and the value carries on unrounded.
TEST_F(QIXMathLogTest, RoundOutsideTheDigitRangeLogsAndLeavesTheValue) {
    for (int digits : {-1, 16}) {
        SCOPED_TRACE(digits);
        EXPECT_EQ(QIXMath::Round(1.23456f, digits), 1.23456f);
        // The count is 1 again on the second pass and for the vector below, so an earlier line
        // must no longer be counted by then. Keep ExpectError as the last step of each pass.
        EXPECT_EQ(log().Count(LogLevel::Error, "QIXMath.Round"), 1);
        ExpectError(std::to_string(digits));
    }
    const Vector3 value(0.125f, 0.375f, 1.0f);
    EXPECT_EQ(QIXMath::Round(value, 99), value);
    EXPECT_EQ(log().Count(LogLevel::Error, "QIXMath.Round"), 1) << "one line for the whole vector";
    ExpectError("99");
}

struct RemapCase {
    const char* Name;
    float Value;
    float InMin;
    float InMax;
    float OutMin;
    float OutMax;
    float Expected;
};

// The value's share of the input range is carried over to the output range. For an output of 1 to
// 0, the value 2 is 0.2 of the way, giving 1 - 0.2 = 0.8; for an input of 10 to 0, the value 8
// gives (8 - 10) / (0 - 10) = 0.2.
TEST(QIXMathTest, RemapIsLinearAndUnclamped) {
    const RemapCase cases[] = {
        {"middle", 5.0f, 0.0f, 10.0f, 0.0f, 1.0f, 0.5f},
        {"beyond the top is not clamped", 15.0f, 0.0f, 10.0f, 0.0f, 1.0f, 1.5f},
        {"below the bottom is not clamped", -5.0f, 0.0f, 10.0f, 0.0f, 1.0f, -0.5f},
        {"reversed output", 2.0f, 0.0f, 10.0f, 1.0f, 0.0f, 0.8f},
        {"offset ranges", 2.0f, 0.0f, 10.0f, 10.0f, 20.0f, 12.0f},
        {"reversed input", 8.0f, 10.0f, 0.0f, 0.0f, 1.0f, 0.2f},
    };
    for (const RemapCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FLOAT_EQ(QIXMath::Remap(c.Value, c.InMin, c.InMax, c.OutMin, c.OutMax), c.Expected);
    }
}

TEST(QIXMathTest, RemapWithEqualInputBoundsIsInfiniteOrNotANumber) {
    // Equal bounds are not guarded against: 2 / 0 gives infinity, -2 / 0 gives minus infinity and
    // 0 / 0 gives NaN. A caller that may pass equal bounds has to deal with these results.
    EXPECT_EQ(QIXMath::Remap(5.0f, 3.0f, 3.0f, 0.0f, 1.0f), kInfinity);
    EXPECT_EQ(QIXMath::Remap(1.0f, 3.0f, 3.0f, 0.0f, 1.0f), -kInfinity);
    EXPECT_TRUE(std::isnan(QIXMath::Remap(3.0f, 3.0f, 3.0f, 0.0f, 1.0f)));
    // An empty output range on top: 0 / 0 as well.
    EXPECT_TRUE(std::isnan(QIXMath::Remap(5.0f, 3.0f, 3.0f, 2.0f, 2.0f)));
}

struct SphereBoxCase {
    const char* Name;
    Vector3 Center;
    float Radius;
    bool Expected;
};

TEST(QIXMathTest, SphereAABBIntersectionCountsTouching) {
    const QIXAABB box{Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 1.0f, 1.0f)};
    const SphereBoxCase cases[] = {
        {"centre inside, no radius", Vector3(0.5f, 0.5f, 0.5f), 0.0f, true},
        {"touching a face", Vector3(2.0f, 0.5f, 0.5f), 1.0f, true},
        {"just short of a face", Vector3(2.0f, 0.5f, 0.5f), 0.999f, false},
        {"near an edge: distance squared 2", Vector3(2.0f, 2.0f, 0.5f), 1.5f, true},
        {"short of an edge", Vector3(2.0f, 2.0f, 0.5f), 1.4f, false},
        {"below the minimum corner", Vector3(-1.0f, -1.0f, -1.0f), 1.8f, true},
        {"far below the minimum corner", Vector3(-1.0f, -1.0f, -1.0f), 1.7f, false},
    };
    for (const SphereBoxCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(QIXMath::SphereAABBIntersection(c.Center, c.Radius, box), c.Expected);
    }
}

}  // namespace
