/*
 * Drives an orbiting camera with scripted mouse input and checks its zoom, pitch limits, path and
 * angle clamping. Each test builds a camera and target, sets axes, runs frames of fixed length and
 * reads the component's fields or transform. Axis values are global and hold until cleared, so
 * they carry over from frame to frame and would reach later tests without the cleanup.
 */
#include "hero/CameraControll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kTolerance = 1e-3f;
// Expected values depend on this step: with camera speed 5 it gives a blend of 0.1 per frame.
constexpr double kFrame = 0.02;

class CameraControllTest : public testing_support::EngineFixture {
protected:
    // A camera at the origin pitched `pitch` degrees, with a target at `targetPosition`.
    CameraControll& MakeCamera(float pitch = 30.0f, Vector3 targetPosition = Vector3(0.0f, 0.0f, 5.0f)) {
        GameObject& target = GameObject::Create("Target");
        target.GetTransform().SetPosition(targetPosition);
        GameObject& camera = GameObject::Create("OrbitCamera");
        // Set before the first frame, because the component takes its starting pitch from the
        // object's rotation.
        camera.GetTransform().SetRotation(Quaternion::Euler(pitch, 0.0f, 0.0f));
        CameraControll& orbit = camera.AddComponent<CameraControll>();
        orbit.target = Ref<Transform>(&target.GetTransform());
        orbit.cam = Ref<Transform>(&camera.GetTransform());
        return orbit;
    }

    // Clears the axes even when a test stops early; the mouse button is not covered, so a test
    // that presses it must release it.
    void TearDown() override {
        for (const char* axis : {"Mouse ScrollWheel", "Mouse X", "Mouse Y"}) {
            InputDriver::ClearAxis(axis);
        }
        EngineFixture::TearDown();
    }
};

struct ZoomCase {
    const char* Name;
    float Scroll;
    float Expected;
};

// From a distance of 10, a scroll of 0.2 takes off a fifth and gives 8. A scroll of 0.9 would give
// 1 and is held at 5; -5 would give 60 and is held at 20.
const ZoomCase kZoomCases[] = {
    {"a small scroll in", 0.2f, 8.0f},
    {"far in stops at the nearest", 0.9f, 5.0f},
    {"far out stops at the farthest", -5.0f, 20.0f},
};

TEST_F(CameraControllTest, ScrollingZoomsByAShareOfTheDistanceAndNeverLeavesFiveToTwenty) {
    for (const ZoomCase& c : kZoomCases) {
        SCOPED_TRACE(c.Name);
        // A new camera per case, since the distance is kept between frames and the sums start from
        // 10.
        CameraControll& orbit = MakeCamera();
        InputDriver::SetAxis("Mouse ScrollWheel", c.Scroll);
        Tick(kFrame);
        InputDriver::ClearAxis("Mouse ScrollWheel");
        EXPECT_FLOAT_EQ(orbit.distance, c.Expected);
        Object::DestroyImmediate(Ref<Object>(&orbit.GetGameObject()));
    }
}

TEST_F(CameraControllTest, DraggingWithTheLeftButtonTurnsItWithThePitchHeldWithinTwentyToEighty) {
    CameraControll& orbit = MakeCamera(45.0f);
    InputDriver::SetAxis("Mouse X", 2.0f);
    InputDriver::SetAxis("Mouse Y", -100.0f);
    Tick(kFrame);
    EXPECT_FLOAT_EQ(orbit.x, 0.0f) << "no button, no turn";
    EXPECT_NEAR(orbit.y, 45.0f, kTolerance) << "the pitch comes from the object at its start step";

    InputDriver::PressMouseButton(0);
    Tick(kFrame);
    // 2 x 175 x 0.02 makes 7 degrees for this one frame.
    EXPECT_NEAR(orbit.x, 2.0f * 175.0f * 0.02f, kTolerance);
    EXPECT_FLOAT_EQ(orbit.y, 80.0f) << "dragged far down";

    InputDriver::SetAxis("Mouse Y", 100.0f);
    Tick(kFrame);
    EXPECT_FLOAT_EQ(orbit.y, 20.0f) << "dragged far up";
    InputDriver::ReleaseMouseButton(0);
}

TEST_F(CameraControllTest, ItOrbitsTheWorldOriginNotTheTarget) {
    CameraControll& orbit = MakeCamera(30.0f, Vector3(0.0f, 0.0f, 5.0f));
    const Quaternion rotation = Quaternion::Euler(30.0f, 0.0f, 0.0f);
    const Vector3 goal = rotation * Vector3(0.0f, 0.0f, 5.0f - 10.0f);
    // Guards the test itself: orbiting the target would end about 2.6 units from the goal, so the
    // checks below can tell the two apart.
    ASSERT_GT(Vector3::Distance(goal, Vector3(0.0f, 0.0f, 5.0f) + rotation * Vector3(0.0f, 0.0f, -10.0f)), 1.0f);

    Tick(kFrame);
    EXPECT_NEAR(Vector3::Distance(orbit.GetTransform().GetPosition(), goal * 0.1f), 0.0f, kTolerance)
        << "a tenth of the way: frame time 0.02 x camera speed 5";
    EXPECT_EQ(orbit.GetTransform().GetRotation(), rotation);

    // 250 frames each close a tenth of the remaining gap, which leaves far less than the
    // tolerance.
    RunFor(5.0, kFrame);
    EXPECT_NEAR(Vector3::Distance(orbit.GetTransform().GetPosition(), goal), 0.0f, kTolerance);
}

TEST_F(CameraControllTest, WithoutBothTargetAndCamItNeitherZoomsNorMovesAndABodyStopsTurning) {
    CameraControll& orbit = MakeCamera();
    // One missing reference is enough to stop zoom and movement; the scroll of 0.5 would otherwise
    // bring the distance to 5.
    orbit.cam = {};
    Rigidbody& body = orbit.GetGameObject().AddComponent<Rigidbody>();
    // Without this the body would fall and the unchanged position could not be checked.
    body.SetUseGravity(false);
    InputDriver::SetAxis("Mouse ScrollWheel", 0.5f);
    RunFrames(5, kFrame);

    EXPECT_FLOAT_EQ(orbit.distance, 10.0f);
    EXPECT_EQ(orbit.GetTransform().GetPosition(), Vector3::zero);
    EXPECT_TRUE(body.GetFreezeRotation());
}

struct AngleCase {
    float Angle;
    float Expected;
};

TEST_F(CameraControllTest, ClampAngleWrapsOnceThenClamps) {
    // The wide limits leave only the wrap visible. 725 loses a single turn and gives 365, not 5.
    const AngleCase cases[] = {{-370.0f, -10.0f}, {370.0f, 10.0f}, {50.0f, 50.0f}, {-10.0f, -10.0f}, {725.0f, 365.0f}};
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.Angle);
        EXPECT_FLOAT_EQ(CameraControll::ClampAngle(c.Angle, -400.0f, 400.0f), c.Expected);
    }
    // The wrap comes first: 370 becomes 10 and is then raised to 20. Clamping first would have
    // given 80.
    EXPECT_FLOAT_EQ(CameraControll::ClampAngle(370.0f, 20.0f, 80.0f), 20.0f);
    EXPECT_FLOAT_EQ(CameraControll::ClampAngle(100.0f, 20.0f, 80.0f), 80.0f);
}

}  // namespace
