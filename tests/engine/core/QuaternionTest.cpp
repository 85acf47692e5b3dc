/*
 * Checks quaternion construction, composition, interpolation and read-back in the engine's
 * left-handed world. Expected results come from hand-worked turns or from a second route to the
 * same rotation, such as three single-axis turns against one Euler call. Rotations are mostly
 * compared with SameRotation, because a quaternion and its negation turn vectors alike. Individual
 * angles are compared only where the read-back has one agreed answer.
 */
#include "engine/core/Quaternion.h"

#include "engine/core/Vector3.h"
#include "tests/engine/core/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Quaternion;
using engine::Vector3;
using math_expect::SameRotation;
using math_expect::VectorNear;

namespace {

// Euler holds degrees as pitch in x, yaw in y and roll in z.
struct TurnCase {
    const char* Name;
    Vector3 Euler;
    Vector3 Input;
    Vector3 Expected;
};

// Worked out by hand in the left-handed, Y-up world: +yaw takes forward to right, +pitch takes forward
// down, +roll takes right up; the combined rows apply roll, then pitch, then yaw.
const TurnCase kTurnCases[] = {
    {"yaw 90 turns forward to right", {0, 90, 0}, Vector3::forward, Vector3::right},
    {"yaw -90 turns forward to left", {0, -90, 0}, Vector3::forward, Vector3::left},
    {"yaw 90 turns right to back", {0, 90, 0}, Vector3::right, Vector3::back},
    {"pitch 90 turns forward down", {90, 0, 0}, Vector3::forward, Vector3::down},
    {"pitch -90 turns forward up", {-90, 0, 0}, Vector3::forward, Vector3::up},
    {"roll 90 turns right up", {0, 0, 90}, Vector3::right, Vector3::up},
    {"roll 90 turns up left", {0, 0, 90}, Vector3::up, Vector3::left},
    {"pitch then yaw keeps down down", {90, 90, 0}, Vector3::forward, Vector3::down},
    {"pitch leaves right, yaw turns it back", {90, 90, 0}, Vector3::right, Vector3::back},
    {"roll before yaw: up goes left, then forward", {0, 90, 90}, Vector3::up, Vector3::forward},
    {"roll before pitch: up goes left and stays", {90, 0, 90}, Vector3::up, Vector3::left},
};

TEST(QuaternionEuler, TurnsRollThenPitchThenYaw) {
    for (const TurnCase& c : kTurnCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(VectorNear(Quaternion::Euler(c.Euler) * c.Input, c.Expected));
    }
}

// Turns about fixed world axes, so the z, x, y order of these steps is exactly what Euler
// promises. The product form is yaw * pitch * roll, with the rightmost applied first. Swapping two
// steps gives a different result for these mixed angles.
TEST(QuaternionEuler, MatchesTurningAboutZThenXThenYOneAtATime) {
    const Vector3 kAngles[] = {{30, 45, 60}, {-20, 170, 95}, {80, -30, -120}, {10, 0, 200}};
    const Vector3 kProbes[] = {Vector3::forward, Vector3::up, {1, 2, 3}};
    for (Vector3 angles : kAngles) {
        for (Vector3 probe : kProbes) {
            Vector3 stepped = Quaternion::AngleAxis(angles.z, Vector3::forward) * probe;
            stepped = Quaternion::AngleAxis(angles.x, Vector3::right) * stepped;
            stepped = Quaternion::AngleAxis(angles.y, Vector3::up) * stepped;
            EXPECT_TRUE(VectorNear(Quaternion::Euler(angles) * probe, stepped));
        }
    }
}

struct EulerReadBackCase {
    const char* Name;
    Vector3 Set;
    Vector3 Expected;
};

// Pitch reads back within 90 degrees of level, so 120 returns as 60 with yaw and roll both turned
// by 180, which is the same rotation. At straight up or down, yaw and roll turn about the same
// line and only their combination survives: looking down leaves 30 - 20 = 10, looking up leaves 30
// + 20 = 50. In both cases roll is reported as 0.
const EulerReadBackCase kEulerReadBackCases[] = {
    {"plain angles come back", {30, 45, 60}, {30, 45, 60}},
    {"negative angles come back positive", {-30, -45, -60}, {330, 315, 300}},
    {"whole turns are removed", {0, 370, -720}, {0, 10, 0}},
    {"identity reads zero, not 360", {0, 0, 0}, {0, 0, 0}},
    {"pitch past 90 flips yaw and roll", {120, 0, 0}, {60, 180, 180}},
    {"looking straight down keeps yaw", {90, 30, 0}, {90, 30, 0}},
    {"straight down folds roll into yaw", {90, 30, 20}, {90, 10, 0}},
    {"straight up folds roll into yaw", {-90, 30, 20}, {270, 50, 0}},
};

TEST(QuaternionEuler, EulerAnglesReadBackBetween0And360) {
    for (const EulerReadBackCase& c : kEulerReadBackCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(VectorNear(Quaternion::Euler(c.Set).eulerAngles(), c.Expected, 1e-3f));
    }
}

// Covers 17 * 9 * 9 = 1377 angle sets, including pitches of exactly 90 and -90. Different angles
// can describe the same rotation, so it is the rebuilt rotation that is compared. The step sizes
// are exact in binary, so the loops do reach 180.
TEST(QuaternionEuler, EulerAnglesRebuildTheSameRotationAcrossTheSphere) {
    for (float x = -180.0f; x <= 180.0f; x += 22.5f) {
        for (float y = -180.0f; y <= 180.0f; y += 45.0f) {
            for (float z = -180.0f; z <= 180.0f; z += 45.0f) {
                SCOPED_TRACE(testing::Message() << "euler " << x << ", " << y << ", " << z);
                Quaternion original = Quaternion::Euler(x, y, z);
                Vector3 angles = original.eulerAngles();
                for (float angle : {angles.x, angles.y, angles.z}) {
                    EXPECT_GE(angle, 0.0f);
                    // The upper limit is strict. Adding 360 to a tiny negative angle can round to
                    // exactly 360, which must be reported as 0 instead.
                    EXPECT_LT(angle, 360.0f);
                }
                EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), original));
            }
        }
    }
}

// Close to the poles yaw and roll are almost interchangeable, so the angles read back may differ
// from the ones set. These pitches approach the point where the straight-down case takes over, and
// the rotation must survive on both sides of it.
TEST(QuaternionEuler, NearlyStraightDownStillRebuildsTheSameRotation) {
    for (float pitch : {89.9f, 89.999f, 89.99999f, -89.999f}) {
        SCOPED_TRACE(pitch);
        Quaternion original = Quaternion::Euler(pitch, 40.0f, 25.0f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(original.eulerAngles()), original));
    }
}

struct LookCase {
    const char* Name;
    Vector3 Forward;
    Vector3 Up;
    Quaternion Expected;
};

// In the up hint row, roll -90 is what carries up to right. In the last two rows the direction is
// parallel to the hint, which then says nothing about roll, and the expected answer is a plain
// pitch. A zero direction falls back to the identity.
const LookCase kLookCases[] = {
    {"forward is no turn", Vector3::forward, Vector3::up, Quaternion::identity},
    {"length does not matter", {0, 0, 5}, Vector3::up, Quaternion::identity},
    {"right is yaw 90", Vector3::right, Vector3::up, Quaternion::Euler(0, 90, 0)},
    {"back is yaw 180", Vector3::back, Vector3::up, Quaternion::Euler(0, 180, 0)},
    {"up hint sets the roll", Vector3::forward, Vector3::right, Quaternion::Euler(0, 0, -90)},
    {"zero forward gives identity", Vector3::zero, Vector3::up, Quaternion::identity},
    {"looking straight down pitches 90", Vector3::down, Vector3::up, Quaternion::Euler(90, 0, 0)},
    {"looking straight up pitches -90", Vector3::up, Vector3::up, Quaternion::Euler(-90, 0, 0)},
};

TEST(QuaternionLookRotation, PointsForwardAlongTheGivenDirection) {
    for (const LookCase& c : kLookCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.Forward, c.Up), c.Expected));
    }
}

// The hint is not perpendicular to the direction, so both can't be met. Forward wins exactly, and
// up becomes the hint with its part along forward removed and the rest normalized.
TEST(QuaternionLookRotation, KeepsUpAsCloseToTheHintAsItCan) {
    Vector3 forward{1, -2, 3};
    Vector3 hint{0.2f, 1, 0};
    Quaternion look = Quaternion::LookRotation(forward, hint);

    EXPECT_TRUE(VectorNear(look * Vector3::forward, forward.normalized()));
    Vector3 up = look * Vector3::up;
    EXPECT_NEAR(Vector3::Dot(up, forward), 0.0f, 1e-5f);
    EXPECT_TRUE(VectorNear(up, Vector3::ProjectOnPlane(hint, forward).normalized()));
}

struct FromToCase {
    const char* Name;
    Vector3 From;
    Vector3 To;
};

// The opposite pairs are the hard ones: their cross product is zero, so it gives no axis to turn
// about.
const FromToCase kFromToCases[] = {
    {"quarter turn", Vector3::forward, Vector3::right},       {"unnormalized inputs", {0, 0, 3}, {0, 7, 7}},
    {"arbitrary directions", {1, 2, 3}, {-3, 0.5f, 1}},       {"same direction", {1, 1, 0}, {2, 2, 0}},
    {"opposite directions", Vector3::forward, Vector3::back}, {"opposite along up", Vector3::up, Vector3::down},
};

// Landing on the target direction alone would also allow an extra twist around it. Requiring the
// turn to equal the angle between the vectors leaves only the shortest rotation.
TEST(QuaternionFromToRotation, TakesFromOntoToByTheAngleBetweenThem) {
    for (const FromToCase& c : kFromToCases) {
        SCOPED_TRACE(c.Name);
        Quaternion turn = Quaternion::FromToRotation(c.From, c.To);

        EXPECT_TRUE(VectorNear(turn * c.From.normalized(), c.To.normalized()));
        float turned = 0.0f;
        Vector3 axis;
        turn.ToAngleAxis(turned, axis);
        // Wider than the other tolerances, because angles near 0 and 180 lose precision when they
        // are recovered from a cosine.
        EXPECT_NEAR(turned, Vector3::Angle(c.From, c.To), 0.05f);
    }
}

// For opposite vectors, any axis across them would satisfy the general test. This one requires a
// yaw, so something that turns around doesn't end up upside down.
TEST(QuaternionFromToRotation, TurningAroundStaysLevel) {
    Quaternion turn = Quaternion::FromToRotation(Vector3::forward, Vector3::back);
    EXPECT_TRUE(VectorNear(turn * Vector3::up, Vector3::up));
}

TEST(QuaternionInterpolation, SlerpHalfwayIsHalfTheTurn) {
    Quaternion from = Quaternion::Euler(0, 0, 0);
    Quaternion to = Quaternion::Euler(0, 90, 0);
    // The same rotation as the target with the opposite sign. Interpolation must flip it to take
    // the short way; otherwise the halfway point would be yaw -135 instead of 45.
    Quaternion negatedTo{-to.x, -to.y, -to.z, -to.w};

    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, negatedTo, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Lerp agrees with Slerp at the midpoint by symmetry; at other values of t the two can differ
    // slightly, so don't extend this check to them.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Slerp clamps t to 1 and stops at the target, while the unclamped version carries on to twice
    // the turn, 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Equal ends have no angle between them, where the usual formula would divide by the sine of
    // 0.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(to, to, 0.3f), to));
}

// The step is in degrees. Taking 30 of a 90 degree turn leaves 60, a step of 120 stops at the
// target, and a step of 0 stays put.
TEST(QuaternionInterpolation, RotateTowardsCapsTheStep) {
    Quaternion from = Quaternion::Euler(0, 0, 0);
    Quaternion to = Quaternion::Euler(0, 90, 0);

    Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
    EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0, 30, 0)));
    EXPECT_NEAR(Quaternion::Angle(step, to), 60.0f, 0.2f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 120.0f), to));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 0.0f), from));
}

TEST(QuaternionAlgebra, InverseUndoesAndAngleMeasuresTheDifference) {
    Quaternion turn = Quaternion::Euler(25, -70, 130);
    Quaternion negated{-turn.x, -turn.y, -turn.z, -turn.w};

    EXPECT_TRUE(SameRotation(turn * Quaternion::Inverse(turn), Quaternion::identity));
    EXPECT_TRUE(VectorNear(Quaternion::Inverse(turn) * (turn * Vector3{1, 2, 3}), {1, 2, 3}));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 0.01f);
    // Angle has to ignore the sign of the dot product. Here that product is close to -1, which
    // would read as 360 degrees if taken as it is.
    EXPECT_FLOAT_EQ(Quaternion::Angle(turn, negated), 0.0f);
    // The engine's == tests the dot product, so the same rotation with the opposite sign is not equal.
    EXPECT_TRUE(turn == turn);
    EXPECT_FALSE(turn == negated);
}

// The two orders give different results, so swapping the operands of a product changes the
// rotation.
TEST(QuaternionAlgebra, ProductAppliesTheRightHandSideFirst) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // Pitch first takes forward down, which yaw leaves alone.
    EXPECT_TRUE(VectorNear((yaw * pitch) * Vector3::forward, Vector3::down));
    // Yaw first takes forward right, which pitch leaves alone.
    EXPECT_TRUE(VectorNear((pitch * yaw) * Vector3::forward, Vector3::right));
}

TEST(QuaternionAlgebra, AngleAxisRoundTripsThroughToAngleAxis) {
    Vector3 axis = Vector3{1, 2, -2}.normalized();
    float angle = 0.0f;
    Vector3 readAxis;

    Quaternion::AngleAxis(75.0f, axis).ToAngleAxis(angle, readAxis);
    EXPECT_NEAR(angle, 75.0f, 0.01f);
    EXPECT_TRUE(VectorNear(readAxis, axis));

    // The identity has no particular axis, so only the angle is checked. Going the other way, a
    // zero axis can't define a turn and gives the identity.
    Quaternion::identity.ToAngleAxis(angle, readAxis);
    EXPECT_FLOAT_EQ(angle, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30.0f, Vector3::zero), Quaternion::identity));
}

TEST(QuaternionAlgebra, NormalizeAndFiniteChecks) {
    // Its length is about 2.83, so normalizing gives (0, 0.707, 0, 0.707), where both values are
    // the sine and cosine of 45, half of the 90 degree yaw.
    Quaternion scaled{0, 2, 0, 2};
    EXPECT_TRUE(SameRotation(scaled.normalized(), Quaternion::Euler(0, 90, 0)));
    EXPECT_NEAR(Quaternion::Dot(scaled.normalized(), scaled.normalized()), 1.0f, 1e-6f);
    // A quaternion of length 0 can't be scaled to unit length, so it becomes the identity instead
    // of NaN.
    EXPECT_TRUE(SameRotation(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity));
    EXPECT_TRUE(engine::IsFinite(Quaternion::identity));
    EXPECT_FALSE(engine::IsFinite(Quaternion{std::nanf(""), 0, 0, 1}));
}

}  // namespace
