/*
 * These tests run SwingingDone in a small physics scene: a body facing a wall, a gun tip above the
 * body and a rope line under it. MakeSwinger builds the scene, then each test calls the component
 * directly or feeds it keys through InputDriver. Step, Tick and RunFor advance time, and the
 * results are read from the component's public fields, its spring joint and the line. Where a test
 * swings, a frame has to run first, because the aim in predictionHit is found during a frame and
 * StartSwing uses whatever hit is stored there.
 */
#include "hero/SwingingDone.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/LineRenderer.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using testing_support::BodyKind;

namespace {

constexpr float kTolerance = 1e-4f;
constexpr int kDefaultMask = 1;  // the Default layer
// Local to the body. As long as the body sits unrotated at the origin, this is also the tip's
// world position, which is why tests compare it with world points directly.
const Vector3 kTipOffset(0.0f, 1.0f, 0.0f);
const Vector3 kWallHit(0.0f, 1.0f, 9.5f);  // where the straight-ahead aim meets the wall

class SwingingDoneTest : public testing_support::PhysicsFixture {
protected:
    // A floating body facing a wall 10 m ahead (its face at z 9.5), with the rope's start 1 m above it. A
    // kinematic body stays where it is, so the cable band reads back against a fixed distance.
    SwingingDone& MakeSwinger(BodyKind kind = BodyKind::Kinematic) {
        MakeBox("Wall", Vector3(0.0f, 0.0f, 10.0f), Vector3(40.0f, 40.0f, 1.0f));
        GameObject& body = GameObject::Create("Swinger");
        Rigidbody& rigidbody = body.AddComponent<Rigidbody>();
        rigidbody.SetIsKinematic(kind == BodyKind::Kinematic);
        rigidbody.SetUseGravity(false);
        GameObject& tip = GameObject::Create("GunTip");
        tip.GetTransform().SetParent(&body.GetTransform(), false);
        tip.GetTransform().SetLocalPosition(kTipOffset);
        GameObject& rope = GameObject::Create("Rope");
        rope.GetTransform().SetParent(&body.GetTransform(), false);
        LineRenderer& line = rope.AddComponent<LineRenderer>();
        // The rope starts with no points, so the count of 2 seen later can only come from the
        // swing.
        line.SetPositionCount(0);

        // The references are assigned after AddComponent but before any frame runs, so the
        // component's first update already finds all of them set.
        SwingingDone& swing = body.AddComponent<SwingingDone>();
        swing.lr = Ref<LineRenderer>(line);
        swing.gunTip = Ref<Transform>(&tip.GetTransform());
        swing.player = Ref<Transform>(&body.GetTransform());
        swing.rb = Ref<Rigidbody>(rigidbody);
        swing.whatIsGrappleable = kDefaultMask;
        // Longer than the two-second reel-in window, so by default the window closes on its own
        // timer. Tests that want the "ResetJumpKey" call to close it first lower this value before
        // they swing.
        swing.jumpCooldown = 5.0f;
        swing.extendCableSpeed = 0.5f;
        swing.playerHeight = 2.0f;
        return swing;
    }

    // Looks at the object itself rather than at swing.joint, which refers to one joint only.
    // Stacked or leftover joints show up here and nowhere else.
    static std::vector<SpringJoint*> JointsOn(const SwingingDone& swing) {
        return swing.GetGameObject().GetComponents<SpringJoint>();
    }

    // Distance from the body to its grapple point, as the swing measures it.
    static float CableDistance(const SwingingDone& swing) {
        // Measured from the body's origin, not from the gun tip: with the body at the origin this
        // gives about 9.55, while the tip is 9.5 from the same point.
        return Vector3::Distance(swing.GetTransform().GetPosition(), swing.swingPoint);
    }

    // The lower limit uses the same factor in every phase; only the upper factor changes, so the
    // caller passes it. The caller may also add paid-out cable to the distance. A failed ASSERT_NE
    // leaves only this helper, and the calling test carries on.
    static void ExpectBand(const SwingingDone& swing, float distance, float maxFactor) {
        const SpringJoint* joint = swing.joint.Resolve();
        ASSERT_NE(joint, nullptr);
        EXPECT_NEAR(joint->maxDistance, distance * maxFactor, kTolerance);
        EXPECT_NEAR(joint->minDistance, distance * SwingingDone::kMinDistanceFactor, kTolerance);
    }
};

TEST_F(SwingingDoneTest, ASwingHangsThePlayerFromTheAimedPointOnTheGamesSpring) {
    SwingingDone& swing = MakeSwinger();
    Step();
    ASSERT_EQ(swing.predictionHit.point, kWallHit) << "the aim finds the wall before any key";

    swing.StartSwing();

    const SpringJoint* joint = swing.joint.Resolve();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(&joint->GetGameObject(), &swing.GetGameObject()) << "on the player's object";
    EXPECT_TRUE(swing.swinging);
    EXPECT_EQ(swing.swingPoint, kWallHit);
    EXPECT_FALSE(joint->autoConfigureConnectedAnchor);
    EXPECT_FALSE(joint->connectedBody.IsValid()) << "tied to a world point";
    EXPECT_EQ(joint->connectedAnchor, kWallHit);
    // sqrt(1 + 90.25) is about 9.552, so the limits are about 7.642 and 2.388. The factors are
    // plain numbers here, whereas ExpectBand reads them from the class and would follow a change
    // to them. No frame has run since StartSwing, so this is the starting band and not yet the
    // reel-in band.
    const float distance = Vector3::Distance(Vector3::zero, kWallHit);
    EXPECT_NEAR(joint->maxDistance, 0.8f * distance, kTolerance);
    EXPECT_NEAR(joint->minDistance, 0.25f * distance, kTolerance);
    EXPECT_FLOAT_EQ(joint->spring, 4.5f);
    EXPECT_FLOAT_EQ(joint->damper, 7.0f);
    EXPECT_FLOAT_EQ(joint->massScale, 4.5f);
    EXPECT_EQ(swing.lr->positionCount(), 2);
    EXPECT_EQ(swing.currentGrapplePosition, kTipOffset) << "the rope end leaves from the tip";
    EXPECT_TRUE(swing.isSpecialInputActive);
    // Still the full two seconds, because no frame has run that could count it down.
    EXPECT_FLOAT_EQ(swing.currentSpecialInputTime, 2.0f);
    EXPECT_TRUE(swing.IsInvoking("ResetJumpKey"));
}

// Uses a dynamic body, since a kinematic one would not be pulled and would have no speed to keep.
TEST_F(SwingingDoneTest, TheSwingKeyStartsOnPressAndReleaseDropsJointAndRopeWhileTheBodyKeepsItsSpeed) {
    SwingingDone& swing = MakeSwinger(BodyKind::Dynamic);
    Step();
    InputDriver::PressMouseButton(0);
    Step();
    ASSERT_TRUE(swing.joint.IsValid());
    Step(10);
    // A copy taken before the release. The exact comparison further down works only because no
    // physics step runs in between to change the velocity.
    const Vector3 moving = swing.rb->GetVelocity();
    ASSERT_GT(moving.magnitude(), 0.0f) << "the reel-in pulls the body toward the wall";

    InputDriver::ReleaseMouseButton(0);
    Tick(0.001);  // the release is read before another physics step

    EXPECT_FALSE(swing.joint.IsValid());
    EXPECT_FALSE(swing.swinging);
    EXPECT_FALSE(swing.isSpecialInputActive);
    EXPECT_EQ(swing.lr->positionCount(), 0);
    EXPECT_EQ(swing.rb->GetVelocity(), moving);
    // The reference is already invalid right after the release, but the component on the object is
    // only checked after one more frame, when its destruction has gone through.
    Step();
    EXPECT_TRUE(JointsOn(swing).empty()) << "the joint object is gone by the next frame";
}

TEST_F(SwingingDoneTest, ASecondSwingReplacesTheJointOfAMissedKeyUpInsteadOfStackingIt) {
    SwingingDone& swing = MakeSwinger();
    Step();
    swing.StartSwing();
    // Keeps its own reference to the first joint, because swing.joint is overwritten by the second
    // swing.
    const Ref<SpringJoint> first = swing.joint;
    // From z 4 the grapple point is sqrt(1 + 30.25), about 5.59, away. The new upper limit is then
    // about 4.47 instead of the 7.64 a swing from the origin gets, so a limit carried over from
    // the first swing would be noticed.
    swing.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 4.0f));
    Step();
    ASSERT_EQ(swing.swingPoint, kWallHit) << "the aim is frozen while swinging";

    swing.StartSwing();  // the key went down again with no key-up seen in between

    ASSERT_TRUE(swing.joint.IsValid());
    EXPECT_NE(swing.joint, first);
    // Either state is accepted: the old joint may still exist until the frame ends, but then it
    // has to be disabled so that two springs never pull together.
    EXPECT_FALSE(first.IsValid() && first->IsEnabled()) << "the old joint stops pulling at once";
    EXPECT_NEAR(swing.joint->maxDistance, 0.8f * CableDistance(swing), kTolerance) << "measured from where it is now";
    Step();
    EXPECT_EQ(JointsOn(swing).size(), 1u);
    EXPECT_FALSE(first.IsValid());
}

TEST_F(SwingingDoneTest, TheAimFollowsTheBodyUntilASwingAndStaysFrozenUntilItEnds) {
    SwingingDone& swing = MakeSwinger();
    // Its near face is at x 9.5, and it spans only z -2 to 2 beside the body, so it stays out of
    // the forward aim until the body turns.
    MakeBox("SideWall", Vector3(10.0f, 0.0f, 0.0f), Vector3(1.0f, 40.0f, 4.0f));
    Transform& body = swing.GetTransform();
    Step();
    ASSERT_EQ(swing.predictionHit.point, kWallHit);

    InputDriver::PressMouseButton(0);
    Step();
    ASSERT_TRUE(swing.joint.IsValid());
    body.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // now facing the side wall
    Step(5);

    EXPECT_EQ(swing.predictionHit.point, kWallHit) << "the aim does not follow the body while swinging";
    EXPECT_EQ(swing.swingPoint, kWallHit);
    EXPECT_EQ(swing.joint->connectedAnchor, kWallHit);

    InputDriver::ReleaseMouseButton(0);
    // One frame covers both the release and the new aim. The first wall was hit at x 0, so an x of
    // 9.5 can only come from the side wall.
    Step();
    EXPECT_NEAR(swing.predictionHit.point.x, 9.5f, kTolerance) << "after the swing the aim moves on";
}

TEST_F(SwingingDoneTest, WithoutAHitTheKeyOnlyLogsAndAnOldHitStillServesOnceTheAimMovesOff) {
    SwingingDone& swing = MakeSwinger();
    Transform& body = swing.GetTransform();
    body.SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));  // facing away from the wall, at open sky
    Step();
    // Drops earlier messages so the count below covers StartSwing alone. The message text is
    // matched exactly, odd spelling included, so changing it in the component breaks this test.
    log().Clear();

    swing.StartSwing();
    EXPECT_FALSE(swing.joint.IsValid());
    EXPECT_FALSE(swing.swinging);
    EXPECT_EQ(log().Count(LogLevel::Info, "YOloe Swing DOne"), 1);

    // One frame facing the wall stores a hit, and one frame facing away finds nothing but leaves
    // that hit in place. The swing that follows therefore hangs from a point behind the body.
    body.SetRotation(Quaternion::identity);
    Step();
    body.SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    Step();
    swing.StartSwing();
    ASSERT_TRUE(swing.joint.IsValid());
    EXPECT_EQ(swing.swingPoint, kWallHit) << "the last point hit";
}

// The two times sit on either side of the expected close: 1.9 and 2.1 around the window's own 2 s,
// 0.44 and 0.56 around a 0.5 s cooldown.
struct WindowCase {
    const char* Name;
    float JumpCooldown;
    float OpenAt;    // seconds after the swing the window is still open
    float ClosedAt;  // and closed
};

// The window closes when its own time runs out or when "ResetJumpKey" fires, whichever is first.
const WindowCase kWindowCases[] = {
    {"its own two seconds run out first", 5.0f, 1.9f, 2.1f},
    {"the jump cooldown closes it first", 0.5f, 0.44f, 0.56f},
};

TEST_F(SwingingDoneTest, TheReelInWindowHoldsTheCableShortUntilItClosesThenSPaysOut) {
    for (const WindowCase& c : kWindowCases) {
        SCOPED_TRACE(c.Name);
        SwingingDone& swing = MakeSwinger();
        // Has to be set before the key press, because the delayed "ResetJumpKey" call is scheduled
        // when the swing starts.
        swing.jumpCooldown = c.JumpCooldown;
        Step();
        InputDriver::PressMouseButton(0);
        InputDriver::PressKey(KeyCode::S);  // paying out is overruled while the window is open
        Step();
        ExpectBand(swing, CableDistance(swing), SwingingDone::kReelMaxDistanceFactor);

        // The Step that started the swing already used one fixed step of the open time, so it is
        // taken off here.
        RunFor(c.OpenAt - Time::fixedDeltaTime(), Time::fixedDeltaTime());
        EXPECT_TRUE(swing.isSpecialInputActive);
        ExpectBand(swing, CableDistance(swing), SwingingDone::kReelMaxDistanceFactor);

        RunFor(c.ClosedAt - c.OpenAt, Time::fixedDeltaTime());
        EXPECT_FALSE(swing.isSpecialInputActive);
        // Several frames with S held still add extendCableSpeed just once: the band is worked out
        // afresh from the current distance, about 9.55 + 0.5, and does not grow frame by frame.
        ExpectBand(swing, CableDistance(swing) + swing.extendCableSpeed, SwingingDone::kMaxDistanceFactor);

        // Held input and scene objects would carry over into the next case. The closing Step lets
        // the destruction finish before MakeSwinger builds another "Wall".
        InputDriver::ReleaseKey(KeyCode::S);
        InputDriver::ReleaseMouseButton(0);
        Object::Destroy(Ref<Object>(&swing.GetGameObject()));
        Object::Destroy(Ref<Object>(GameObject::Find("Wall")));
        Step();
    }
}

TEST_F(SwingingDoneTest, TheSpaceBarReelsInOnlyDuringTheWindowAndTheRopeEndTravelsAShareOfTheWay) {
    SwingingDone& swing = MakeSwinger();
    Step();
    InputDriver::PressMouseButton(0);
    InputDriver::PressKey(KeyCode::Space);
    log().Clear();
    // The frame length is fixed because the rope end's progress depends on it.
    Tick(1.0 / 60.0);

    EXPECT_EQ(log().Count(LogLevel::Info, "Enter Draw Rope"), 1);
    {
        SCOPED_TRACE("the window's band wins over the space bar's");
        ExpectBand(swing, CableDistance(swing), SwingingDone::kReelMaxDistanceFactor);
    }
    // About 13 percent of the way at 60 frames a second.
    const Vector3 expectedEnd = Vector3::Lerp(kTipOffset, kWallHit, 8.0f / 60.0f);
    // 8 / 60 of the 9.5 m to the wall is about 1.267, so the rope end should be near (0, 1,
    // 1.267).
    EXPECT_NEAR(Vector3::Distance(swing.currentGrapplePosition, expectedEnd), 0.0f, kTolerance);
    EXPECT_EQ(swing.lr->GetPosition(0), kTipOffset);
    EXPECT_EQ(swing.lr->GetPosition(1), swing.currentGrapplePosition);

    swing.ResetJumpKey();
    SpringJoint* joint = swing.joint.Resolve();
    ASSERT_NE(joint, nullptr);
    // A planted value. Space is still held, so code that kept reeling would overwrite it with a
    // limit based on the distance.
    joint->maxDistance = 7.0f;
    log().Clear();
    Tick(1.0 / 60.0);
    EXPECT_EQ(log().Count(LogLevel::Info, "Enter Draw Rope"), 0) << "no reeling once the window is closed";
    EXPECT_FLOAT_EQ(joint->maxDistance, 7.0f);
}

// The first swing starts at 0 s with its close due at 1.0 s and is stopped at 0.5 s. The second
// starts at 0.7 s and is checked at 1.2 s, when a leftover call would already have shut its
// window. Its own close is due at 1.7 s, and the last check falls at about 1.72 s.
TEST_F(SwingingDoneTest, ANewSwingGetsAWholeWindowEvenIfTheLastOnesCloseWasStillPending) {
    SwingingDone& swing = MakeSwinger();
    swing.jumpCooldown = 1.0f;
    Step();
    swing.StartSwing();
    RunFor(0.5, Time::fixedDeltaTime());
    swing.StopSwing();
    RunFor(0.2, Time::fixedDeltaTime());

    swing.StartSwing();
    RunFor(0.5, Time::fixedDeltaTime());  // past the first swing's close, 1 s after it started

    EXPECT_TRUE(swing.isSpecialInputActive);
    RunFor(0.52, Time::fixedDeltaTime());
    EXPECT_FALSE(swing.isSpecialInputActive);
}

TEST_F(SwingingDoneTest, SwitchingTheSwingOffMidSwingLetsGoOfThePoint) {
    SwingingDone& swing = MakeSwinger();
    Step();
    swing.StartSwing();
    const Ref<SpringJoint> joint = swing.joint;

    // Nothing calls StopSwing here; disabling the component has to do the same cleanup by itself.
    swing.SetEnabled(false);
    Step();

    EXPECT_FALSE(joint.IsValid());
    EXPECT_FALSE(swing.swinging);
    EXPECT_EQ(swing.lr->positionCount(), 0);
}

TEST_F(SwingingDoneTest, AJumpKeepsTheHorizontalSpeedAndPushesAlongTheObjectsUp) {
    SwingingDone& swing = MakeSwinger(BodyKind::Dynamic);
    swing.jumpForce = 3.0f;
    Rigidbody& body = *swing.rb;
    // The fall speed must be discarded before the push: 0 + 3 gives the expected 3, while keeping
    // it would give -5 + 3 = -2.
    body.SetVelocity(Vector3(2.0f, -5.0f, 1.0f));

    swing.Jump();
    // The push is a force, so it reaches the velocity only in the next physics step.
    Step();

    EXPECT_NEAR(body.GetVelocity().x, 2.0f, kTolerance);
    EXPECT_NEAR(body.GetVelocity().y, 3.0f, kTolerance) << "a 1 kg body, gravity off";
    EXPECT_NEAR(body.GetVelocity().z, 1.0f, kTolerance);
}

}  // namespace
