/*
 * Checks the samples a spline generates from its control points, for open and closed shapes, for
 * input it cannot use and for shapes read from scene data. Samples are made on construction and
 * again after a read, so the tests look at splinePoints directly with no call in between. An open
 * spline has (points - 1) * resolution + 1 samples, a closed one points * resolution.
 */
#include "addon/core/qvCatmullRom.h"
#include "tests/engine/core/MathExpect.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using math_expect::VectorNear;

namespace {

// Adds nothing of its own; the engine fixture supplies the ExpectWarning checks.
class qvCatmullRomTest : public testing_support::EngineFixture {};

TEST_F(qvCatmullRomTest, DefaultSplineIsFiveUpPointsGeneratedAtOnce) {
    const qvCatmullRom spline;
    ASSERT_EQ(spline.controlPoints.size(), 5u);
    for (const Vector3& point : spline.controlPoints) {
        EXPECT_TRUE(VectorNear(point, Vector3::up));
    }
    EXPECT_EQ(spline.resolution, 20);
    EXPECT_FALSE(spline.closedLoop);
    // Four open segments of 20 samples, and the end point.
    ASSERT_EQ(spline.splinePoints.size(), 81u);
    for (const qvCatmullRom::CatmullRomPoint& sample : spline.splinePoints) {
        EXPECT_TRUE(VectorNear(sample.position, Vector3::up));
        // Equal control points give no direction, and the tangent stays zero instead of turning
        // into NaN through a division by zero length.
        EXPECT_TRUE(VectorNear(sample.tangent, Vector3::zero));
    }
}

TEST_F(qvCatmullRomTest, CalculatePositionIsTheHermiteSegment) {
    const Vector3 start(0.0f, 0.0f, 0.0f);
    const Vector3 end(1.0f, 0.0f, 0.0f);
    // At t = 0 and t = 1 the tangents have no weight, so the curve meets its end points whatever
    // the tangents are.
    EXPECT_TRUE(VectorNear(qvCatmullRom::CalculatePosition(start, end, Vector3::up, Vector3::up, 0.0f), start));
    EXPECT_TRUE(VectorNear(qvCatmullRom::CalculatePosition(start, end, Vector3::up, Vector3::up, 1.0f), end));
    // At t = 0.5: 0.5 start + 0.125 tan1 + 0.5 end - 0.125 tan2.
    EXPECT_TRUE(VectorNear(qvCatmullRom::CalculatePosition(start, end, Vector3::up, Vector3::zero, 0.5f),
                           Vector3(0.5f, 0.125f, 0.0f)));
    // The end tangent counts negatively at the middle, so an upward one pulls the curve down by
    // 0.125.
    EXPECT_TRUE(VectorNear(qvCatmullRom::CalculatePosition(start, end, Vector3::zero, Vector3::up, 0.5f),
                           Vector3(0.5f, -0.125f, 0.0f)));
}

TEST_F(qvCatmullRomTest, EvenlySpacedPointsGiveAStraightEvenLine) {
    const qvCatmullRom spline(
        {Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, 0.0f, 2.0f), Vector3(0.0f, 0.0f, 3.0f)}, 4,
        false);
    // Three segments of 4 samples and the end point.
    ASSERT_EQ(spline.splinePoints.size(), 13u);
    for (std::size_t i = 0; i < spline.splinePoints.size(); ++i) {
        SCOPED_TRACE(i);
        const qvCatmullRom::CatmullRomPoint& sample = spline.splinePoints[i];
        // Sample 6, for example, lies at z = 1.5. Such even steps need a tangent of length 1 at
        // each control point, the two ends included; a shorter one would bunch the samples near
        // that point.
        EXPECT_TRUE(VectorNear(sample.position, Vector3(0.0f, 0.0f, static_cast<float>(i) * 0.25f)));
        EXPECT_TRUE(VectorNear(sample.tangent, Vector3::forward));
        EXPECT_TRUE(VectorNear(sample.normal, Vector3::up));
    }
}

TEST_F(qvCatmullRomTest, ClosedLoopPassesEveryPointAndJoinsTheFirst) {
    const std::vector<Vector3> square{Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 1.0f),
                                      Vector3(0.0f, 0.0f, 1.0f)};
    const qvCatmullRom spline(square, 5, true);
    // A closed loop has a fourth segment back to the start and no extra end point: 4 * 5 = 20.
    ASSERT_EQ(spline.splinePoints.size(), 20u);
    for (std::size_t i = 0; i < square.size(); ++i) {
        // Each segment begins exactly on its control point, so samples 0, 5, 10 and 15 are the
        // corners.
        EXPECT_TRUE(VectorNear(spline.splinePoints[i * 5].position, square[i]));
    }
    // The curve leaves the last point heading back towards the first, never repeating it as a sample.
    EXPECT_FALSE(VectorNear(spline.splinePoints.back().position, square.front()));
    // The last sample is at t = 0.8 of the closing segment, whose straight length is 1, so it lies
    // near the first point without reaching it.
    EXPECT_LT(Vector3::Distance(spline.splinePoints.back().position, square.front()), 0.3f);
}

TEST_F(qvCatmullRomTest, TooFewPointsOrNoResolutionGivesNoSamples) {
    // Unusable input does not make construction fail: the spline exists, has no samples and logs a
    // warning.
    const qvCatmullRom single({Vector3::up}, 10, false);
    EXPECT_TRUE(single.splinePoints.empty());
    ExpectWarning("at least 2 control points");

    const qvCatmullRom flat({Vector3::zero, Vector3::one}, 0, false);
    EXPECT_TRUE(flat.splinePoints.empty());
    ExpectWarning("resolution must be at least 1");
}

TEST_F(qvCatmullRomTest, SceneDataSetsTheShapeAndRegenerates) {
    Value data = Value::MakeObject();
    data.Set("resolution", Value(2));
    data.Set("controlPoints", Value(Value::Array{Value(Value::Array{Value(0), Value(0), Value(0)}),
                                                 Value(Value::Array{Value(2), Value(0), Value(0)})}));
    // Starts as the default spline with 81 samples. If the read only stored the fields and did not
    // regenerate, the count below would not be 3, which is one segment of 2 samples and the end
    // point.
    qvCatmullRom spline;
    FieldContext ctx;
    ASSERT_TRUE(FieldCodec<qvCatmullRom>::Read(data, spline, ctx)) << ctx.error;
    EXPECT_EQ(spline.resolution, 2);
    EXPECT_FALSE(spline.closedLoop);
    ASSERT_EQ(spline.splinePoints.size(), 3u);
    EXPECT_TRUE(VectorNear(spline.splinePoints[1].position, Vector3(1.0f, 0.0f, 0.0f)));

    qvCatmullRom readBack;
    ASSERT_TRUE(FieldCodec<qvCatmullRom>::Read(FieldCodec<qvCatmullRom>::Write(spline, ctx), readBack, ctx))
        << ctx.error;
    EXPECT_EQ(readBack.splinePoints.size(), 3u);

    Value bad = Value::MakeObject();
    bad.Set("resolution", Value("many"));
    EXPECT_FALSE(FieldCodec<qvCatmullRom>::Read(bad, spline, ctx));
    EXPECT_NE(ctx.error.find("resolution"), std::string::npos) << ctx.error;
    // The failed read names the field at fault and leaves the resolution at 2.
    EXPECT_EQ(spline.resolution, 2);
}

}  // namespace
