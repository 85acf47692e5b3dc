/*
 * Drives two wall-running behaviours in a physics scene and checks their state, log lines and body
 * velocity after a counted number of frames. WallRun reads a touch stick's axes, looks for a
 * tagged building ahead and pushes a body with forces, so its tests advance in fixed steps.
 * PlayerWallRun reads keys and sets the velocity directly, so a single short frame shows its
 * result. Table cases share one scene and one set of input axes, so each builds its own runner and
 * surroundings and removes them before the next begins.
 */
#include "hero/PlayerWallRun.h"
#include "hero/TouchJoystick.h"
#include "hero/WallRun.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputDriver.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using testing_support::BodyKind;

namespace {

constexpr float kTolerance = 1e-4f;
// A layer index, not a mask: the roof box takes it as it is, while PlayerWallRun gets 1 << 8 =
// 256.
constexpr int kBuildingLayer = 8;

// A 1 kg body without gravity or collider at the origin, facing +z.
Rigidbody& MakeRunner() {
    GameObject& runner = GameObject::Create("Runner");
    Rigidbody& body = runner.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    return body;
}

class WallRunTest : public testing_support::PhysicsFixture {
protected:
    // A runner with its stick; the stick's axes exist once its first frame is over.
    WallRun& MakeWallRunner() {
        GameObject& stick = GameObject::Create("Joystick");
        TouchJoystick& joystick = stick.AddComponent<TouchJoystick>();
        WallRun& run = MakeRunner().GetGameObject().AddComponent<WallRun>();
        run.joystick = Ref<TouchJoystick>(joystick);
        return run;
    }

    GameObject& MakeWall(float distanceAhead, const char* tag = "Buildings") {
        // The box is 0.4 m thick and placed by its centre, so 0.2 m is added to put its near face
        // at distanceAhead: for 1.0 the centre is at z = 1.2 and the face at z = 1.0.
        GameObject& wall = MakeBox("Wall", Vector3(0.0f, 0.0f, distanceAhead + 0.2f), Vector3(10.0f, 10.0f, 0.4f));
        wall.SetTag(tag);
        return wall;
    }

    // Writes the axes directly, without touches. Call it only after a step, since the joystick
    // registers the axes during its first frame.
    static void SetStick(float h, float v) {
        CrossPlatformInputManager::SetAxis("Horizontal", h);
        CrossPlatformInputManager::SetAxis("Vertical", v);
    }

    // Clears the way for the next case of a table.
    void RemoveRun(WallRun& run, GameObject& wall) {
        // The axes go back to zero while the joystick that registered them still exists, so no
        // push carries over into the next case.
        SetStick(0.0f, 0.0f);
        Object::Destroy(Ref<Object>(&run.GetGameObject()));
        Object::Destroy(Ref<Object>(&wall));
        Object::Destroy(Ref<Object>(GameObject::Find("Joystick")));
        Step();
    }
};

struct DetectCase {
    const char* Name;
    float DistanceAhead;
    const char* Tag;
    bool OwnCapsule;  // the probe starts on the runner's own capsule, at its feet
    bool Runs;
};

// The first two distances bracket the probe's reach: a face 1.0 m ahead is found, one 1.6 m ahead
// is not.
const DetectCase kDetectCases[] = {
    {"a building just ahead", 1.0f, "Buildings", false, true},
    {"a building beyond the probe", 1.6f, "Buildings", false, false},
    {"a wall that is not a building", 1.0f, "Untagged", false, false},
    {"the runner's own capsule does not hide the building", 1.0f, "Buildings", true, true},
};

TEST_F(WallRunTest, ABuildingAheadStartsARunThatTimesOutAfterTwoSecondsAndRestartsWhileTheWallIsThere) {
    for (const DetectCase& c : kDetectCases) {
        SCOPED_TRACE(c.Name);
        WallRun& run = MakeWallRunner();
        // A kinematic body stays where it is, so the distance to the wall is the same for the
        // whole two seconds.
        run.GetComponent<Rigidbody>()->SetIsKinematic(true);
        if (c.OwnCapsule) {
            CapsuleCollider& capsule = run.GetGameObject().AddComponent<CapsuleCollider>();
            // With its centre at y = 1 and a height of 2, the capsule spans y = 0 to 2, so its
            // lowest point is the runner's origin.
            capsule.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
            capsule.SetHeight(2.0f);
            capsule.SetRadius(0.3f);
        }
        GameObject& wall = MakeWall(c.DistanceAhead, c.Tag);
        // The log is shared by all cases; clearing it lets the counts below start from zero.
        log().Clear();

        Step();
        EXPECT_EQ(run.isWallRunning, c.Runs);
        EXPECT_EQ(log().Count(LogLevel::Info, "Detect Building"), c.Runs ? 1 : 0);
        if (c.Runs) {
            RunFor(1.9, Time::fixedDeltaTime());
            EXPECT_TRUE(run.isWallRunning);
            EXPECT_NEAR(run.wallRunTimer, 1.9f, 0.021f);
            // Together with the 1.9 s before, this reaches the 2 s limit. The run must end with
            // its timer back at zero, and must not start again in the same frame: the second
            // "Detect Building" comes only with the next step.
            RunFor(0.1, Time::fixedDeltaTime());
            EXPECT_FALSE(run.isWallRunning) << "a run lasts 2 s at most";
            EXPECT_FLOAT_EQ(run.wallRunTimer, 0.0f);
            EXPECT_EQ(log().Count(LogLevel::Info, "Stop Run Building"), 1);
            Step();
            EXPECT_TRUE(run.isWallRunning) << "the next frame starts again while the wall is ahead";
            EXPECT_EQ(log().Count(LogLevel::Info, "Detect Building"), 2);
        }
        RemoveRun(run, wall);
    }
}

// Force is ten newtons along the normalised stick, h on x and v on z, plus five newtons upward per
// unit of v. A stick at (0.6, 0.8) has length 1 and gives x = 6, z = 8 and y = 0.8 * 5 = 4.
struct PushCase {
    const char* Name;
    float H;
    float V;
    Vector3 Force;  // newtons on the 1 kg runner
};

const PushCase kPushCases[] = {
    {"a centred stick pushes nothing", 0.0f, 0.0f, {0.0f, 0.0f, 0.0f}},
    {"sideways, at full force whatever the stick's reach", 0.3f, 0.0f, {10.0f, 0.0f, 0.0f}},
    {"diagonal: normalised, plus the vertical part upward", 0.6f, 0.8f, {6.0f, 4.0f, 8.0f}},
    {"back off the wall pushes down", 0.0f, -1.0f, {0.0f, -5.0f, -10.0f}},
};

TEST_F(WallRunTest, ARunPushesAlongTheStickInWorldAxesAndUpByItsVerticalPart) {
    for (const PushCase& c : kPushCases) {
        SCOPED_TRACE(c.Name);
        WallRun& run = MakeWallRunner();
        Rigidbody& body = *run.GetComponent<Rigidbody>();
        body.GetTransform().SetRotation(Quaternion::Euler(0.0f, 0.0f, 0.0f));
        GameObject& wall = MakeWall(1.0f);
        Step();  // the run starts; the stick's axes are registered at the end of this frame
        ASSERT_TRUE(run.isWallRunning);
        SetStick(c.H, c.V);

        Step(5);

        // A constant force on 1 kg adds force * dt per step, so five steps give force * 5 * dt.
        // The step that started the run had a centred stick and adds nothing to this.
        EXPECT_NEAR(Vector3::Distance(body.GetVelocity(), c.Force * (5.0f * Time::fixedDeltaTime())), 0.0f, kTolerance);
        RemoveRun(run, wall);
    }
}

TEST_F(WallRunTest, AJumpOnlyLeavesARunningWallAndItsButtonsStartAndStopRuns) {
    WallRun& run = MakeWallRunner();
    Rigidbody& body = *run.GetComponent<Rigidbody>();
    Step();

    run.Jump();
    // Velocity is read only after a step, because a force takes effect when physics next advances.
    Step();
    EXPECT_EQ(body.GetVelocity(), Vector3::zero) << "no jump outside a run";

    // There is no wall in this test, so the run starts by the call alone and nothing can restart
    // it after the jump.
    run.StartWallRun();
    RunFor(0.5, Time::fixedDeltaTime());
    run.StartWallRun();
    EXPECT_NEAR(run.wallRunTimer, 0.5f, 0.021f) << "a second start does not restart a run";
    // The jump ends the run and clears the timer inside the call; only the velocity needs the
    // following step. The stick was centred throughout, so the 10 m/s upward comes from the jump
    // alone.
    run.Jump();
    EXPECT_FALSE(run.isWallRunning);
    EXPECT_FLOAT_EQ(run.wallRunTimer, 0.0f);
    Step();
    EXPECT_NEAR(body.GetVelocity().y, 10.0f, kTolerance) << "jumpForce 10 on 1 kg";

    run.StartWallRun();
    run.StopWallRun();
    EXPECT_FALSE(run.isWallRunning);
}

class PlayerWallRunTest : public testing_support::PhysicsFixture {
protected:
    // A runner standing 5 cm above a building's roof, drifting toward the wall at 2 m/s.
    PlayerWallRun& MakeClimber() {
        // The roof is 1 m high with its centre at y = -0.55, so its top is at -0.05, just under
        // the runner's origin.
        MakeBox("Roof", Vector3(0.0f, -0.55f, 0.0f), Vector3(10.0f, 1.0f, 10.0f), BodyKind::Static, kBuildingLayer);
        Rigidbody& body = MakeRunner();
        body.SetVelocity(Vector3(0.0f, 0.0f, 2.0f));
        PlayerWallRun& climber = body.GetGameObject().AddComponent<PlayerWallRun>();
        climber.buildingLayer = 1 << kBuildingLayer;
        return climber;
    }

    static void SetKeys(float h, float v) {
        InputDriver::SetAxis("Horizontal", h);
        InputDriver::SetAxis("Vertical", v);
    }

    // Clears the way for the next case of a table.
    void RemoveClimber(PlayerWallRun& climber) {
        // The driver's keys and axes outlive the climber, so they are released here. Releasing
        // Space also covers the cases that never pressed it.
        InputDriver::ReleaseKey(KeyCode::Space);
        InputDriver::ClearAxis("Horizontal");
        InputDriver::ClearAxis("Vertical");
        Object::Destroy(Ref<Object>(&climber.GetGameObject()));
        Object::Destroy(Ref<Object>(GameObject::Find("Roof")));
        Step();
    }
};

// One frame of keys, with the direction and velocity it must produce. Every expected z is 2, the
// drift given by MakeClimber, which movement has to leave alone.
struct MoveCase {
    const char* Name;
    float H;
    float V;
    float TiltDegrees;  // about x: the body's up leans toward +z
    PlayerWallRun::MovementState State;
    Vector3 Velocity;
};

const float kCos30 = std::cos(30.0f * 3.14159265f / 180.0f);

// An input of 0.1 idles and 0.2 moves, so the dead zone ends between them. In the leaning case the
// body's up has a y part of cos 30, about 0.866, giving 5 * 0.866 = 4.33 m/s; the part of the
// climb along z is dropped.
const MoveCase kMoveCases[] = {
    {"inside the dead zone it clings", 0.1f, -0.1f, 0.0f, PlayerWallRun::MovementState::Idle, {0.0f, 0.0f, 2.0f}},
    {"horizontal beyond the dead zone wins over vertical",
     0.5f,
     1.0f,
     0.0f,
     PlayerWallRun::MovementState::Right,
     {5.0f, 0.0f, 2.0f}},
    {"negative horizontal is left", -0.2f, 0.0f, 0.0f, PlayerWallRun::MovementState::Left, {-5.0f, 0.0f, 2.0f}},
    {"either way vertical climbs", 0.0f, -0.5f, 0.0f, PlayerWallRun::MovementState::Up, {0.0f, 5.0f, 2.0f}},
    {"climbing moves only x and y of a leaning body",
     0.0f,
     1.0f,
     -30.0f,
     PlayerWallRun::MovementState::Up,
     {0.0f, 5.0f * kCos30, 2.0f}},
};

TEST_F(PlayerWallRunTest, TheKeysPickOneDirectionPastTheDeadZoneAndTheWallMovementKeepsTheDepthSpeed) {
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE(c.Name);
        PlayerWallRun& climber = MakeClimber();
        climber.GetTransform().SetRotation(Quaternion::Euler(c.TiltDegrees, 0.0f, 0.0f));
        SetKeys(c.H, c.V);

        Tick(0.001);

        EXPECT_EQ(climber.currentMovementState, c.State);
        EXPECT_NEAR(Vector3::Distance(climber.rb->GetVelocity(), c.Velocity), 0.0f, kTolerance);
        RemoveClimber(climber);
    }
}

struct JumpCase {
    const char* Name;
    float H;
    float V;
    bool OnTheRoof;
    Vector3 Velocity;
};

// The jump replaces the vertical speed instead of adding to it: while climbing at 5 the result is
// 10, not 15. Sideways movement sets only x, so both speeds appear together.
const JumpCase kJumpCases[] = {
    {"standing still, the jump's speed survives the clinging step", 0.0f, 0.0f, true, {0.0f, 10.0f, 2.0f}},
    {"moving sideways, the sideways speed joins the jump", 1.0f, 0.0f, true, {5.0f, 10.0f, 2.0f}},
    {"climbing, the jump's speed wins over the climb", 0.0f, 1.0f, true, {0.0f, 10.0f, 2.0f}},
    {"off the roof there is no jump", 0.0f, 0.0f, false, {0.0f, 0.0f, 2.0f}},
};

TEST_F(PlayerWallRunTest, SpaceOnTheRoofSetsTheJumpSpeedAndTheSameFramesMovementKeepsIt) {
    for (const JumpCase& c : kJumpCases) {
        SCOPED_TRACE(c.Name);
        PlayerWallRun& climber = MakeClimber();
        if (!c.OnTheRoof) {
            // This puts the body 1.05 m above the roof's top instead of 0.05 m, out of reach of
            // the ground test.
            climber.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        }
        SetKeys(c.H, c.V);
        InputDriver::PressKey(KeyCode::Space);

        Tick(0.001);

        EXPECT_EQ(climber.isGrounded, c.OnTheRoof);
        EXPECT_NEAR(Vector3::Distance(climber.rb->GetVelocity(), c.Velocity), 0.0f, kTolerance);
        RemoveClimber(climber);
    }
}

TEST_F(PlayerWallRunTest, WithoutCanMoveNothingIsTouchedAndTouchingABuildingIsNoted) {
    PlayerWallRun& climber = MakeClimber();
    climber.canMove = false;
    // Full horizontal input would set x to 5 m/s if movement ran.
    SetKeys(1.0f, 0.0f);
    Step();
    EXPECT_NEAR(climber.rb->GetVelocity().x, 0.0f, kTolerance);
    EXPECT_FALSE(climber.isGrounded) << "the ground test is gated too";

    climber.canMove = true;
    InputDriver::ClearAxis("Horizontal");
    // MakeRunner adds no collider, so the climber needs this sphere before it can touch a wall.
    climber.GetGameObject().AddComponent<SphereCollider>().SetRadius(0.3f);
    climber.GetTransform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    // The near face is at z = 0.9 and the sphere reaches 0.3 ahead, leaving a gap of 0.6 m. At 2
    // m/s that closes in about 0.3 s, well within the 0.5 s run.
    MakeBox("Plain", Vector3(0.0f, 2.0f, 1.0f), Vector3(4.0f, 4.0f, 0.2f));
    log().Clear();
    RunFor(0.5, Time::fixedDeltaTime());
    EXPECT_FALSE(climber.detectedBuilding) << "an untagged wall is no building";
    EXPECT_EQ(log().Count(LogLevel::Info, "Collided with building!"), 0);

    Object::Destroy(Ref<Object>(GameObject::Find("Plain")));
    Step();
    MakeBox("Tower", Vector3(0.0f, 2.0f, 1.5f), Vector3(4.0f, 4.0f, 0.2f)).SetTag("Buildings");
    // The drift is set again because hitting the first wall stops the motion toward it; without it
    // the climber might never reach the tower.
    climber.rb->SetVelocity(Vector3(0.0f, 0.0f, 2.0f));
    RunFor(0.5, Time::fixedDeltaTime());
    EXPECT_TRUE(climber.detectedBuilding);
    EXPECT_EQ(log().Count(LogLevel::Info, "Collided with building!"), 1);
}

}  // namespace
