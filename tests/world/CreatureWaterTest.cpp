// The boat's engine and buoyancy on the water height, its work buffer and wake across a park and a re-launch, and
// the water animals' chase camera.
#include "world/DolphineCameraFollow.h"
#include "world/Engine.h"
#include "world/WakeGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PowerTargets.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Ref;
using engine::Rigidbody;
using engine::Vector3;

namespace {

using CreatureWaterTest = testing_support::EngineFixture;

// Tests boat and camera parts on hand-built objects without loading a scene. The engine test
// places the motor at several heights around a water surface at y 0 and compares the hull's speed
// with a hand-worked value. The relaunch test switches one boat off and on and checks that its
// buffer and wake lines are rebuilt, not added to. The camera test follows a standing animal from
// the origin to its resting place.
struct ThrustCase {
    const char* Name;
    float EngineHeight;  // world y of the engine point
    bool Thrusts;
};

// The two middle rows enclose the limit: 0.05 above the water still pushes, and 0.1 itself is
// already out.
const ThrustCase kThrustCases[] = {
    {"under the water", -0.5f, true},
    {"just above it", 0.05f, true},
    {"0.1 above it is out", 0.1f, false},
    {"lifted clear", 1.0f, false},
};

TEST_F(CreatureWaterTest, TheEngineOnlyPushesWhileItsPointIsInTheWaterButItsMeshTurnsAnyway) {
    for (const ThrustCase& c : kThrustCases) {
        SCOPED_TRACE(c.Name);
        GameObject& hull = GameObject::Create("Boat");
        Rigidbody& body = hull.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        GameObject& motor = GameObject::Create("Engine");
        motor.GetTransform().SetParent(&hull.GetTransform(), false);
        motor.GetTransform().SetPosition(Vector3(0.0f, c.EngineHeight, -2.0f));
        Engine& engine = motor.AddComponent<Engine>();
        engine.RB = Ref<Rigidbody>(body);
        // A frame before the first throttle, so the engine has measured its depth. The value is
        // water height minus engine height, so a point at -0.5 reads 0.5.
        RunFrames(1, engine::Time::fixedDeltaTime());
        EXPECT_FLOAT_EQ(engine._yHeight, -c.EngineHeight);

        for (int i = 0; i < 10; ++i) {
            engine.Accelerate(2.0f);  // the throttle is clamped to 1
            engine.Turn(1.0f);
            RunFrames(1, engine::Time::fixedDeltaTime());
        }
        // Full throttle adds 18 m/s per second over ten fixed steps. Without the clamp a throttle
        // of 2 would give twice that and miss the tolerance.
        const float expected = c.Thrusts ? 18.0f * 10.0f * engine::Time::fixedDeltaTime() : 0.0f;
        EXPECT_NEAR(body.GetVelocity().z, expected, 0.05f);
        // Checked in every row, so steering must work with the engine out of the water as well.
        EXPECT_LT(engine._currentAngle, 0.0f) << "the engine swings towards -60 degrees";
        engine::Object::Destroy(Ref<engine::Object>(&hull));
        Tick();
    }
}

TEST_F(CreatureWaterTest, AParkedAndRelaunchedBoatKeepsItsEngineBufferAndTwoWakeLines) {
    // Created inactive so that the wake entry is filled in before the components are first
    // enabled.
    GameObject& boat = GameObject::CreateInactive("Boat");
    Engine& engine = boat.AddComponent<Engine>();
    WakeGenerator& wake = boat.AddComponent<WakeGenerator>();
    wake.wakes.resize(1);
    wake.wakes[0].origin = Vector3(1.0f, 0.0f, -2.0f);
    boat.SetActive(true);
    RunFrames(3);
    ASSERT_EQ(wake.wakes[0].lines.size(), 2u);

    for (int relaunch = 0; relaunch < 2; ++relaunch) {
        boat.SetActive(false);
        // The buffer must be gone as soon as the boat is switched off, whereas the wake renderers
        // get a frame to disappear.
        EXPECT_TRUE(engine._point.empty());
        Tick();
        EXPECT_TRUE(wake._lrs.empty());
        boat.SetActive(true);
        ASSERT_EQ(engine._point.size(), 1u) << "made again on enable";
        RunFrames(3);
        // Puts the boat at z 3 and then at z 6, so it moves 3 m in each round and the wake has a
        // path to draw.
        boat.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 3.0f * static_cast<float>(relaunch + 1)));
        RunFrames(3);
        EXPECT_EQ(wake.wakes[0].lines.size(), 2u);
        EXPECT_EQ(wake._lrs.size(), 2u);
        // Counts objects in the scene and not list entries, so a renderer the lists have forgotten
        // would still show up.
        EXPECT_EQ(testing_support::PowerTargets::CountActiveNamed("Boat wake"), 2) << "no renderer is left behind";
        EXPECT_GE(wake.wakes[0].lines[1].lineRenderer->positionCount(), 2);
    }
}

struct ViewCase {
    const char* Name;
    float Distance;
    float Height;
    // Degrees about the x axis; a positive value tilts the view down.
    float Pitch;
};

// The hub's views of the dolphin and the crocodile.
const ViewCase kViewCases[] = {
    {"dolphin", 10.0f, 5.0f, 8.61f},
    {"crocodile", 5.5f, 2.87f, 8.61f},
};

TEST_F(CreatureWaterTest, TheAnimalCameraClosesAFixedSharePerFrameOnItsPlaceBehindAndAbove) {
    for (const ViewCase& c : kViewCases) {
        SCOPED_TRACE(c.Name);
        GameObject& animal = GameObject::Create("Animal");
        animal.GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
        DolphineCameraFollow& camera = GameObject::Create("Camera").AddComponent<DolphineCameraFollow>();
        camera.target = Ref<engine::Transform>(animal.GetTransform());
        camera.distance = c.Distance;
        camera.height = c.Height;
        camera.rotationOffset = Vector3(c.Pitch, 0.0f, 0.0f);
        // The animal faces +x, so behind it is -x: for the dolphin the place is (-10, 5, 0).
        const Vector3 place(-c.Distance, c.Height, 0.0f);

        Tick();
        // The camera starts at the origin and closes a tenth of the way per frame, so after one
        // frame it is at (-1, 0.5, 0) for the dolphin.
        EXPECT_NEAR((camera.GetTransform().GetPosition() - place * 0.1f).magnitude(), 0.0f, 1e-4f);
        RunFrames(120);
        // What is left shrinks by 0.9 per frame: after 121 frames about 0.000003 of the first 11 m
        // remains, well inside the tolerance.
        EXPECT_NEAR((camera.GetTransform().GetPosition() - place).magnitude(), 0.0f, 1e-3f);
        const Vector3 look = camera.GetTransform().GetForward();
        EXPECT_GT(look.x, 0.9f) << "along the animal's heading";
        // A pitch of 8.61 degrees gives y = -0.15 and x = 0.99, which both limits leave room for.
        EXPECT_LT(look.y, -0.1f) << "tilted down by the pitch";
        engine::Object::Destroy(Ref<engine::Object>(&animal));
        engine::Object::Destroy(Ref<engine::Object>(&camera.GetGameObject()));
        Tick();
    }
}

}  // namespace
