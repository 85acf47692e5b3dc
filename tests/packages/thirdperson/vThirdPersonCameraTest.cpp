/*
 * Checks where a third-person camera settles around its target, and how look input, named states,
 * a lock target and a wall behind the player change that. MakeCamera adds the camera component and
 * points it at player_, which stays at the origin unless a test moves it. Since the camera eases
 * towards its goal, position checks come after enough simulated time, while clamping and snapping
 * are checked right after the call.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class vThirdPersonCameraTest : public testing_support::EngineFixture {
protected:
    GameObject& player_ = GameObject::Create("Player");

    // Only the Aiming state is added here; the Default state that tests switch to comes from the
    // camera itself. Its values differ from the default in distance, height and side offset, so a
    // change of state is visible.
    vThirdPersonCamera& MakeCamera() {
        GameObject& object = GameObject::Create("Camera");
        vThirdPersonCamera& camera = object.AddComponent<vThirdPersonCamera>();
        ThirdPersonCameraState aiming;
        aiming.Name = "Aiming";
        aiming.defaultDistance = 1.0f;
        aiming.height = 1.8f;
        aiming.right = 0.5f;
        camera.CameraStateList.push_back(aiming);
        camera.mainTarget = &player_.GetTransform();
        return camera;
    }
};

TEST_F(vThirdPersonCameraTest, SitsBehindAndAboveItsTargetAtTheStateDistance) {
    player_.GetTransform().SetPosition(Vector3(3.0f, 0.0f, 4.0f));
    vThirdPersonCamera& camera = MakeCamera();
    RunFor(1.0);

    // Default state: 2.5 m behind, 1.4 m up, 0.35 m to the right, looking along the target's heading (+Z).
    Vector3 position = camera.GetTransform().GetPosition();
    // The target's position plus the offsets: 3 + 0.35 = 3.35 across, 0 + 1.4 up and 4 - 2.5 = 1.5
    // along z.
    EXPECT_NEAR(position.x, 3.35f, 0.01f);
    EXPECT_NEAR(position.y, 1.4f, 0.01f);
    EXPECT_NEAR(position.z, 1.5f, 0.01f);
    EXPECT_NEAR(Vector3::Angle(camera.GetTransform().GetForward(), Vector3::forward), 0.0f, 0.5f);
}

TEST_F(vThirdPersonCameraTest, FollowsTheTargetAsItMoves) {
    vThirdPersonCamera& camera = MakeCamera();
    RunFor(0.5);
    player_.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    RunFor(1.0);

    EXPECT_NEAR(camera.GetTransform().GetPosition().z, 7.5f, 0.01f);
}

TEST_F(vThirdPersonCameraTest, LookInputStaysInsideThePitchLimits) {
    vThirdPersonCamera& camera = MakeCamera();
    Tick();

    // Ten units of look input turn the view by 30 degrees in the lock target test, so 100 units
    // run far past either limit and the clamp decides the result.
    camera.RotateCamera(0.0f, -100.0f);  // look down hard: pitch grows
    EXPECT_FLOAT_EQ(camera.mouseY, 80.0f);
    camera.RotateCamera(0.0f, 100.0f);
    EXPECT_FLOAT_EQ(camera.mouseY, -40.0f);

    camera.lockCamera = true;
    camera.RotateCamera(10.0f, 10.0f);
    EXPECT_FLOAT_EQ(camera.mouseY, -40.0f);
    // Zero because the earlier calls turned only the pitch and the locked one must be ignored.
    EXPECT_FLOAT_EQ(camera.mouseX, 0.0f);
}

TEST_F(vThirdPersonCameraTest, ChangeStateEasesOrSnapsAndRefusesUnknownNames) {
    vThirdPersonCamera& camera = MakeCamera();
    Tick();

    camera.ChangeState("Aiming", true);
    // Short enough to catch the height between the two states, which rules out both a snap and a
    // camera that has not begun to move.
    RunFor(0.04);
    EXPECT_GT(camera.currentState.height, 1.4f);
    EXPECT_LT(camera.currentState.height, 1.8f);
    RunFor(2.0);
    EXPECT_NEAR(camera.currentState.height, 1.8f, 0.001f);
    EXPECT_NEAR(camera.distance, 1.0f, 0.001f);

    // Passing false snaps, so the new height is there without a frame in between.
    camera.ChangeState("Default", false);
    EXPECT_FLOAT_EQ(camera.currentState.height, 1.4f);
    EXPECT_EQ(camera.currentStateName, "Default");

    camera.ChangeState("NoSuchState", false);
    ExpectWarning("NoSuchState");
    // An unknown name leaves the state as it was, besides the warning.
    EXPECT_EQ(camera.currentStateName, "Default");
}

TEST_F(vThirdPersonCameraTest, LockTargetTurnsTheViewTowardIt) {
    vThirdPersonCamera& camera = MakeCamera();
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.GetTransform().SetPosition(Vector3(20.0f, 1.4f, 0.0f));
    Tick();

    camera.SetLockTarget(&enemy.GetTransform(), Vector3::zero, 5.0f);
    RunFor(3.0);
    // DeltaAngle measures the shortest way round, so a yaw of 450 degrees would count as 90 too.
    EXPECT_NEAR(Mathf::DeltaAngle(camera.mouseX, 90.0f), 0.0f, 1.0f);

    camera.RemoveLockTarget();
    camera.RotateCamera(-10.0f, 0.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(camera.mouseX, 60.0f), 0.0f, 1.0f) << "look input works again";
}

TEST_F(vThirdPersonCameraTest, AWallBehindTheTargetPullsTheCameraIn) {
    GameObject& wall = GameObject::Create("Wall");
    wall.GetTransform().SetPosition(Vector3(0.0f, 1.0f, -1.5f));
    wall.AddComponent<BoxCollider>().SetSize(Vector3(6.0f, 4.0f, 0.2f));
    vThirdPersonCamera& camera = MakeCamera();
    RunFor(1.0);

    // The wall's near face is 1.4 m behind the target; the default distance would put the camera 2.5 m behind.
    float z = camera.GetTransform().GetPosition().z;
    EXPECT_GT(z, -1.4f);
    EXPECT_LT(z, -1.0f);

    // The wall stays in place; with no layer left to test against, the camera goes back to its
    // full 2.5 m.
    camera.cullingLayer = 0;
    RunFor(1.0);
    EXPECT_NEAR(camera.GetTransform().GetPosition().z, -2.5f, 0.01f) << "nothing culls with an empty mask";
}

TEST_F(vThirdPersonCameraTest, GetInstanceFindsTheSceneCamera) {
    vThirdPersonCamera& camera = MakeCamera();
    EXPECT_EQ(vThirdPersonCamera::GetInstance(), &camera);

    // Destroyed at once rather than later in the frame, so the lookup right after it must already
    // find nothing.
    Object::DestroyImmediate(&camera.GetGameObject());
    EXPECT_EQ(vThirdPersonCamera::GetInstance(), nullptr);
}

}  // namespace
