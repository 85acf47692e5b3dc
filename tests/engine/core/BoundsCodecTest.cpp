/*
 * Checks that a Bounds is stored as six numbers, centre then full size, and that a refused value
 * leaves the box's centre as it was.
 */
#include "engine/core/FieldCodec.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Builds an array value, so a test can write its data as a plain list.
Value Numbers(std::initializer_list<double> numbers) {
    Value::Array items;
    for (double n : numbers) {
        items.emplace_back(n);
    }
    return Value(std::move(items));
}

TEST(BoundsCodecTest, ReadsCentreAndFullSizeAndWritesThemBack) {
    FieldContext ctx;
    Bounds bounds;

    // The sizes 4, 6, 8 become extents 2, 3, 4, because extents are half the size; writing doubles
    // them again.
    ASSERT_TRUE(FieldCodec<Bounds>::Read(Numbers({1, 2, 3, 4, 6, 8}), bounds, ctx)) << ctx.error;

    EXPECT_EQ(bounds.center, Vector3(1, 2, 3));
    EXPECT_EQ(bounds.extents, Vector3(2, 3, 4)) << "the data holds the full size";
    EXPECT_EQ(FieldCodec<Bounds>::Write(bounds, ctx), Numbers({1, 2, 3, 4, 6, 8}));
}

TEST(BoundsCodecTest, RefusesAnythingButSixNumbersAndKeepsTheOldBox) {
    // A list that is too short, a string and a single number must all give the same message about
    // 6 numbers.
    const Value kBad[] = {Numbers({1, 2, 3}), Value("box"), Value(3)};
    for (const Value& bad : kBad) {
        // A new context per value keeps an earlier error from passing for this one.
        FieldContext ctx;
        Bounds bounds({5, 5, 5}, {1, 1, 1});
        EXPECT_FALSE(FieldCodec<Bounds>::Read(bad, bounds, ctx));
        EXPECT_NE(ctx.error.find("6 numbers"), std::string::npos) << ctx.error;
        EXPECT_EQ(bounds.center, Vector3(5, 5, 5));
    }
}

}  // namespace
