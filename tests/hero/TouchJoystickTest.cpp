/*
 * These tests hand pointer events straight to TouchJoystick's handlers and read the outcome from
 * the knob's local position and from the "Horizontal" and "Vertical" axes of
 * CrossPlatformInputManager. Those axes are global, so sticks share them and values outlast a
 * single stick, which is why the table test resets them between cases. The simpler tests put a
 * bare knob under a base object, while those that depend on the player hub or a hero's locked
 * target load the gameplay scene. In both setups a frame runs before the first event so that the
 * stick's start routine can set it up.
 */
#include "hero/TouchJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/ui/PointerEventData.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

constexpr float kTolerance = 1e-5f;

class TouchJoystickTest : public testing_support::EngineFixture {
protected:
    // A knob resting at the base's origin; the stick's start routine has passed its first frame.
    TouchJoystick& MakeStick(Vector3 baseScale = Vector3::one, int movementRange = 100,
                             TouchJoystick::AxisOption axes = TouchJoystick::AxisOption::Both) {
        GameObject& base = GameObject::Create("StickBase");
        base.GetTransform().SetLocalScale(baseScale);
        GameObject& knob = GameObject::Create("Knob");
        // Passing false keeps the knob's local pose, so it rests at the base's origin whatever the
        // base's scale is.
        knob.GetTransform().SetParent(&base.GetTransform(), false);
        TouchJoystick& stick = knob.AddComponent<TouchJoystick>();
        // Both settings are in place before the Tick below, so the start routine already sees
        // them.
        stick.MovementRange = movementRange;
        stick.axesToUse = axes;
        Tick();
        return stick;
    }

    // The position is an absolute screen point, not a movement since the last event. With the knob
    // resting at the origin, the two come to the same numbers.
    static void Drag(TouchJoystick& stick, float x, float y) {
        PointerEventData pointer;
        pointer.position = Vector2(x, y);
        stick.OnDrag(pointer);
    }

    static void Release(TouchJoystick& stick) { stick.OnPointerUp(PointerEventData{}); }

    [[nodiscard]] static float Horizontal() { return CrossPlatformInputManager::GetAxis("Horizontal"); }
    [[nodiscard]] static float Vertical() { return CrossPlatformInputManager::GetAxis("Vertical"); }
};

// The expected axis is the knob's local offset divided by the range: a pointer at (30, 40) with
// range 100 gives 0.3 and 0.4.
struct DragCase {
    const char* Name;
    Vector3 BaseScale;
    int MovementRange;
    TouchJoystick::AxisOption Axes;
    Vector2 Pointer;
    Vector3 ExpectedKnob;
    float ExpectedHorizontal;
    float ExpectedVertical;  // the value set before the drag when the stick does not drive it
};

// Differs from the vertical result of every case that drives both axes, so a drag that failed to
// write the axis would be noticed.
constexpr float kUntouched = 0.7f;

// Two cases worked through: (300, 400) is 500 long, so it is cut to length 100 as (60, 80), giving
// 0.6 and 0.8. Under a base scaled by 2, (30, 40) pixels become (15, 20) in the knob's local
// space, giving 0.15 and 0.2.
const DragCase kDragCases[] = {
    {"inside the range",
     Vector3::one,
     100,
     TouchJoystick::AxisOption::Both,
     {30.0f, 40.0f},
     {30.0f, 40.0f, 0.0f},
     0.3f,
     0.4f},
    {"past the range is clamped along its direction",
     Vector3::one,
     100,
     TouchJoystick::AxisOption::Both,
     {300.0f, 400.0f},
     {60.0f, 80.0f, 0.0f},
     0.6f,
     0.8f},
    {"fractions of a pixel are dropped",
     Vector3::one,
     100,
     TouchJoystick::AxisOption::Both,
     {10.9f, 0.0f},
     {10.0f, 0.0f, 0.0f},
     0.1f,
     0.0f},
    {"truncation goes toward zero",
     Vector3::one,
     100,
     TouchJoystick::AxisOption::Both,
     {-10.9f, -0.5f},
     {-10.0f, 0.0f, 0.0f},
     -0.1f,
     0.0f},
    {"pixels are mapped into the scaled base",
     {2.0f, 2.0f, 2.0f},
     100,
     TouchJoystick::AxisOption::Both,
     {30.0f, 40.0f},
     {15.0f, 20.0f, 0.0f},
     0.15f,
     0.2f},
    {"horizontal only leaves the knob's y and the vertical axis alone",
     Vector3::one,
     100,
     TouchJoystick::AxisOption::OnlyHorizontal,
     {20.0f, 50.0f},
     {20.0f, 0.0f, 0.0f},
     0.2f,
     kUntouched},
    {"a zero range from the scene moves nothing",
     Vector3::one,
     0,
     TouchJoystick::AxisOption::Both,
     {30.0f, 40.0f},
     {0.0f, 0.0f, 0.0f},
     0.0f,
     0.0f},
};

TEST_F(TouchJoystickTest, DragMovesTheKnobThroughItsParentClampedAndWritesTheAxes) {
    for (const DragCase& c : kDragCases) {
        SCOPED_TRACE(c.Name);
        TouchJoystick& stick = MakeStick(c.BaseScale, c.MovementRange, c.Axes);
        // Seeded before the drag: cases with both axes must overwrite it, and the horizontal-only
        // case must leave it as it is.
        CrossPlatformInputManager::SetAxis("Vertical", kUntouched);

        Drag(stick, c.Pointer.x, c.Pointer.y);

        const Vector3 knob = stick.GetTransform().GetLocalPosition();
        EXPECT_NEAR(knob.x, c.ExpectedKnob.x, kTolerance);
        EXPECT_NEAR(knob.y, c.ExpectedKnob.y, kTolerance);
        EXPECT_NEAR(Horizontal(), c.ExpectedHorizontal, kTolerance);
        EXPECT_NEAR(Vertical(), c.Axes == TouchJoystick::AxisOption::OnlyHorizontal ? kUntouched : c.ExpectedVertical,
                    kTolerance);
        // With a range of 0, dividing the offset by the range would be 0 / 0, which is NaN in
        // floating point.
        EXPECT_FALSE(std::isnan(Horizontal()));
        // Destroying the base takes the knob and its stick along, and doing so immediately means
        // they are gone before the next case builds its own.
        Object::DestroyImmediate(Ref<Object>(stick.GetTransform().GetParent()->GetGameObject()));
        // The axis outlives the stick, so it is cleared by hand. The vertical one needs no reset
        // because each case seeds it again.
        CrossPlatformInputManager::SetAxis("Horizontal", 0.0f);
    }
}

TEST_F(TouchJoystickTest, ReleasePutsTheKnobBackAtRestAndZeroesTheAxes) {
    TouchJoystick& stick = MakeStick();
    Drag(stick, 30.0f, 40.0f);

    Release(stick);

    EXPECT_EQ(stick.GetTransform().GetLocalPosition(), Vector3::zero);
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(Vertical(), 0.0f);
}

// Run mode and the axis values are separate state. Releasing and StopInput zero the axes but leave
// RunBool set, and while it is set drags are ignored; only StopRun lets drags through again.
TEST_F(TouchJoystickTest, RunModeHoldsTheAxesAtTheRunPointUntilStopRun) {
    TouchJoystick& stick = MakeStick();
    // (250, 500) clamped to the range: direction (1, 2) / sqrt(5).
    const float runX = 1.0f / std::sqrt(5.0f);
    const float runY = 2.0f / std::sqrt(5.0f);

    stick.Run();
    EXPECT_TRUE(stick.RunBool);
    // About 0.447 and 0.894: the run point is cut to the range, so the two axes together have
    // length 1.
    EXPECT_NEAR(Horizontal(), runX, kTolerance);
    EXPECT_NEAR(Vertical(), runY, kTolerance);
    EXPECT_EQ(stick.GetTransform().GetLocalPosition(), Vector3::zero) << "the knob itself does not move";

    Drag(stick, -30.0f, -40.0f);
    EXPECT_NEAR(Horizontal(), runX, kTolerance) << "drags are ignored while running";
    EXPECT_EQ(stick.GetTransform().GetLocalPosition(), Vector3::zero);

    Release(stick);
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f) << "lifting the finger is honoured while running";
    EXPECT_FLOAT_EQ(Vertical(), 0.0f);
    EXPECT_TRUE(stick.RunBool);

    // Run is called again to refill the axes, which the release has just zeroed; otherwise
    // StopInput would have nothing to clear.
    stick.Run();
    stick.StopInput();
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f);
    EXPECT_TRUE(stick.RunBool) << "StopInput leaves run mode on";
    Drag(stick, 30.0f, 40.0f);
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f) << "still ignored until StopRun";

    stick.StopRun();
    EXPECT_FALSE(stick.RunBool);
    // The same drag that was ignored a moment ago now counts, giving 30 / 100.
    Drag(stick, 30.0f, 40.0f);
    EXPECT_NEAR(Horizontal(), 0.3f, kTolerance);
}

TEST_F(TouchJoystickTest, ASecondStickSharesTheAxesOfTheSameName) {
    TouchJoystick& first = MakeStick();
    // Cleared after the first stick has started, so the messages checked below come from the
    // second one's start.
    log().Clear();
    TouchJoystick& second = MakeStick();

    EXPECT_TRUE(log().Has(LogLevel::Info, "m_HorizontalVirtualAxis")) << log().Dump();
    EXPECT_TRUE(log().Has(LogLevel::Info, "m_VerticalVirtualAxis"));
    EXPECT_EQ(first.m_HorizontalVirtualAxis, second.m_HorizontalVirtualAxis);
    EXPECT_EQ(TouchJoystick::Instance, Ref<TouchJoystick>(second)) << "the newest stick";

    Drag(first, 50.0f, 0.0f);
    EXPECT_NEAR(Horizontal(), 0.5f, kTolerance);
    // The last writer wins: the axis reads -0.2, not the sum 0.3.
    Drag(second, -20.0f, 0.0f);
    EXPECT_NEAR(Horizontal(), -0.2f, kTolerance) << "both write the same axis";
}

// EquipGun and Flying are copied into the hub, and the flag expected after a drag is true only
// when both are set.
struct FlyingGunCase {
    const char* Name;
    bool Flying;
    bool EquipGun;
    bool ExpectedAfterDrag;
};

const FlyingGunCase kFlyingGunCases[] = {
    {"flying with a gun", true, true, true},
    {"flying without a gun", true, false, false},
    {"on foot with a gun", false, true, false},
};

TEST_F(TouchJoystickTest, DragAndReleaseMarkTheStickMovedOnlyWhileFlyingWithAGun) {
    for (const FlyingGunCase& c : kFlyingGunCases) {
        SCOPED_TRACE(c.Name);
        GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
        Tick();
        PlayerSkinsHandler& hub = *scene.hub;
        // Looked up again in each pass, after the scene is loaded and has run a frame, because
        // Instance refers to the newest stick.
        TouchJoystick& stick = *TouchJoystick::Instance;
        hub.Flying = c.Flying;
        hub.EquipGunBool = c.EquipGun;

        Drag(stick, 30.0f, 40.0f);
        EXPECT_EQ(hub.MoveJoyStickBool, c.ExpectedAfterDrag);
        // Forced on because the drag leaves it false in two of the cases, where a release that
        // wrongly cleared it would go unseen.
        hub.MoveJoyStickBool = true;
        Release(stick);
        EXPECT_EQ(hub.MoveJoyStickBool, !(c.Flying && c.EquipGun)) << "release clears it only in that state";
    }
}

}  // namespace

namespace {

TEST_F(TouchJoystickTest, ALockedVehicleRunHeadsTheStickAtTheTargetAndHoldsTheUnclampedRunPoint) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    Tick();
    TouchJoystick& stick = *TouchJoystick::Instance;
    GameObject& target = GameObject::Create("Target");
    target.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 100.0f));
    const Vector3 start = stick.GetTransform().GetPosition();

    // The first call is made before any target is set, to show that the stick then stays where it
    // is.
    stick.LockVehicleRun();
    EXPECT_EQ(stick.GetTransform().GetPosition(), start) << "no target locked: nothing happens";

    // The target is read from the hero's controller, not from the stick, so this is where the lock
    // is set.
    scene.heroes[0].controller->currentTarget = Ref<GameObject>(target);
    stick.LockVehicleRun();

    // Measured from the starting point, so the check does not depend on where the scene places the
    // stick.
    const Vector3 moved = stick.GetTransform().GetPosition() - start;
    EXPECT_NEAR(moved.z, 50.0f, kTolerance);
    EXPECT_NEAR(moved.x, 0.0f, kTolerance);
    EXPECT_NEAR((stick.GetTransform().GetForward() - Vector3::forward).magnitude(), 0.0f, kTolerance);
    // Unlike Run, this path does not limit the point to the range: with a rest position at x 0 the
    // axis would read 2.5, well beyond 1.
    EXPECT_NEAR(Horizontal(), (250.0f - stick.m_StartPos.x) / 100.0f, kTolerance);
    EXPECT_NEAR(Vertical(), (500.0f - stick.m_StartPos.y) / 100.0f, kTolerance);
    EXPECT_TRUE(log().Has(LogLevel::Info, "Continous Update Axis"));

    // Set directly instead of through Run, so only the flag changes and the check isolates the
    // early exit.
    stick.RunBool = true;
    // Read again because the earlier call has already moved the stick away from its start.
    const Vector3 before = stick.GetTransform().GetPosition();
    stick.LockVehicleRun();
    EXPECT_EQ(stick.GetTransform().GetPosition(), before) << "ignored in run mode";
}

}  // namespace
