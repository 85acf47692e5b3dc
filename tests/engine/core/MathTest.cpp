/*
 * Pins the numeric behavior of the engine's scalar, vector, matrix, bounds, rect and color types
 * with small inputs whose answers can be worked out by hand. Many tests build a table of named
 * rows and loop over it, with SCOPED_TRACE naming the row that fails. Others call one function
 * over simulated frames or apply a chain of changes to one object, so there the order of
 * statements matters. Vectors are compared through the tolerant helpers of math_expect, which
 * print both values on failure. The tests share no mutable state, so each can run alone.
 */
#include "engine/core/Math.h"

#include "tests/engine/core/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Bounds;
using engine::Color;
using engine::Color32;
using engine::Mathf;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using math_expect::Vector2Near;
using math_expect::VectorNear;

namespace {

// Actual is filled by calling the function inside the table initializer, so a row holds a finished
// result and the loop only compares it.
struct ScalarCase {
    const char* Name;
    float Actual;
    float Expected;
};

TEST(Mathf, WrapsAnglesAndRanges) {
    const ScalarCase cases[] = {
        {"Repeat past one length", Mathf::Repeat(370.0f, 360.0f), 10.0f},
        {"Repeat of a negative value", Mathf::Repeat(-10.0f, 360.0f), 350.0f},
        {"Repeat of an exact multiple", Mathf::Repeat(720.0f, 360.0f), 0.0f},
        {"Repeat with fractions", Mathf::Repeat(5.5f, 2.0f), 1.5f},
        {"PingPong rising", Mathf::PingPong(1.0f, 2.0f), 1.0f},
        {"PingPong at the top", Mathf::PingPong(2.0f, 2.0f), 2.0f},
        {"PingPong falling", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong back at the start", Mathf::PingPong(4.0f, 2.0f), 0.0f},
        {"PingPong of a negative time", Mathf::PingPong(-1.0f, 2.0f), 1.0f},
        {"DeltaAngle across 0", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards across 0", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle of a half turn", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle over several turns", Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f},
        {"DeltaAngle negative", Mathf::DeltaAngle(0.0f, -90.0f), -90.0f},
        {"LerpAngle across 360", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle backwards across 360", Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f},
        {"LerpAngle takes the short way", Mathf::LerpAngle(0.0f, 270.0f, 0.5f), -45.0f},
        {"LerpAngle clamps t", Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f},
        {"MoveTowardsAngle across 0", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle arrives", Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
        {"MoveTowards steps", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards does not overshoot", Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f},
        {"InverseLerp with equal bounds", Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f},
        {"InverseLerp midway", Mathf::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f},
        {"InverseLerp clamps", Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f},
        {"InverseLerp with reversed bounds", Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f},
        {"Lerp clamps t", Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f},
        {"LerpUnclamped extrapolates", Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f},
        {"SmoothStep midway", Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"SmoothStep eases in", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"Clamp float", Mathf::Clamp(1.5f, 0, 1), 1.0f},
        {"Clamp01 below", Mathf::Clamp01(-0.5f), 0.0f},
        {"Sign of zero is one", Mathf::Sign(0.0f), 1.0f},
        {"Sign of negative zero is one", Mathf::Sign(-0.0f), 1.0f},
        {"Sign of a negative", Mathf::Sign(-3.0f), -1.0f},
        {"Max of a list", Mathf::Max({1.0f, 7.5f, -2.0f}), 7.5f},
        {"Min of a list", Mathf::Min({1.0f, 7.5f, -2.0f}), -2.0f},
        {"Min of an empty list", Mathf::Min(std::initializer_list<float>{}), 0.0f},
        {"Log with a base", Mathf::Log(8.0f, 2.0f), 3.0f},
    };
    for (const ScalarCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, so one run
        // reports all the broken cases.
        EXPECT_NEAR(c.Actual, c.Expected, 1e-4f);
    }
}

struct RoundCase {
    float Value;
    // Kept as a float so one column serves both Round, compared directly, and RoundToInt, compared
    // after a cast.
    float Rounded;
    int Floor;
    int Ceil;
};

// A half goes to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and 3.5 gives 4.
// Rounding halves away from zero would fail on 0.5 and 2.5. The negative rows also separate floor
// from truncation, since -2.6 must floor to -3 and ceil to -2.
TEST(Mathf, RoundsHalvesToEven) {
    const RoundCase cases[] = {
        {0.5f, 0.0f, 0, 1},   {1.5f, 2.0f, 1, 2},     {2.5f, 2.0f, 2, 3},     {3.5f, 4.0f, 3, 4},
        {-0.5f, 0.0f, -1, 0}, {-1.5f, -2.0f, -2, -1}, {-2.5f, -2.0f, -3, -2}, {2.4f, 2.0f, 2, 3},
        {2.6f, 3.0f, 2, 3},   {-2.6f, -3.0f, -3, -2}, {7.0f, 7.0f, 7, 7},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.Value);
        // For -0.5 the result may be negative zero; EXPECT_FLOAT_EQ treats that as equal to the 0
        // in the table.
        EXPECT_FLOAT_EQ(Mathf::Round(c.Value), c.Rounded);
        EXPECT_EQ(Mathf::RoundToInt(c.Value), static_cast<int>(c.Rounded));
        EXPECT_EQ(Mathf::FloorToInt(c.Value), c.Floor);
        EXPECT_EQ(Mathf::CeilToInt(c.Value), c.Ceil);
    }
    // Converting NaN or an out-of-range float to int is undefined in C++, so these lines fix a
    // definite answer. It is the smallest int even for 1e20, which is large and positive, so
    // callers can't read the sign of the input from it.
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::FloorToInt(1e20f), std::numeric_limits<int>::min());
}

TEST(Mathf, IntOverloadsAndComparisons) {
    EXPECT_EQ(Mathf::Clamp(12, 0, 10), 10);
    EXPECT_EQ(Mathf::Max({3, 9, -4}), 9);
    EXPECT_EQ(Mathf::Abs(-4), 4);
    // Near 1 the next float is about 1.2e-7 away, so adding 1e-7 lands one step up and must still
    // count as equal, while a gap of 1e-4 must not.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // Comparing with zero needs an absolute floor in the tolerance, because one scaled only by the
    // operands shrinks to almost nothing here.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    // Zero is worth its own check: the common bit test n & (n - 1) gives 0 for it and would accept
    // it as a power of two.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
}

struct DampCase {
    const char* Name;
    float StartVelocity;
    // In units per second. Infinity means no cap, and then the per-frame step limit in the loop is
    // infinite too and holds for whatever step is taken.
    float MaxSpeed;
};

// Simulates 500 frames of 0.02 s, or 10 seconds, moving from 0 to 10. SmoothDamp updates velocity
// through its reference argument, so the same variable must be handed back on the next frame; a
// fresh one per frame would lose the motion built up so far.
TEST(MathfSmoothDamp, ConvergesWithoutOvershoot) {
    const DampCase cases[] = {
        {"from rest", 0.0f, Mathf::Infinity},
        {"from rest with a speed cap", 0.0f, 5.0f},
        {"rushing in would carry past the target", 200.0f, Mathf::Infinity},
    };
    for (const DampCase& c : cases) {
        SCOPED_TRACE(c.Name);
        float position = 0.0f;
        float velocity = c.StartVelocity;
        constexpr float kStep = 0.02f;
        for (int frame = 0; frame < 500; ++frame) {
            float previous = position;
            position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, c.MaxSpeed, kStep);
            // The first two limits together forbid passing the target and springing back. With the
            // cap of 5, the third allows at most 5 * 0.02 = 0.1 per frame, plus a little for
            // rounding. ASSERT stops at the first bad frame instead of repeating the failure for
            // the rest of the run.
            ASSERT_LE(position, 10.0f);
            ASSERT_GE(position, previous);
            ASSERT_LE(position - previous, c.MaxSpeed * kStep + 1e-4f);
        }
        EXPECT_NEAR(position, 10.0f, 1e-3f);
        // Arriving is not enough: leftover velocity would push the value off again on later
        // frames.
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
}

// With a time step of 0 and no distance left, dividing the distance by the step would be 0 / 0. A
// NaN in either the position or the velocity fails these comparisons, because NaN equals nothing.
TEST(MathfSmoothDamp, PausedFrameAtTheTargetStaysFinite) {
    float velocity = 0.0f;
    float position = Mathf::SmoothDamp(4.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_FLOAT_EQ(position, 4.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
}

TEST(MathfSmoothDamp, AngleTakesTheShortWayAcrossZero) {
    float angle = 350.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
        // The short way climbs from 350 towards 370, so a drop below 350 means the angle turned
        // back the long way or was wrapped to 0..360 in between.
        ASSERT_GE(angle, 350.0f);
    }
    // DeltaAngle ignores whole turns, so an end value of about 370 counts as having reached 10.
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
}

TEST(VectorSmoothDamp, ClosesInOnTheTargetWithoutPassingIt) {
    Vector3 target{3, -4, 12};
    Vector3 position;
    Vector3 velocity = target * 30.0f;  // fast enough to fly past without the landing check
    float previousDistance = Vector3::Distance(position, target);
    for (int frame = 0; frame < 400; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, 20.0f, 0.02f);
        float distance = Vector3::Distance(position, target);
        ASSERT_LE(distance, previousDistance + 1e-5f);
        // The distance could still shrink while the position slips slightly past the target. This
        // dot product turns negative as soon as the position crosses the plane through the target,
        // so it catches that case.
        ASSERT_GE(Vector3::Dot(target - position, target), -1e-4f);
        previousDistance = distance;
    }
    EXPECT_TRUE(VectorNear(position, target, 1e-3f));

    // Repeats the run for the 2D overload without a speed cap, checking only where it ends.
    Vector2 flat;
    Vector2 flatVelocity;
    for (int frame = 0; frame < 400; ++frame) {
        flat = Vector2::SmoothDamp(flat, {5, 5}, flatVelocity, 0.25f, Mathf::Infinity, 0.02f);
    }
    EXPECT_TRUE(Vector2Near(flat, {5, 5}, 1e-3f));
}

struct NormalizeCase {
    const char* Name;
    Vector3 Input;
    Vector3 Expected;
};

// Runs each row through the static function, the in-place method and the 2D and 4D versions, so
// they have to agree on the cutoff. The inputs have z = 0, so dropping to two dimensions leaves
// their length unchanged. The cutoff applies to the length itself: 2e-5 is above it and must come
// out as a full unit vector.
TEST(Vector, NormalizeGivesZeroBelowOneHundredThousandth) {
    const NormalizeCase cases[] = {
        {"zero", Vector3::zero, Vector3::zero},
        {"below the threshold", {1e-6f, 0, 0}, Vector3::zero},
        {"just above the threshold", {2e-5f, 0, 0}, Vector3::right},
        {"ordinary", {3, 4, 0}, {0.6f, 0.8f, 0}},
    };
    for (const NormalizeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(VectorNear(Vector3::Normalize(c.Input), c.Expected));
        // Normalize() changes the object it is called on, so it works on a copy and leaves the
        // table row as it was.
        Vector3 inPlace = c.Input;
        inPlace.Normalize();
        EXPECT_TRUE(VectorNear(inPlace, c.Expected));
        EXPECT_TRUE(Vector2Near(Vector2(c.Input).normalized(), Vector2(c.Expected)));
        EXPECT_TRUE(VectorNear(Vector3(Vector4(c.Input).normalized()), c.Expected));
    }
}

// A difference of about 1e-6 counts as equal and one of 1e-4 does not. The extra parentheses stop
// the macro from splitting its argument at the commas inside the braces. Writing != inside
// EXPECT_TRUE exercises that operator itself rather than a negated ==.
TEST(Vector, EqualityIsApproximate) {
    EXPECT_TRUE((Vector3{1, 2, 3} == Vector3{1.000001f, 2, 3}));
    EXPECT_TRUE((Vector3{1, 2, 3} != Vector3{1.0001f, 2, 3}));
    EXPECT_TRUE((Vector2{1, 2} == Vector2{1, 2.000001f}));
    EXPECT_TRUE((Vector4{1, 2, 3, 4} != Vector4{1, 2, 3, 4.001f}));
}

// Crossing X with Y gives +Z, so these lines tie forward to +Z. Together with right as +X and up
// as +Y that makes the frame left-handed, and the signs of the yaw, pitch and roll tests depend on
// it.
TEST(Vector, WorldIsLeftHandedWithYUp) {
    EXPECT_TRUE(VectorNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
    EXPECT_TRUE(VectorNear(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
    EXPECT_TRUE(VectorNear(-Vector3::forward, Vector3::back));
}

TEST(Vector, ConvertsBetweenTwoAndThreeDimensions) {
    // Copy initialization compiles only while these conversions are implicit. Lifting to 3D fills
    // z with 0, flattening drops z, and going from 4D drops w without dividing by it: (7, 8, 9,
    // 10) becomes (7, 8, 9).
    Vector3 lifted = Vector2{1, 2};
    Vector2 flattened = Vector3{4, 5, 6};
    Vector3 fromFour = Vector4{7, 8, 9, 10};

    EXPECT_TRUE(VectorNear(lifted, {1, 2, 0}));
    EXPECT_TRUE(Vector2Near(flattened, {4, 5}));
    EXPECT_TRUE(VectorNear(fromFour, {7, 8, 9}));
    EXPECT_FLOAT_EQ(Vector4(Vector3{1, 2, 3}).w, 0.0f);
}

struct AngleCase {
    const char* Name;
    float Actual;
    float Expected;
};

// The unsigned angle ignores length and reads 0 for a zero vector instead of NaN. The sign of the
// 3D signed angle depends on the axis, so swapping up for down turns 90 into -90. In 2D there is
// no axis to pass, and counter-clockwise is positive.
TEST(Vector, AnglesInDegrees) {
    const AngleCase cases[] = {
        {"perpendicular", Vector3::Angle(Vector3::forward, Vector3::right), 90.0f},
        {"opposite", Vector3::Angle(Vector3::forward, Vector3::back), 180.0f},
        {"length ignored", Vector3::Angle(Vector3::forward, {0, 0, 9}), 0.0f},
        {"zero vector gives 0", Vector3::Angle(Vector3::zero, Vector3::right), 0.0f},
        {"diagonal", Vector3::Angle({1, 1, 0}, Vector3::right), 45.0f},
        {"signed: yaw right is positive", Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f},
        {"signed: yaw left is negative", Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f},
        {"signed: axis flips the sign", Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0f},
        {"2D counter-clockwise is positive", Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f},
        {"2D clockwise is negative", Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f},
        {"2D unsigned", Vector2::Angle({1, 1}, Vector2::left), 135.0f},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(c.Actual, c.Expected, 1e-3f);
    }
}

// Ties the sign convention of SignedAngle to that of AngleAxis: turning by some degrees and
// measuring must give the same number back. The turns stay inside -180..180, as a measured angle
// can't tell 190 from -170.
TEST(Vector, SignedAngleAgreesWithAngleAxis) {
    Vector3 axis = Vector3{0.3f, 1, -0.2f}.normalized();
    // The start vector must lie in the plane across the axis. With a part along the axis it would
    // sweep a cone, and the angle between start and end would be smaller than the turn.
    Vector3 from = Vector3::ProjectOnPlane({1, 0, 2}, axis);
    for (float degrees : {30.0f, -75.0f, 170.0f}) {
        Vector3 to = Quaternion::AngleAxis(degrees, axis) * from;
        EXPECT_NEAR(Vector3::SignedAngle(from, to, axis), degrees, 1e-2f);
    }
}

struct VectorCase {
    const char* Name;
    Vector3 Actual;
    Vector3 Expected;
};

// The normals here are deliberately not all unit length. For (1, 2, 3) and normal (0, 5, 0) the
// dot product is 10, and 10 / 25 * 5 = 2 is the y part to remove; skipping the division by the
// squared length would fail. A zero normal has no direction, so Project gives zero and
// ProjectOnPlane returns its input. The 2D results are lifted to 3D to share the table.
TEST(Vector, ProjectionsReflectionsAndClamps) {
    const VectorCase cases[] = {
        {"ProjectOnPlane removes the normal part", Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up), {1, 0, 3}},
        {"ProjectOnPlane with a long normal", Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}},
        {"ProjectOnPlane with a zero normal", Vector3::ProjectOnPlane({1, 2, 3}, Vector3::zero), {1, 2, 3}},
        {"Project keeps the normal part", Vector3::Project({1, 2, 3}, {0, 2, 0}), {0, 2, 0}},
        {"Project onto zero", Vector3::Project({1, 2, 3}, Vector3::zero), Vector3::zero},
        {"Reflect off the floor", Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}},
        {"Reflect off a wall", Vector3::Reflect({2, 0, 3}, Vector3::left), {-2, 0, 3}},
        {"Reflect in 2D", Vector3(Vector2::Reflect({1, -2}, Vector2::up)), {1, 2, 0}},
        {"ClampMagnitude shortens", Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}},
        {"ClampMagnitude leaves short vectors", Vector3::ClampMagnitude({3, 4, 0}, 10.0f), {3, 4, 0}},
        {"MoveTowards steps", Vector3::MoveTowards(Vector3::zero, {0, 0, 10}, 4.0f), {0, 0, 4}},
        {"MoveTowards arrives", Vector3::MoveTowards(Vector3::zero, {0, 0, 10}, 40.0f), {0, 0, 10}},
        {"Lerp clamps", Vector3::Lerp(Vector3::zero, Vector3::one, 3.0f), Vector3::one},
        {"Scale", Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}},
        {"Min", Vector3::Min({1, 5, 3}, {2, 3, 4}), {1, 3, 3}},
        {"Max", Vector3::Max({1, 5, 3}, {2, 3, 4}), {2, 5, 4}},
        {"Perpendicular turns counter-clockwise", Vector3(Vector2::Perpendicular({1, 0})), {0, 1, 0}},
    };
    for (const VectorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(VectorNear(c.Actual, c.Expected));
    }
}

// The angle limit is in radians, unlike Quaternion::RotateTowards, which takes degrees. Direction
// and length are limited separately: a quarter turn capped at PI / 4 stops at 45 degrees, and a
// length going from 2 to 4 capped at 1 stops at 3.
TEST(Vector, RotateTowardsTurnsAndStretchesByLimitedAmounts) {
    Vector3 turned = Vector3::RotateTowards(Vector3::forward * 2.0f, Vector3::right * 4.0f, Mathf::PI / 4.0f, 1.0f);
    EXPECT_NEAR(turned.magnitude(), 3.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward), 45.0f, 1e-2f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::right), 45.0f, 1e-2f);

    // Both limits exceed what is needed, so the result must land on the target without
    // overshooting in direction or length.
    Vector3 arrived = Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, Mathf::PI, 5.0f);
    EXPECT_TRUE(VectorNear(arrived, Vector3::right * 2.0f));

    // Opposite vectors don't define a single plane to turn in, so only the angle covered is
    // checked, not the direction taken.
    Vector3 reversed = Vector3::RotateTowards(Vector3::forward, Vector3::back, Mathf::PI / 2.0f, 0.0f);
    EXPECT_NEAR(Vector3::Angle(reversed, Vector3::forward), 90.0f, 1e-2f);
}

// Both arguments are changed in place. The normal keeps its direction and the tangent gives way:
// (1, 1, 0) loses its part along up and becomes (1, 0, 0).
TEST(Vector, OrthoNormalizeBuildsAUnitFrame) {
    Vector3 normal{0, 3, 0};
    Vector3 tangent{1, 1, 0};
    Vector3::OrthoNormalize(normal, tangent);
    EXPECT_TRUE(VectorNear(normal, Vector3::up));
    EXPECT_TRUE(VectorNear(tangent, Vector3::right));

    // A tangent parallel to the normal has nothing left once that part is removed, so some
    // perpendicular has to be picked. Which one is left open; the test asks only for unit length
    // and a right angle. The normal used here is the one already normalized above.
    Vector3 parallel{0, 2, 0};
    Vector3::OrthoNormalize(normal, parallel);
    EXPECT_NEAR(parallel.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(parallel, normal), 0.0f, 1e-5f);
}

// One infinite or NaN component is enough to make the whole vector count as not finite.
TEST(Vector, FiniteChecks) {
    EXPECT_TRUE(engine::IsFinite(Vector3{1, 2, 3}));
    EXPECT_FALSE(engine::IsFinite(Vector3{1, Mathf::Infinity, 3}));
    EXPECT_FALSE(engine::IsFinite(Vector2{std::nanf(""), 0}));
}

struct TrsCase {
    const char* Name;
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale;
};

// The mirrored row has a negative x scale, which makes the determinant negative (-1 * 2 * 2 = -4),
// so the inverse is tested on a matrix that flips handedness as well.
const TrsCase kTrsCases[] = {
    {"identity", Vector3::zero, Quaternion::identity, Vector3::one},
    {"moved and turned", {5, -2, 10}, Quaternion::Euler(10, 80, -30), Vector3::one},
    {"uneven scale", {1, 2, 3}, Quaternion::Euler(45, 0, 45), {2, 0.5f, 3}},
    {"mirrored", {-4, 0, 7}, Quaternion::Euler(0, 200, 15), {-1, 2, 2}},
};

// Fixes the order inside a TRS matrix: scale first, then rotate, then move. The uneven scales make
// a swap of scale and rotation show up as a wrong point.
TEST(Matrix, TrsPlacesPointsAndInverseTakesThemBack) {
    const Vector3 kPoints[] = {Vector3::zero, {1, 2, 3}, {-7, 0.5f, 4}};
    for (const TrsCase& c : kTrsCases) {
        SCOPED_TRACE(c.Name);
        Matrix4x4 m = Matrix4x4::TRS(c.Position, c.Rotation, c.Scale);
        Matrix4x4 inverse = m.inverse();
        for (Vector3 p : kPoints) {
            Vector3 placed = m.MultiplyPoint3x4(p);
            EXPECT_TRUE(VectorNear(placed, c.Position + c.Rotation * Vector3::Scale(c.Scale, p)));
            // The bottom row of a TRS matrix is 0, 0, 0, 1, so the version with the full
            // perspective divide has to agree with the 3x4 shortcut.
            EXPECT_TRUE(VectorNear(m.MultiplyPoint(p), placed));
            EXPECT_TRUE(VectorNear(inverse.MultiplyPoint3x4(placed), p));
            // Directions are scaled and turned but not moved, so the position is missing from the
            // expected value.
            EXPECT_TRUE(VectorNear(m.MultiplyVector(p), c.Rotation * Vector3::Scale(c.Scale, p)));
        }
        Matrix4x4 product = m * inverse;
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(product[i], Matrix4x4::identity[i], 1e-5f) << "entry " << i;
        }
    }
}

// Uses positive scales on purpose: a mirrored matrix can be split into scale and rotation in more
// than one way, so its parts would have no single right answer. A rotation has determinant 1,
// which leaves 2 * 3 * 4 = 24.
TEST(Matrix, DecomposesAPlainTrs) {
    Quaternion rotation = Quaternion::Euler(20, 130, -40);
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, rotation, {2, 3, 4});
    EXPECT_TRUE(VectorNear(m.lossyScale(), {2, 3, 4}));
    EXPECT_TRUE(math_expect::SameRotation(m.rotation(), rotation));
    EXPECT_TRUE(VectorNear(Vector3(m.GetColumn(3)), {1, 2, 3}));
    EXPECT_NEAR(m.determinant(), 24.0f, 1e-3f);
}

// Flattening y makes the determinant 0, so there is no inverse. Callers get the zero matrix rather
// than infinities or NaN and can test for it.
TEST(Matrix, SingularMatrixInvertsToZero) {
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero);
}

TEST(Matrix, ColumnsRowsAndTranspose) {
    Matrix4x4 m = Matrix4x4::zero;
    m.SetColumn(1, {1, 2, 3, 4});
    // Written after the column on purpose: the two cross at row 3, column 1, where the 6 replaces
    // the 4, as the m31 check below confirms.
    m.SetRow(3, {5, 6, 7, 8});

    EXPECT_FLOAT_EQ(m.m01, 1.0f);
    EXPECT_FLOAT_EQ(m.m21, 3.0f);
    EXPECT_FLOAT_EQ(m.m31, 6.0f);
    // The flat index runs down the columns, so 4 + 2 is column 1, row 2, the same entry as m21.
    EXPECT_FLOAT_EQ(m[4 + 2], 3.0f);
    EXPECT_EQ(m.transpose().GetRow(1), m.GetColumn(1));
    EXPECT_EQ(m.transpose().transpose(), m);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    // A default-constructed matrix is the identity, not zero, so code that wants an empty matrix
    // must start from Matrix4x4::zero as this test does.
    EXPECT_TRUE(Matrix4x4().isIdentity());
}

TEST(Matrix, PerspectiveMapsTheViewFrustumOntoClipSpace) {
    // Camera space looks down -Z, so the near plane sits at z = -near.
    Matrix4x4 projection = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    // Depth runs from -1 at the near plane to 1 at the far plane. MultiplyPoint has to divide by w
    // for this to hold. In the off-axis check below, z is taken from a point on the axis at the
    // same distance, because perspective depth is not linear and only x and y are of interest
    // there.
    EXPECT_TRUE(VectorNear(projection.MultiplyPoint({0, 0, -1}), {0, 0, -1}));
    EXPECT_TRUE(VectorNear(projection.MultiplyPoint({0, 0, -100}), {0, 0, 1}));
    // A 90 degree vertical field of view reaches y = distance; aspect 2 reaches x = 2 * distance.
    EXPECT_TRUE(VectorNear(projection.MultiplyPoint({20, 10, -10}), {1, 1, projection.MultiplyPoint({0, 0, -10}).z}));

    // Near and far are given as positive distances, although the matching points lie at z = -0.5
    // and z = -10.
    Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.0f);
    EXPECT_TRUE(VectorNear(ortho.MultiplyPoint({4, 2, -0.5f}), {1, 1, -1}));
    EXPECT_TRUE(VectorNear(ortho.MultiplyPoint({-4, -2, -10}), {-1, -1, 1}));
}

struct ContainsCase {
    const char* Name;
    Vector3 Point;
    bool Inside;
    Vector3 Closest;
};

// The closest point comes from clamping on each axis separately: (-3, -3, 9) goes to (0, -1, 4),
// at a squared distance of 9 + 4 + 25 = 38. For a point inside, the closest point is the point
// itself and the distance is 0.
TEST(BoundsTest, ContainsAndClosestPoint) {
    Bounds box({1, 1, 1}, {2, 4, 6});  // spans 0..2, -1..3, -2..4
    const ContainsCase cases[] = {
        {"center", {1, 1, 1}, true, {1, 1, 1}},
        {"on a face counts as inside", {2, 3, 4}, true, {2, 3, 4}},
        {"outside on one axis", {5, 1, 1}, false, {2, 1, 1}},
        {"outside past a corner", {-3, -3, 9}, false, {0, -1, 4}},
    };
    for (const ContainsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(box.Contains(c.Point), c.Inside);
        EXPECT_TRUE(VectorNear(box.ClosestPoint(c.Point), c.Closest));
        EXPECT_NEAR(box.SqrDistance(c.Point), (c.Point - c.Closest).sqrMagnitude(), 1e-4f);
    }
}

// The steps build on one another in a single box, so reordering them changes the expected numbers.
TEST(BoundsTest, EncapsulateGrowsJustEnough) {
    Bounds box(Vector3::zero, Vector3::one * 2.0f);
    box.Encapsulate(Vector3{4, 0, 0});
    EXPECT_TRUE(VectorNear(box.min(), {-1, -1, -1}));
    EXPECT_TRUE(VectorNear(box.max(), {4, 1, 1}));

    // This box spans y from 9 to 11, so only the top of the combined box moves up.
    box.Encapsulate(Bounds({0, 10, 0}, {2, 2, 2}));
    EXPECT_TRUE(VectorNear(box.max(), {4, 11, 1}));
    EXPECT_TRUE(VectorNear(box.min(), {-1, -1, -1}));

    box.Encapsulate(Vector3::zero);
    EXPECT_TRUE(VectorNear(box.size(), {5, 12, 2}));

    // The amount is added to the full size, so a side moves out by half of it: growing by 2 takes
    // min from -1 to -2.
    box.Expand(2.0f);
    EXPECT_TRUE(VectorNear(box.size(), {7, 14, 4}));
    EXPECT_TRUE(VectorNear(box.min(), {-2, -2, -2}));
}

TEST(BoundsTest, IntersectsAndRays) {
    Bounds box;
    box.SetMinMax({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(box.Intersects(Bounds({3, 1, 1}, {2, 2, 2})));  // touching faces
    EXPECT_FALSE(box.Intersects(Bounds({3.5f, 1, 1}, {2, 2, 2})));

    // The ray direction has length 3, yet the hit is expected at 5, the true distance from z = -5
    // to the face at z = 0. Without normalizing the direction it would read 5 / 3.
    std::optional<float> hit = box.IntersectRay(Ray({1, 1, -5}, {0, 0, 3}));
    // Must be an ASSERT, because the next line dereferences the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(*hit, 5.0f, 1e-5f);
    // A box behind the origin is not hit, nor is one the ray passes beside, while a ray that
    // starts inside counts as a hit.
    EXPECT_FALSE(box.IntersectRay(Ray({1, 1, -5}, Vector3::back)));
    EXPECT_FALSE(box.IntersectRay(Ray({5, 1, -5}, Vector3::forward)));
    EXPECT_TRUE(box.IntersectRay(Ray({1, 1, 1}, Vector3::up)));
    EXPECT_TRUE(VectorNear(Ray({1, 1, -5}, {0, 0, 3}).GetPoint(5.0f), {1, 1, 0}));
}

// The constructor takes x, y, width and height, while MinMaxRect takes the two corners. Unlike
// Bounds, where touching counts as intersecting, the maximum edges are left out, so neighbouring
// rects don't both claim a point on their shared edge.
TEST(RectTest, EdgesContainsAndOverlaps) {
    Rect rect = Rect::MinMaxRect(1, 2, 5, 4);
    EXPECT_FLOAT_EQ(rect.width, 4.0f);
    EXPECT_TRUE(Vector2Near(rect.center(), {3, 3}));
    EXPECT_TRUE(rect.Contains({1, 2}));   // minimum edges are inside
    EXPECT_FALSE(rect.Contains({5, 3}));  // maximum edges are not
    EXPECT_TRUE(rect.Contains(Vector3{4.9f, 3.9f, 100}));
    EXPECT_TRUE(rect.Overlaps(Rect(4, 3, 5, 5)));
    EXPECT_FALSE(rect.Overlaps(Rect(5, 2, 1, 1)));  // only touching

    // Moves only the left edge: xMax stays at 5, so the width grows from 4 to 5. SetCenter then
    // keeps that size, which puts the minimum at (10 - 2.5, 10 - 1).
    rect.SetXMin(0);
    EXPECT_FLOAT_EQ(rect.xMax(), 5.0f);
    EXPECT_FLOAT_EQ(rect.width, 5.0f);
    rect.SetCenter({10, 10});
    EXPECT_TRUE(Vector2Near(rect.size(), {5, 2}));
    EXPECT_TRUE(Vector2Near(rect.min(), {7.5f, 9}));
}

TEST(ColorTest, NamedColorsLerpAndBytes) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::red, Color::blue, 4.0f), Color::blue);
    // The operators work on alpha too; the two halves add up to 1 again, which is why the weights
    // have to sum to 1.
    EXPECT_EQ(Color::red * 0.5f + Color::green * 0.5f, Color(0.5f, 0.5f, 0, 1));
    EXPECT_EQ(Color::grey, Color::gray);
    EXPECT_FLOAT_EQ(Color::clear.a, 0.0f);
    // The named yellow is slightly off the pure mix of red and green, so don't expect 255, 255, 0.
    EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));

    // Channels are clamped to 0..1 before scaling, so 1.5 gives 255 and -1 gives 0. Scaling rounds
    // instead of truncating: 0.5 * 255 = 127.5 becomes 128.
    Color32 bytes = Color(1.5f, 0.5f, -1.0f, 1.0f);
    EXPECT_EQ(bytes, Color32(255, 128, 0, 255));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1.0f, 0.0f, 0.2f, 1.0f));
}

}  // namespace
