/*
 * Checks how the four bodies get their joystick: each takes the scene's stick in its start step,
 * not at creation, and logs an error when there is none. A table of function pointers runs the
 * same steps on every body type. The helicopter has a test of its own, because a stick assigned to
 * it beforehand must survive the start.
 */
#include "world/BuffaloController.h"
#include "world/DolphinController.h"
#include "world/HelicopterController.h"
#include "world/RobotController.h"

#include "engine/core/GameObject.h"
#include "hero/TouchJoystick.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using BodyJoystickTest = testing_support::EngineFixture;

// Each body reads its stick back through this after the start step.
template <typename T>
Ref<TouchJoystick> StickOf(const GameObject& object) {
    // A body without the component yields an empty reference, so a wrong table row fails an
    // expectation instead of crashing.
    const T* body = object.GetComponent<T>();
    return body != nullptr ? body->joystick : Ref<TouchJoystick>();
}

// Plain function pointers hide the component type, which lets one loop handle unrelated controller
// classes.
struct StickCase {
    const char* Name;
    void (*add)(GameObject&);
    Ref<TouchJoystick> (*stick)(const GameObject&);
};

template <typename T>
void Add(GameObject& object) {
    object.AddComponent<T>();
}

// Both templates in a row must name the same class, or the stick would be looked up on a component
// that was never added.
const StickCase kBodies[] = {
    {"bull", &Add<BuffaloController>, &StickOf<BuffaloController>},
    {"dolphin", &Add<DolphinController>, &StickOf<DolphinController>},
    {"robot", &Add<RobotController>, &StickOf<RobotController>},
    {"helicopter", &Add<HelicopterController>, &StickOf<HelicopterController>},
};

TEST_F(BodyJoystickTest, EveryBodyTakesTheScenesStickAtItsStart) {
    const Ref<TouchJoystick> stick(GameObject::Create("Joystick").AddComponent<TouchJoystick>());
    for (const StickCase& c : kBodies) {
        SCOPED_TRACE(c.Name);
        GameObject& body = GameObject::Create(c.Name);
        c.add(body);
        EXPECT_FALSE(c.stick(body).IsValid()) << "taken at start, not at creation";

        Tick();

        EXPECT_EQ(c.stick(body), stick);
    }
    // Checked once after the loop, so it covers the starts of all the bodies.
    EXPECT_EQ(log().Count(LogLevel::Error), 0) << log().Dump();
}

TEST_F(BodyJoystickTest, EveryBodyStartedWithoutAStickLogsItsAbsence) {
    for (const StickCase& c : kBodies) {
        SCOPED_TRACE(c.Name);
        GameObject& body = GameObject::Create(c.Name);
        c.add(body);

        Tick();

        EXPECT_FALSE(c.stick(body).IsValid());
        ExpectError("Joystick instance is not found.");
    }
}

TEST_F(BodyJoystickTest, AStickDestroyedBeforeTheBodyStartsCountsAsMissing) {
    GameObject& stickObject = GameObject::Create("Joystick");
    stickObject.AddComponent<TouchJoystick>();
    // The stick lives through a frame before it is destroyed, and the next tick completes its
    // removal before the robot exists.
    Tick();
    Object::Destroy(Ref<Object>(&stickObject));
    Tick();
    GameObject& body = GameObject::Create("Robot");
    RobotController& robot = body.AddComponent<RobotController>();

    Tick();

    EXPECT_FALSE(robot.joystick.IsValid());
    ExpectError("Joystick instance is not found.");
}

TEST_F(BodyJoystickTest, AHelicopterKeepsTheStickItsSceneGivesIt) {
    GameObject::Create("Joystick").AddComponent<TouchJoystick>();
    // Made between two other sticks, so it is neither the first nor the last one created; the
    // final check confirms that the shared instance is a different stick.
    const Ref<TouchJoystick> own(GameObject::Create("HelicopterStick").AddComponent<TouchJoystick>());
    GameObject::Create("Joystick2").AddComponent<TouchJoystick>();
    HelicopterController& helicopter = GameObject::Create("Helicopter").AddComponent<HelicopterController>();
    // Assigned before the first tick, and so before the start step that looks for a stick.
    helicopter.joystick = own;

    Tick();

    EXPECT_EQ(helicopter.joystick, own);
    EXPECT_NE(TouchJoystick::Instance, own);
}

}  // namespace
