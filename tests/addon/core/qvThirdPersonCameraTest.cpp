/*
 * Runs the addon camera against a simple target to check its rotate-only mode, the return to the
 * package's follow, and the scene-wide lookup.
 */
#include "addon/core/qvThirdPersonCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class qvThirdPersonCameraTest : public testing_support::EngineFixture {};

// The target sits 10 m along +X from the camera at the origin, so after three seconds the camera's
// forward must be within half a degree of +X without any movement.
TEST_F(qvThirdPersonCameraTest, RotateOnlyTurnsTowardTheTargetAndStaysPut) {
    GameObject& player = GameObject::Create("Player");
    player.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    GameObject& object = GameObject::Create("Camera");
    qvThirdPersonCamera& camera = object.AddComponent<qvThirdPersonCamera>();
    camera.mainTarget = &player.GetTransform();
    camera.useRotateOnly = true;
    object.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    Tick();
    // Zero mouse values keep player input from adding to the turn that is measured.
    camera.mouseX = 0.0f;
    camera.mouseY = 0.0f;

    RunFor(3.0);

    EXPECT_NEAR(Vector3::Distance(object.GetTransform().GetPosition(), Vector3::zero), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(object.GetTransform().GetForward(), Vector3::right), 0.0f, 0.5f);

    camera.useRotateOnly = false;
    RunFor(1.0);
    EXPECT_GT(Vector3::Distance(object.GetTransform().GetPosition(), Vector3::zero), 1.0f)
        << "the package's follow takes over again";
}

TEST_F(qvThirdPersonCameraTest, InstanceFindsTheAddonCameraBySearchingTheScene) {
    // An empty scene gives null, and that answer must not stick: the same call finds the camera
    // added below, even before its first step.
    EXPECT_EQ(qvThirdPersonCamera::Instance(), nullptr);
    GameObject& object = GameObject::Create("Camera");
    qvThirdPersonCamera& camera = object.AddComponent<qvThirdPersonCamera>();

    EXPECT_EQ(qvThirdPersonCamera::Instance(), &camera);
}

}  // namespace
