/*
 * Checks a scale tween that swings an object from its own starting scale to a target and back,
 * over and over. The tests step the clock in quarter-second frames and compare the local scale.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frontend/ScaleTween.h"
#include "tests/engine/core/MathExpect.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ScaleTweenTest : public testing_support::EngineFixture {};

// A quarter is exact in binary, so the frame times add up without rounding.
constexpr double kQuarter = 0.25;

struct PulseCase {
    const char* name;
    int quarterSeconds;  // game time elapsed, in quarters of a second
    float expected;      // each axis, for a pulse from 1 to 2 over 1 s
};

// Times count from the start of the pulse, whose cycle lasts 2 s. Ten quarters are 2.5 s, half a
// second into the second cycle, hence 1.5 again.
const PulseCase kPulseCases[] = {
    {"a quarter of the way out", 1, 1.25f},
    {"fully out after one duration", 4, 2.0f},
    {"half way back", 6, 1.5f},
    {"back at the start after two durations", 8, 1.0f},
    {"out again in the next cycle", 10, 1.5f},
};

TEST_F(ScaleTweenTest, PulsesOutToTheTargetAndBackWithTheDefaults) {
    Transform& button = GameObject::Create("PlayButton").GetTransform();
    ScaleTween& tween = button.GetGameObject().AddComponent<ScaleTween>();
    int elapsed = 0;
    for (const PulseCase& c : kPulseCases) {
        SCOPED_TRACE(c.name);
        // Runs only the quarters since the previous case, so the table must stay in ascending
        // order.
        RunFrames(c.quarterSeconds - elapsed, kQuarter);
        elapsed = c.quarterSeconds;

        Vector3 expected(c.expected, c.expected, c.expected);
        EXPECT_TRUE(math_expect::VectorNear(button.GetLocalScale(), expected, 1e-4f));
    }
    EXPECT_TRUE(math_expect::VectorNear(tween.initialScale, Vector3::one, 0.0f));
}

TEST_F(ScaleTweenTest, StartsFromTheScaleTheObjectHadAndMovesEachAxisOnItsOwn) {
    Transform& badge = GameObject::Create("Badge").GetTransform();
    badge.SetLocalScale({0.5f, 1.0f, 2.0f});
    ScaleTween& tween = badge.GetGameObject().AddComponent<ScaleTween>();
    // Half way, x has risen from 0.5 to 1, z has fallen from 2 to 1, and y, whose start and target
    // are equal, has not moved.
    tween.targetScale = {1.5f, 1.0f, 0.0f};
    tween.duration = 2.0f;

    RunFrames(4, kQuarter);  // half of one duration

    EXPECT_TRUE(math_expect::VectorNear(tween.initialScale, Vector3(0.5f, 1.0f, 2.0f), 0.0f));
    EXPECT_TRUE(math_expect::VectorNear(badge.GetLocalScale(), Vector3(1.0f, 1.0f, 1.0f), 1e-4f));
}

}  // namespace
