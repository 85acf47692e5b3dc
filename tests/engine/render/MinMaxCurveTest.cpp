/*
 * Checks that a MinMaxCurve gives either a fixed value or one blended between two constants, and
 * that it survives being read from and written to scene data. The codec test runs a table of
 * accepted and refused values through one loop.
 */
#include "engine/render/MinMaxCurve.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(MinMaxCurveTest, AConstantIgnoresThePickAndTwoConstantsSpanIt) {
    MinMaxCurve constant = 7.0f;
    MinMaxCurve range(2.0f, 6.0f);

    EXPECT_EQ(constant.mode, MinMaxCurveMode::Constant);
    EXPECT_EQ(constant.constant(), 7.0f);
    EXPECT_EQ(constant.Evaluate(0.0f), 7.0f);
    EXPECT_EQ(constant.Evaluate(1.0f), 7.0f);
    EXPECT_EQ(range.Evaluate(0.0f), 2.0f);
    // A quarter of the way from 2 to 6: 2 + 0.25 * 4 = 3.
    EXPECT_EQ(range.Evaluate(0.25f), 3.0f);
    EXPECT_EQ(range.Evaluate(1.0f), 6.0f);
    EXPECT_EQ(range.constant(), 6.0f) << "the single constant is the upper one, as in the engine";
}

// For refused data, expected is the 9 the curve held before the read.
struct CodecCase {
    const char* name;
    Value data;
    bool accepted;
    MinMaxCurve expected;
};

TEST(MinMaxCurveTest, SceneDataIsANumberOrAPairAndReadsBackTheSame) {
    const CodecCase kCases[] = {
        {"integer constant", Value(3), true, MinMaxCurve(3.0f)},
        {"float constant", Value(0.5), true, MinMaxCurve(0.5f)},
        {"two constants", Value(Value::Array{Value(1), Value(4.5)}), true, MinMaxCurve(1.0f, 4.5f)},
        {"three numbers", Value(Value::Array{Value(1), Value(2), Value(3)}), false, MinMaxCurve(9.0f)},
        {"a string", Value("fast"), false, MinMaxCurve(9.0f)},
    };
    for (const CodecCase& c : kCases) {
        SCOPED_TRACE(c.name);
        FieldContext ctx;
        // No case's data contains 9, so finding it afterwards shows that a failed read left the
        // curve alone.
        MinMaxCurve curve = 9.0f;

        EXPECT_EQ(FieldCodec<MinMaxCurve>::Read(c.data, curve, ctx), c.accepted);

        EXPECT_EQ(curve, c.expected);
        if (c.accepted) {
            MinMaxCurve again;
            // Writes the curve and reads it into a fresh one, so both directions of the codec must
            // agree.
            EXPECT_TRUE(FieldCodec<MinMaxCurve>::Read(FieldCodec<MinMaxCurve>::Write(curve, ctx), again, ctx));
            EXPECT_EQ(again, curve);
        }
    }
}

}  // namespace
