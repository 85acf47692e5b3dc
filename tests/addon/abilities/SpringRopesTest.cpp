/*
 * Checks the damped spring on its own and then the three ropes drawn with it or beside it: the
 * hook rope, the spring rope and the shot rope. MakeRope puts a rope and a line renderer on one
 * object, and the tests throw or release the rope, run the engine and read the line's point count
 * and end points as the visible result. A throw needs a hand transform first, and the drawing
 * follows in a later tick.
 */
#include "addon/abilities/qvHookSpringRope.h"
#include "addon/abilities/qvRope.h"
#include "addon/abilities/qvSpring.h"
#include "addon/abilities/qvSpringRope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

class SpringRopesTest : public testing_support::EngineFixture {
protected:
    // Returns a rope that has had one tick to start. Each call points line_ at the newest rope's
    // renderer, while hand_ changes only when a hand is made, so after a call without one it may
    // still refer to an earlier hand or be null.
    template <typename Rope>
    Rope& MakeRope(bool withHand = true) {
        GameObject& object = GameObject::Create("Rope");
        line_ = &object.AddComponent<LineRenderer>();
        Rope& rope = object.AddComponent<Rope>();
        if (withHand) {
            GameObject& hand = GameObject::Create("Hand");
            hand_ = &hand.GetTransform();
            rope.SetThrowTransform(hand_);
        }
        Tick();
        return rope;
    }

    [[nodiscard]] Transform& MakeGoal(Vector3 at) {
        GameObject& goal = GameObject::Create("Goal");
        goal.GetTransform().SetPosition(at);
        return goal.GetTransform();
    }

    LineRenderer* line_ = nullptr;
    Transform* hand_ = nullptr;
};

TEST_F(SpringRopesTest, TheSpringRingsAndDiesOut) {
    qvSpring spring;
    spring.SetStrength(100.0f);
    spring.SetDamper(3.0f);
    spring.SetVelocity(60.0f);
    float peak = 0.0f;
    for (int i = 0; i < 60; ++i) {
        spring.Update(1.0f / 60.0f);
        peak = std::max(peak, std::abs(spring.Value()));
    }
    // Adds 240 steps to the first 60, so 300 steps of 1/60 s, or five seconds, have passed before
    // the late swing is measured over a sixth.
    for (int i = 0; i < 240; ++i) {
        spring.Update(1.0f / 60.0f);
    }
    float late = 0.0f;  // five seconds after the throw
    for (int i = 0; i < 60; ++i) {
        spring.Update(1.0f / 60.0f);
        late = std::max(late, std::abs(spring.Value()));
    }
    EXPECT_GT(peak, 1.0f);
    EXPECT_LT(late, peak * 0.1f);
}

TEST_F(SpringRopesTest, AThrownHookRopeDrawsQualityPlusOnePointsToItsTarget) {
    qvHookSpringRope& rope = MakeRope<qvHookSpringRope>();
    Transform& goal = MakeGoal(Vector3(0.0f, 5.0f, 10.0f));
    rope.Throw(&goal);
    Tick();
    // A quality of 500 gives 500 segments and therefore 501 points: index 0 sits in the hand and
    // index 500 is the flying end.
    EXPECT_EQ(line_->positionCount(), 501);
    EXPECT_EQ(rope.releaseQuality, 500);
    EXPECT_EQ(line_->GetPosition(0), hand_->GetPosition());

    RunFor(3.0);
    EXPECT_LT(Vector3::Distance(line_->GetPosition(500), goal.GetPosition()), 0.01f) << "the end reached the goal";
}

TEST_F(SpringRopesTest, AThrowWithoutAHandOnlyLogsItsError) {
    qvHookSpringRope& hookRope = MakeRope<qvHookSpringRope>(false);
    hookRope.Throw(&MakeGoal(Vector3::one));
    ExpectError("[QIX-GrapplingHook]throwTransform must be set");
    EXPECT_FALSE(hookRope.isOnAction);

    qvSpringRope& rope = MakeRope<qvSpringRope>(false);
    rope.Throw(Vector3::one);
    ExpectError("[QIX-GrapplingRope]throwTransform must be set");
    EXPECT_FALSE(rope.isOnAction);
    // The refused throw must leave the target untouched; Vector3::one here would mean it was
    // stored before the hand was checked.
    EXPECT_EQ(rope.targetPosition, Vector3::zero);
}

TEST_F(SpringRopesTest, ReleasedAtOnceClearsTheLineAndOtherwiseWindsBackIntoTheHand) {
    qvSpringRope& rope = MakeRope<qvSpringRope>();
    rope.Throw(Vector3(0.0f, 0.0f, 8.0f));
    RunFor(1.0);
    // With true the rope drops its line and target by the next tick; with false it keeps drawing
    // all its points until the end is back in the hand.
    rope.Release(true);
    Tick();
    EXPECT_EQ(line_->positionCount(), 0);
    EXPECT_EQ(rope.targetPosition, Vector3::zero);

    rope.Throw(Vector3(0.0f, 0.0f, 8.0f));
    RunFor(1.0);
    rope.Release(false);
    Tick();
    EXPECT_EQ(line_->positionCount(), 501) << "still winding back";
    RunFor(3.0);
    EXPECT_EQ(line_->positionCount(), 0) << "home in the hand, the line is gone";
}

TEST_F(SpringRopesTest, ANewThrowRestartsTheWavesEvenWhileWindingBack) {
    qvSpringRope& rope = MakeRope<qvSpringRope>();
    rope.Throw(Vector3(0.0f, 0.0f, 8.0f));
    RunFor(1.0);
    rope.Release(false);
    Tick();
    rope.Throw(Vector3(0.0f, 0.0f, 8.0f));
    Tick();
    // After a second of damping the velocity has dropped, so a value this high one tick after the
    // throw shows that the spring was kicked anew.
    EXPECT_GT(rope.spring.velocity, 30.0f) << "the spring got its throw velocity again";
}

TEST_F(SpringRopesTest, ARopeOfNoQualityStillDraws) {
    qvSpringRope& rope = MakeRope<qvSpringRope>();
    rope.quality = 0;
    rope.Throw(Vector3(0.0f, 0.0f, 8.0f));
    Tick();
    EXPECT_EQ(line_->positionCount(), 2) << "one segment, not a division by zero";
}

struct RopeResolutionCase {
    const char* name;
    qvRope::RESOLUTION resolution;
    int points;
};

// The expected points are for the 10 m throw below: 10 x 8 = 80 at normal, then half, one and a
// half times and twice that.
const RopeResolutionCase kRopeResolutionCases[] = {
    {"normal: 8 per meter", qvRope::RESOLUTION::Normal, 80},
    {"low: half", qvRope::RESOLUTION::Low, 40},
    {"high", qvRope::RESOLUTION::High, 120},
    {"ultra: twice", qvRope::RESOLUTION::Ultra, 160},
};

TEST_F(SpringRopesTest, TheShotRopeDrawsEightPointsPerMeterAndCallsBackOnArrival) {
    for (const RopeResolutionCase& c : kRopeResolutionCases) {
        SCOPED_TRACE(c.name);
        qvRope& rope = MakeRope<qvRope>();
        rope.ropeResolution = c.resolution;
        int arrived = 0;
        rope.ThrowRope(Vector3(0.0f, 0.0f, 10.0f), [&] { ++arrived; });
        EXPECT_EQ(line_->positionCount(), c.points);
        EXPECT_FLOAT_EQ(rope.waveCount, 8.5f);
        // The two runs straddle the arrival at 0.5 s: nothing may be called at 0.4 s, and exactly
        // one call must have come by 0.6 s.
        RunFor(0.4);
        EXPECT_EQ(arrived, 0) << "half a second at the default speed";
        RunFor(0.2);
        EXPECT_EQ(arrived, 1);
        EXPECT_FALSE(rope.IsThrowing());
        rope.UpdateRope(false);
        EXPECT_EQ(line_->positionCount(), 0);
        Object::DestroyImmediate(&rope.GetGameObject());
    }
}

}  // namespace
