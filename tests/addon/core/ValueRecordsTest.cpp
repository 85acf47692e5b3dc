/*
 * Checks small value records, namely a float range with a current value, float and int pairs of
 * origin and current, and a box with two corners. They are tested first as plain objects and then
 * through FieldCodec, which reads them from scene data and writes them back. The codec tests fix
 * which shapes of data are taken, what happens to fields that are left out, and that refused data
 * leaves a range untouched. A FieldContext goes along with each read and carries the error text
 * when the read fails.
 */
#include "addon/core/QIXAABB.h"
#include "addon/core/qvFloatMinMax.h"
#include "addon/core/qvFloatOrigin.h"
#include "addon/core/qvIntOrigin.h"
#include "engine/core/Bounds.h"
#include "engine/core/Random.h"
#include "tests/engine/core/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// Builds the array form of a record or vector: Numbers({0.5, 4.0, 2.0}) reads as min 0.5, max 4
// and current 2.
Value Numbers(std::initializer_list<double> numbers) {
    Value::Array items;
    for (double number : numbers) {
        items.emplace_back(number);
    }
    return Value(std::move(items));
}

// One input for IsInRange and its expected answer; Name only labels a failure in the trace.
struct RangeCase {
    const char* Name;
    float Value;
    bool Expected;
};

// NaN compares false with everything, so a test for being inside both ends refuses it, while a
// test that only looked for values outside would let it through.
TEST(qvFloatMinMaxTest, IsInRangeIncludesBothEndsAndRefusesNaN) {
    const qvFloatMinMax range(1.0f, 3.0f, 2.0f);
    const RangeCase cases[] = {
        {"lower end", 1.0f, true},
        {"upper end", 3.0f, true},
        {"inside", 2.5f, true},
        {"just below", 0.9999f, false},
        {"just above", 3.0001f, false},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), false},
        {"infinity", std::numeric_limits<float>::infinity(), false},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(range.IsInRange(c.Value), c.Expected);
    }
}

TEST(qvFloatMinMaxTest, ConstructorsStoreAsGivenAndScaleByRatio) {
    // Stored as given: nothing reorders or clamps, even a current outside an upside-down range.
    const qvFloatMinMax odd(5.0f, -5.0f, 12.0f);
    EXPECT_EQ(odd.min, 5.0f);
    EXPECT_EQ(odd.max, -5.0f);
    EXPECT_EQ(odd.current, 12.0f);
    // No number is both at least 5 and at most -5, so an upside-down range contains nothing.
    EXPECT_FALSE(odd.IsInRange(0.0f));

    // The ratio applies to all three fields, current included: 2, 4 and 3 become 1, 2 and 1.5.
    // These values are exact in a float, so plain equality is enough.
    const qvFloatMinMax scaled(qvFloatMinMax(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(scaled.min, 1.0f);
    EXPECT_EQ(scaled.max, 2.0f);
    EXPECT_EQ(scaled.current, 1.5f);
}

TEST(qvFloatMinMaxTest, RandomValueStaysInsideAndFollowsTheEngineSeed) {
    const qvFloatMinMax range(-2.0f, 6.0f, 0.0f);
    Random::InitState(42);
    float first[16] = {};
    bool spread = false;
    // The loop variable is a reference, so the draws stay in the array for the replay below. The
    // first pass compares first[0] with itself and cannot set spread.
    for (float& value : first) {
        value = range.RandomValue();
        EXPECT_TRUE(range.IsInRange(value)) << value;
        spread = spread || value != first[0];
    }
    EXPECT_TRUE(spread) << "every draw gave the same value";

    // The same seed must give the same 16 draws in the same order, hence exact equality rather
    // than a tolerance.
    Random::InitState(42);
    for (float value : first) {
        EXPECT_EQ(range.RandomValue(), value);
    }
    // The generator is global and this test has no fixture, so it reseeds here to keep its
    // sequence from running on into later tests.
    Random::InitState(0);
}

TEST(qvFloatOriginTest, BothFieldsStartAtTheOrigin) {
    const qvFloatOrigin speed(30.0f, 0.0f);
    EXPECT_EQ(speed.origin, 30.0f);
    EXPECT_EQ(speed.current, 30.0f);

    // The second argument is never read, whatever it holds.
    const qvFloatOrigin ignored(2.0f, 99.0f);
    EXPECT_EQ(ignored.current, 2.0f);

    qvFloatOrigin changed(7.0f);
    changed.current = 1.0f;
    // Copying keeps a current that has moved away from its origin; it does not start over at 7.
    const qvFloatOrigin copy(changed);
    EXPECT_EQ(copy.origin, 7.0f);
    EXPECT_EQ(copy.current, 1.0f);
}

// Unlike the float pair, the int pair does use its second argument as current.
TEST(qvIntOriginTest, KeepsBothArguments) {
    const qvIntOrigin count(5, 2);
    EXPECT_EQ(count.origin, 5);
    EXPECT_EQ(count.current, 2);
    const qvIntOrigin copy(count);
    EXPECT_EQ(copy.origin, 5);
    EXPECT_EQ(copy.current, 2);
}

TEST(QIXAABBTest, FromBoundsTakesTheCorners) {
    // Bounds takes a centre and a full size. Half of (4, 2, 6) is (2, 1, 3), which around (1, 2,
    // 3) gives the corners (-1, 1, 0) and (3, 3, 6).
    const Bounds bounds(Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, 2.0f, 6.0f));
    const QIXAABB box = QIXAABB::FromBounds(bounds);
    EXPECT_TRUE(math_expect::VectorNear(box.min, Vector3(-1.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(math_expect::VectorNear(box.max, Vector3(3.0f, 3.0f, 6.0f)));
}

// Scene data may write a record as an array in field order or as an object naming some of its fields.
TEST(ValueRecordCodecTest, MinMaxReadsArrayAndObjectForms) {
    FieldContext ctx;
    qvFloatMinMax range(1.0f, 2.0f, 3.0f);

    ASSERT_TRUE(FieldCodec<qvFloatMinMax>::Read(Numbers({0.5, 4.0, 2.0}), range, ctx)) << ctx.error;
    EXPECT_EQ(range.min, 0.5f);
    EXPECT_EQ(range.max, 4.0f);
    EXPECT_EQ(range.current, 2.0f);

    // The same range is read into again, so min still holds 0.5 from the array. The whole number
    // 10 is accepted for a float field.
    Value partial = Value::MakeObject();
    partial.Set("max", Value(10));
    partial.Set("current", Value(7.5));
    ASSERT_TRUE(FieldCodec<qvFloatMinMax>::Read(partial, range, ctx)) << ctx.error;
    EXPECT_EQ(range.min, 0.5f) << "a field left out keeps its value";
    EXPECT_EQ(range.max, 10.0f);
    EXPECT_EQ(range.current, 7.5f);

    const Value written = FieldCodec<qvFloatMinMax>::Write(range, ctx);
    // Starts from default values, so the fields below have to come from the written data and not
    // from range.
    qvFloatMinMax readBack;
    ASSERT_TRUE(FieldCodec<qvFloatMinMax>::Read(written, readBack, ctx)) << ctx.error;
    EXPECT_EQ(readBack.min, 0.5f);
    EXPECT_EQ(readBack.max, 10.0f);
    EXPECT_EQ(readBack.current, 7.5f);
}

// Data the codec must refuse, with a piece of the message it must report. Matching a fragment
// leaves the rest of the wording free.
struct BadDataCase {
    const char* Name;
    Value Data;
    const char* ErrorFragment;
};

TEST(ValueRecordCodecTest, MinMaxRefusesBadDataAndKeepsTheOldValue) {
    Value unknownKey = Value::MakeObject();
    unknownKey.Set("minimum", Value(1));
    Value wrongKind = Value::MakeObject();
    wrongKind.Set("max", Value("high"));
    // In the last case a boolean sits between two good numbers: true is refused rather than read
    // as 1.
    const BadDataCase cases[] = {
        {"too few numbers", Numbers({1.0, 2.0}), "array of 2"},
        {"a string", Value("1,2,3"), "found string"},
        {"an unknown field", unknownKey, "unknown field 'minimum'"},
        {"a field of the wrong kind", wrongKind, "max: expected a number"},
        {"a number inside the array that is not one", Value(Value::Array{Value(1), Value(true), Value(3)}),
         "expected a number"},
    };
    for (const BadDataCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new context and a new range for each case, so that neither an earlier message nor an
        // earlier change can decide the result.
        FieldContext ctx;
        qvFloatMinMax range(1.0f, 2.0f, 3.0f);
        EXPECT_FALSE(FieldCodec<qvFloatMinMax>::Read(c.Data, range, ctx));
        EXPECT_NE(ctx.error.find(c.ErrorFragment), std::string::npos) << ctx.error;
        EXPECT_EQ(range.min, 1.0f);
        EXPECT_EQ(range.max, 2.0f);
        EXPECT_EQ(range.current, 3.0f);
    }
}

TEST(ValueRecordCodecTest, OriginsReadOneNumberAsBothFields) {
    FieldContext ctx;
    qvFloatOrigin speed;
    ASSERT_TRUE(FieldCodec<qvFloatOrigin>::Read(Value(12.5), speed, ctx)) << ctx.error;
    EXPECT_EQ(speed.origin, 12.5f);
    EXPECT_EQ(speed.current, 12.5f);
    // The array form sets current on its own, here to 1, although the two-argument constructor of
    // this type ignores its second number.
    ASSERT_TRUE(FieldCodec<qvFloatOrigin>::Read(Numbers({3.0, 1.0}), speed, ctx)) << ctx.error;
    EXPECT_EQ(speed.origin, 3.0f);
    EXPECT_EQ(speed.current, 1.0f);

    qvIntOrigin count;
    ASSERT_TRUE(FieldCodec<qvIntOrigin>::Read(Value(4), count, ctx)) << ctx.error;
    EXPECT_EQ(count.origin, 4);
    EXPECT_EQ(count.current, 4);
    Value object = Value::MakeObject();
    // Only current is named, so origin keeps the 4 that the bare number gave it.
    object.Set("current", Value(9));
    ASSERT_TRUE(FieldCodec<qvIntOrigin>::Read(object, count, ctx)) << ctx.error;
    EXPECT_EQ(count.origin, 4);
    EXPECT_EQ(count.current, 9);

    // A whole-number record does not take fractions.
    EXPECT_FALSE(FieldCodec<qvIntOrigin>::Read(Numbers({1.5, 2.0}), count, ctx));
    // 1.5 is neither cut to 1 nor rounded to 2; the read fails and the old origin stays.
    EXPECT_EQ(count.origin, 4);
}

TEST(ValueRecordCodecTest, BoxReadsCornersAndRoundTrips) {
    FieldContext ctx;
    QIXAABB box;
    Value object = Value::MakeObject();
    // Each corner is itself an array of three numbers inside the object.
    object.Set("min", Numbers({-1.0, -2.0, -3.0}));
    object.Set("max", Numbers({1.0, 2.0, 3.0}));
    ASSERT_TRUE(FieldCodec<QIXAABB>::Read(object, box, ctx)) << ctx.error;
    EXPECT_TRUE(math_expect::VectorNear(box.min, Vector3(-1.0f, -2.0f, -3.0f)));
    EXPECT_TRUE(math_expect::VectorNear(box.max, Vector3(1.0f, 2.0f, 3.0f)));

    QIXAABB readBack;
    ASSERT_TRUE(FieldCodec<QIXAABB>::Read(FieldCodec<QIXAABB>::Write(box, ctx), readBack, ctx)) << ctx.error;
    EXPECT_TRUE(math_expect::VectorNear(readBack.max, box.max));

    // Three bare numbers describe one vector, not two corners, so they are no box.
    Value flat = Numbers({1.0, 2.0, 3.0});
    EXPECT_FALSE(FieldCodec<QIXAABB>::Read(flat, box, ctx));
}

}  // namespace
