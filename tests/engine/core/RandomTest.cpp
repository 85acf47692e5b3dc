/*
 * Checks random streams through fixed seeds, so a failure repeats on each run. Equal seeds, a
 * reseeded stream and a restored state must replay equal draws, and range draws must respect their
 * ends: the upper end is excluded for ints but reachable for floats. The static Random interface
 * keeps one shared stream between calls, so its test seeds it again before each sequence it
 * compares.
 */
#include "engine/core/Random.h"

#include "engine/core/RandomStream.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using engine::Random;
using engine::RandomStream;

namespace {

// Interleaves four kinds of draw, 80 values in all, so equal results show that the whole mix
// advances the state in step. The ints fit a float exactly, so callers can compare the vectors
// without a tolerance.
std::vector<float> DrawMixed(RandomStream& stream) {
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(stream.value());
        draws.push_back(static_cast<float>(stream.Range(-50, 50)));
        draws.push_back(stream.Range(-1.0f, 1.0f));
        draws.push_back(stream.insideUnitSphere().x);
    }
    return draws;
}

TEST(RandomStreamTest, SameSeedGivesTheSameSequence) {
    RandomStream first(1234);
    RandomStream second(1234);
    RandomStream other(1235);
    std::vector<float> firstDraws = DrawMixed(first);

    EXPECT_EQ(firstDraws, DrawMixed(second));
    EXPECT_NE(firstDraws, DrawMixed(other));

    first.InitState(1234);
    EXPECT_EQ(DrawMixed(first), firstDraws);
}

TEST(RandomStreamTest, SavedStateReplaysTheSequence) {
    RandomStream stream(7);
    (void)stream.NextUInt();
    // Saved one draw in, so the replay starts from the middle of a sequence and not from a fresh
    // seed.
    RandomStream::State saved = stream.GetState();
    std::vector<float> expected = DrawMixed(stream);

    stream.SetState(saved);
    EXPECT_EQ(DrawMixed(stream), expected);
}

TEST(RandomStreamTest, IntRangeExcludesMaxAndReachesEveryOtherValue) {
    RandomStream stream(99);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int draw = stream.Range(3, 8);
        ASSERT_GE(draw, 3);
        ASSERT_LT(draw, 8);
        seen.insert(draw);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(stream.Range(5, 5), 5);
    EXPECT_EQ(stream.Range(5, 2), 5);
    // The width of this range is 2^32 - 1, so a signed max - min would overflow.
    int wide = stream.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomStreamTest, FloatRangeStaysInsideBothEnds) {
    RandomStream stream(5);
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int i = 0; i < 20000; ++i) {
        float draw = stream.Range(-2.0f, 3.0f);
        ASSERT_GE(draw, -2.0f);
        ASSERT_LE(draw, 3.0f);
        lowest = std::min(lowest, draw);
        highest = std::max(highest, draw);
        float unit = stream.value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    // The checks in the loop would also pass for draws bunched in the middle; these need some
    // within 0.01 of each end.
    EXPECT_LT(lowest, -1.99f);
    EXPECT_GT(highest, 2.99f);
    EXPECT_FLOAT_EQ(stream.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomStreamTest, FloatRangeCanReturnMaxExactly) {
    // A state whose next output has all 23 low bits set: the largest draw the generator can make.
    // (xorshift128 with s0 = 0 outputs s3 ^ (s3 >> 19); 0x007FFFF0 gives 0x007FFFFF.)
    RandomStream stream;
    stream.SetState({0u, 1u, 2u, 0x007FFFF0u});
    // A draw moves the state on, so this copy is put back before each further check.
    RandomStream::State top = stream.GetState();

    EXPECT_EQ(stream.value(), 1.0f);
    stream.SetState(top);
    EXPECT_EQ(stream.Range(-2.0f, 3.0f), 3.0f);
    stream.SetState(top);
    // The output that gives a float range its max must still land below an int range's max.
    EXPECT_LT(stream.Range(0, 10), 10);
}

TEST(RandomStreamTest, GeometricDrawsLandWhereTheySay) {
    RandomStream stream(42);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(stream.insideUnitSphere().magnitude(), 1.0f + 1e-5f);
        ASSERT_NEAR(stream.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(stream.insideUnitCircle().magnitude(), 1.0f + 1e-5f);
        engine::Quaternion q = stream.rotation();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(RandomTest, SharedStreamIsSeedable) {
    Random::InitState(2024);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) {
        first.push_back(Random::Range(0, 1000));
    }
    Random::InitState(2024);
    std::vector<int> second;
    for (int i = 0; i < 10; ++i) {
        second.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(first, second);

    RandomStream matching(2024);
    Random::InitState(2024);
    EXPECT_FLOAT_EQ(Random::value(), matching.value());
    EXPECT_FLOAT_EQ(Random::Range(0, 2.5f), matching.Range(0, 2.5f));
}

}  // namespace
