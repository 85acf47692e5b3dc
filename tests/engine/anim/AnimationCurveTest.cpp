/*
 * Checks how curves are evaluated, edited, and read and written as scene data. The evaluation
 * cases fix the Hermite formula, the stepping tangent and the way a wrap mode maps a time outside
 * the keys back into their range. The editing test relies on returned indices: keys stay in time
 * order, so an index tells where a key ended up, and -1 means the change was refused. The data
 * test makes a round trip, then checks that bad input reports an error and leaves the target curve
 * alone.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The line runs from (0, 0) to (1, 1), so its value equals the time and a result shows directly
// which time the wrap mode chose.
AnimationCurve Wrapped(WrapMode pre, WrapMode post) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve.preWrapMode = pre;
    curve.postWrapMode = post;
    return curve;
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndWrapModes) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;  // worked out by hand from the Hermite basis
    };
    const AnimationCurve spec{Keyframe(0.0f, 0.0f), Keyframe(0.1f, 0.01f, 0.25f, 0.25f), Keyframe(0.4f, 0.2f),
                              Keyframe(0.8f, 0.0f), Keyframe(1.0f, 0.0f)};
    // Halfway along a segment the end value weighs 0.5, and the out and in tangents weigh 0.125
    // and -0.125, each times the segment's span. For the case at 0.05, the segment from 0 to 0.1
    // gives 0.005 - 0.003125 = 0.001875. Wrapped times fold the same way on both sides: 1.25 loops
    // to 0.25 but ping-pongs to 0.75, while -0.25 loops to 0.75 and ping-pongs to 0.25.
    const Case cases[] = {
        {"no keys reads 0", AnimationCurve(), 0.3f, 0.0f},
        {"one key holds its value", AnimationCurve{Keyframe(2.0f, 7.0f)}, -5.0f, 7.0f},
        {"a key's own time gives its value", spec, 0.4f, 0.2f},
        {"flat tangents ease: h01(0.25) = 0.15625", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
        {"flat tangents meet halfway", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0.5f},
        {"matching tangents reproduce a line", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 0.5f, 1.0f},
        {"an out tangent of 3 bulges the start: 0.125*3 + 0.5",
         AnimationCurve{Keyframe(0.0f, 0.0f, 0.0f, 3.0f), Keyframe(1.0f, 1.0f)}, 0.5f, 0.875f},
        {"tangents scale with the segment's span: 0.5*0.01 - 0.125*0.1*0.25", spec, 0.05f, 0.001875f},
        {"an infinite tangent steps", AnimationCurve{Keyframe(0.0f, 1.0f, 0.0f, kInfinity), Keyframe(1.0f, 5.0f)},
         0.99f, 1.0f},
        {"a constant stays put", AnimationCurve::Constant(0.0f, 1.0f, 3.0f), 0.5f, 3.0f},
        {"clamp after the end", Wrapped(WrapMode::Clamp, WrapMode::Clamp), 5.0f, 1.0f},
        {"clamp before the start", Wrapped(WrapMode::Clamp, WrapMode::Clamp), -5.0f, 0.0f},
        {"loop after the end", Wrapped(WrapMode::Clamp, WrapMode::Loop), 1.25f, 0.25f},
        {"loop several lengths on", Wrapped(WrapMode::Clamp, WrapMode::Loop), 3.5f, 0.5f},
        {"ping-pong after the end runs back", Wrapped(WrapMode::Clamp, WrapMode::PingPong), 1.25f, 0.75f},
        {"ping-pong two lengths on is forward again", Wrapped(WrapMode::Clamp, WrapMode::PingPong), 2.25f, 0.25f},
        {"loop before the start", Wrapped(WrapMode::Loop, WrapMode::Clamp), -0.25f, 0.75f},
        {"ping-pong before the start", Wrapped(WrapMode::PingPong, WrapMode::Clamp), -0.25f, 0.25f},
        {"clamp-forever holds like clamp", Wrapped(WrapMode::ClampForever, WrapMode::ClampForever), 9.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurveTest, KeysStaySortedAndOneTimeHoldsOneKey) {
    // The keys are given out of order on purpose; the constructor has to sort them.
    AnimationCurve curve{Keyframe(2.0f, 4.0f), Keyframe(0.0f, 0.0f)};
    ASSERT_EQ(curve.GetLength(), 2);
    EXPECT_EQ(curve.GetKey(0).time, 0.0f);

    EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 1);
    // The neighbours are (0, 0) and (2, 4), so the slope is 4 / 2 = 2.
    EXPECT_FLOAT_EQ(curve.GetKey(1).inTangent, 2.0f) << "smooth: the slope between its neighbours";
    EXPECT_FLOAT_EQ(curve.GetKey(1).outTangent, 2.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1) << "a key already sits at 1";
    EXPECT_EQ(curve.AddKey(Keyframe(3.0f, 4.0f)), 3);
    EXPECT_EQ(curve.AddKey(Keyframe(-1.0f, 0.0f)), 0);

    // The keys sit at -1, 0, 1, 2 and 3. Moving the first to 5 leaves 0, 1, 2, 3 and 5, so it
    // lands at index 4. The next move would put the key at 0 onto the one at 1 and is refused, and
    // index 9 does not exist.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5.0f, 1.0f)), 4) << "moved past the others";
    EXPECT_EQ(curve.MoveKey(0, Keyframe(1.0f, 1.0f)), -1) << "onto another key's time";
    EXPECT_EQ(curve.MoveKey(9, Keyframe(6.0f, 1.0f)), -1);
    // The first removal leaves four keys, so index 4 is out of range the second time.
    EXPECT_TRUE(curve.RemoveKey(4));
    EXPECT_FALSE(curve.RemoveKey(4));
    EXPECT_EQ(curve.GetLength(), 4);
    EXPECT_EQ(curve.GetKey(7), Keyframe()) << "outside the keys";

    AnimationCurve alone;
    alone.AddKey(1.0f, 2.0f);
    EXPECT_EQ(alone.GetKey(0).inTangent, 0.0f) << "a lone key is flat";
}

TEST(AnimationCurveTest, SceneDataReadsAndWritesBack) {
    FieldContext context;
    // A key is either time and value, or time, value, in tangent and out tangent. Infinity is
    // spelled as a string because JSON has no number for it.
    Value data(Value::Members{
        {"keys", Value(Value::Array{Value(Value::Array{Value(0), Value(0)}),
                                    Value(Value::Array{Value(1), Value(2), Value("Infinity"), Value(0.5)})})},
        {"postWrap", Value("Loop")}});
    AnimationCurve curve;
    ASSERT_TRUE(FieldCodec<AnimationCurve>::Read(data, curve, context)) << context.error;
    ASSERT_EQ(curve.GetLength(), 2);
    EXPECT_EQ(curve.GetKey(1), Keyframe(1.0f, 2.0f, kInfinity, 0.5f));
    EXPECT_EQ(curve.postWrapMode, WrapMode::Loop);
    // The data names no preWrap, so the default has to hold.
    EXPECT_EQ(curve.preWrapMode, WrapMode::Clamp);

    AnimationCurve again;
    // Reading back what was written shows that the infinite tangent and the wrap mode survive the
    // round trip.
    ASSERT_TRUE(FieldCodec<AnimationCurve>::Read(FieldCodec<AnimationCurve>::Write(curve, context), again, context));
    EXPECT_EQ(again, curve);

    AnimationCurve bare;
    ASSERT_TRUE(
        FieldCodec<AnimationCurve>::Read(Value(Value::Array{Value(Value::Array{Value(0), Value(3)})}), bare, context));
    EXPECT_EQ(bare.Evaluate(10.0f), 3.0f) << "a bare array of keys";

    struct Bad {
        const char* name;
        Value data;
        const char* error;
    };
    // Each error text is only a fragment to look for in the message. Three numbers fit neither key
    // form, and the message has to say which key is wrong.
    const Bad bad[] = {
        {"not a curve", Value(3), "a curve"},
        {"a key of three numbers", Value(Value::Array{Value(Value::Array{Value(0), Value(1), Value(2)})}), "keys[0]"},
        {"a wrap mode nobody knows",
         Value(Value::Members{{"keys", Value::MakeArray()}, {"preWrap", Value("Sometimes")}}), "a wrap mode"},
        {"a tangent that is words",
         Value(Value::Array{Value(Value::Array{Value(0), Value(1), Value("steep"), Value(0)})}), "tangents"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        FieldContext failing;
        // Starts as a copy of a filled curve, so a read that fails after storing some of its data
        // would show up as a difference.
        AnimationCurve untouched = curve;
        EXPECT_FALSE(FieldCodec<AnimationCurve>::Read(b.data, untouched, failing));
        EXPECT_NE(failing.error.find(b.error), std::string::npos) << failing.error;
        EXPECT_EQ(untouched, curve);
    }
}

}  // namespace
