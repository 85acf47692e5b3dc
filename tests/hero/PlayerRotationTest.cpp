/*
 * Feeds the "Horizontal" axis by hand and checks how far a tilted object has turned after one
 * second. Each case builds its own turntable and clears the axis and the object again.
 */
#include "hero/PlayerRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using PlayerRotationTest = testing_support::EngineFixture;

struct TurnCase {
    const char* Name;
    float Input;
    // The rate is 100 degrees per second times the input: 0.5 gives 50, -1 gives -100.
    float Degrees;  // after one second
};

const TurnCase kTurnCases[] = {
    {"half right", 0.5f, 50.0f},
    {"full left", -1.0f, -100.0f},
    {"no input", 0.0f, 0.0f},
};

TEST_F(PlayerRotationTest, TheHorizontalAxisTurnsTheObjectAboutTheWorldUpAxis) {
    for (const TurnCase& c : kTurnCases) {
        SCOPED_TRACE(c.Name);
        GameObject& turntable = GameObject::Create("Turntable");
        const Quaternion tilted = Quaternion::Euler(30.0f, 0.0f, 0.0f);  // a tilted object still turns about world up
        turntable.GetTransform().SetRotation(tilted);
        turntable.AddComponent<PlayerRotation>();
        InputDriver::SetAxis("Horizontal", c.Input);

        RunFor(1.0, 0.02);

        // The yaw stands on the left, so it is applied in world space after the tilt; the other
        // order would turn about the object's own tilted axis.
        const Quaternion expected = Quaternion::AngleAxis(c.Degrees, Vector3::up) * tilted;
        EXPECT_NEAR(Quaternion::Angle(turntable.GetTransform().GetRotation(), expected), 0.0f, 0.05f);
        InputDriver::ClearAxis("Horizontal");
        Object::DestroyImmediate(Ref<Object>(&turntable));
    }
}

}  // namespace
