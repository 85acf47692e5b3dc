/*
 * Checks what the hub writes to the third-person camera and to the hero's motor. Tests of what
 * happens at scene start call Build, set the hub's fields, then call Finish, because the hub reads
 * those fields while it starts. Tests of a later call take a started scene from Load and set the
 * fields just before that call. The results are read from the camera itself, its lerpState and its
 * currentState, or from the preset the hub returns.
 */
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/core/qvThirdPersonMotor.h"
#include "engine/core/GameObject.h"
#include "gameplay/CheckDistance.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::GameplaySceneBuilder;
using Moment = PlayerSkinsHandler::CameraLimitsMoment;

namespace {

using PlayerSkinsHandlerCameraTest = testing_support::EngineFixture;

// A marker, not a sensitivity: the real expectations in the table run from 0.5 to 2, so -1 cannot
// be taken for one of them.
constexpr float kUnchanged = -1.0f;  // the sensitivity the camera state had before

// Two mode flags and a moment go in, a yaw range and one sensitivity come out. The sensitivity is
// expected on both mouse axes.
struct LimitsCase {
    const char* Name;
    bool Bottle;
    bool Duck;
    Moment When;
    float MinYaw;
    float MaxYaw;
    float Sensitivity;
};

// The yaw range depends on the mode alone, the sensitivity on mode and moment together. The duck
// stand, for example, keeps -67.8 to 35.8 throughout but has sensitivity 1 at creation and on a
// reset, and 0.5 when the auto focus is dropped.
const LimitsCase kLimitsCases[] = {
    {"free roam at creation", false, false, Moment::Creation, -360.0f, 360.0f, kUnchanged},
    {"bottle stand at creation", true, false, Moment::Creation, -140.0837f, -58.74477f, kUnchanged},
    {"duck stand at creation", false, true, Moment::Creation, -67.80571f, 35.7726f, 1.0f},
    {"bottle wins over duck", true, true, Moment::Creation, -140.0837f, -58.74477f, kUnchanged},
    {"free roam on a rotation reset", false, false, Moment::ResetRotation, -360.0f, 360.0f, 2.0f},
    {"bottle stand on a rotation reset", true, false, Moment::ResetRotation, -140.0837f, -58.74477f, 0.5f},
    {"duck stand on a rotation reset", false, true, Moment::ResetRotation, -67.80571f, 35.7726f, 1.0f},
    {"free roam dropping the auto focus", false, false, Moment::DropAutoFocus, -360.0f, 360.0f, 2.0f},
    {"bottle stand dropping the auto focus", true, false, Moment::DropAutoFocus, -140.0837f, -58.74477f, 0.5f},
    {"duck stand dropping the auto focus", false, true, Moment::DropAutoFocus, -67.80571f, 35.7726f, 0.5f},
};

TEST_F(PlayerSkinsHandlerCameraTest, TheLookLimitsFollowTheShootingModeAndTheMoment) {
    for (const LimitsCase& c : kLimitsCases) {
        SCOPED_TRACE(c.Name);
        // A new scene for each row, so limits written for one row cannot satisfy the next.
        GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Build();
        PlayerSkinsHandler& hub = *scene.hub;
        ThirdPersonCameraState& state = scene.camera->lerpState;
        // None of these start values appears in the table, so a limit or sensitivity that the hub
        // fails to write shows up as a mismatch.
        state.xMinLimit = -10.0f;
        state.xMaxLimit = 10.0f;
        state.xMouseSensitivity = 3.0f;
        state.yMouseSensitivity = 3.0f;
        // The flags must be set before Finish, since the creation rows make no later call that
        // could pick them up.
        hub.BottleShootingBool = c.Bottle;
        hub.DuckShootingBool = c.Duck;
        GameplaySceneBuilder::Finish();
        // The creation limits are already in place here and the later moments write over them. In
        // free roam the sensitivity is still 3 after Finish, and the rotation reset then makes it
        // 2.
        if (c.When != Moment::Creation) {
            hub.ApplyCameraLimits(c.When);
        }

        EXPECT_FLOAT_EQ(state.xMinLimit, c.MinYaw);
        EXPECT_FLOAT_EQ(state.xMaxLimit, c.MaxYaw);
        // Comparing floats with == works because the marker is copied into the row and not
        // computed.
        const float sensitivity = c.Sensitivity == kUnchanged ? 3.0f : c.Sensitivity;
        EXPECT_FLOAT_EQ(state.xMouseSensitivity, sensitivity);
        EXPECT_FLOAT_EQ(state.yMouseSensitivity, sensitivity);
    }
}

TEST_F(PlayerSkinsHandlerCameraTest, CreationWritesTheSceneLocomotionIntoBothSpeedSetsButNotTheSprintSpeed) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Build();
    PlayerSkinsHandler& hub = *scene.hub;
    hub.movementSmooth = 7.0f;
    hub.animationSmooth = 0.3f;
    hub.rotationSpeed = 11.0f;
    hub.walkSpeed = 2.5f;
    hub.runningSpeed = 5.5f;
    hub.crouchSpeed = 1.5f;
    // The first hero is the selected one, which the assertion after Finish confirms.
    qvThirdPersonMotor& motor = *scene.heroes[0].root->GetComponent<qvThirdPersonMotor>();
    // The two sprint speeds differ, so copying one whole speed set over the other would be
    // noticed.
    motor.freeSpeed.sprintSpeed = 9.0f;
    motor.strafeSpeed.sprintSpeed = 7.0f;
    GameplaySceneBuilder::Finish();

    // Stops the test here if the hub took another motor, as the checks below would then read
    // speeds it had not written.
    ASSERT_EQ(hub._qvThirdPersonMotor, Ref<qvThirdPersonMotor>(motor));
    for (const MovementSpeed* speeds : {&motor.freeSpeed, &motor.strafeSpeed}) {
        EXPECT_FLOAT_EQ(speeds->movementSmooth, 7.0f);
        EXPECT_FLOAT_EQ(speeds->animationSmooth, 0.3f);
        EXPECT_FLOAT_EQ(speeds->rotationSpeed, 11.0f);
        EXPECT_FLOAT_EQ(speeds->walkSpeed, 2.5f);
        EXPECT_FLOAT_EQ(speeds->runningSpeed, 5.5f);
        EXPECT_FLOAT_EQ(speeds->crouchSpeed, 1.5f);
    }
    EXPECT_FLOAT_EQ(motor.freeSpeed.sprintSpeed, 9.0f);
    EXPECT_FLOAT_EQ(motor.strafeSpeed.sprintSpeed, 7.0f);
}

// Expected is filled by position, so reordering the fields of CameraValues means reordering the
// numbers in the rows too.
struct PresetCase {
    const char* Name;
    bool Gorilla;
    PlayerSkinsHandler::CameraValues Expected;
};

// Scene camera values: distances 3.1 / 3.2 / 3.3, heights 1.8 / 1.9, offset (7, 8, 9), forward -1, right 0.4,
// current right 0.45.
const PresetCase kDefaultPresetCases[] = {
    {"hero", false, {3.1f, 3.2f, 3.3f, 1.8f, 1.9f, Vector3(7.0f, 8.0f, 9.0f), -1.0f, 0.4f, 0.45f}},
    {"gorilla", true, {4.0f, 4.0f, 4.0f, 3.0f, 3.0f, Vector3(7.0f, 8.0f, 9.0f), -1.0f, 0.0f, 0.45f}},
};

// The gorilla has its own distances, heights and lerp right; the offset, the forward value and the
// current right still come from the scene.
TEST_F(PlayerSkinsHandlerCameraTest, TheDefaultPresetWritesTheSceneCameraValuesOrTheGorillasInTheirPlaces) {
    for (const PresetCase& c : kDefaultPresetCases) {
        SCOPED_TRACE(c.Name);
        GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Build();
        PlayerSkinsHandler& hub = *scene.hub;
        // The scalar values all differ, so two mixed-up fields give a wrong number: 3.1 must
        // arrive in lerpState.defaultDistance and 3.2 in currentState.defaultDistance.
        hub.Lerp_defaultDistance = 3.1f;
        hub.default_Distance = 3.2f;
        hub.distance = 3.3f;
        hub.height = 1.8f;
        hub.Lerp_height = 1.9f;
        hub.rotationOffSet = Vector3(7.0f, 8.0f, 9.0f);
        hub.forward = -1.0f;
        hub.right = 0.4f;
        hub.Current_right = 0.45f;
        GameplaySceneBuilder::Finish();
        // Set after the start, so the scene comes up the same way for both rows and the flag
        // matters from the preset call on.
        hub.GorillaSpawnBool = c.Gorilla;

        hub.SetDefaultCamera_Values();

        const vThirdPersonCamera& camera = *scene.camera;
        EXPECT_FLOAT_EQ(camera.lerpState.defaultDistance, c.Expected.lerpDefaultDistance);
        EXPECT_FLOAT_EQ(camera.currentState.defaultDistance, c.Expected.currentDefaultDistance);
        EXPECT_FLOAT_EQ(camera.distance, c.Expected.distance);
        EXPECT_FLOAT_EQ(camera.currentState.height, c.Expected.currentHeight);
        EXPECT_FLOAT_EQ(camera.lerpState.height, c.Expected.lerpHeight);
        EXPECT_EQ(camera.lerpState.rotationOffSet, c.Expected.rotationOffset);
        EXPECT_FLOAT_EQ(camera.lerpState.forward, c.Expected.lerpForward);
        EXPECT_FLOAT_EQ(camera.lerpState.right, c.Expected.lerpRight);
        EXPECT_FLOAT_EQ(camera.currentState.right, c.Expected.currentRight);
    }
}

TEST_F(PlayerSkinsHandlerCameraTest, PresetsKeepTheSceneOffsetsYAndZWhateverTheirX) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    PlayerSkinsHandler& hub = *scene.hub;
    hub.rotationOffSet = Vector3(1.0f, 2.0f, 3.0f);
    hub.Lerp_height = 1.25f;

    // The rope preset puts its own 5 in place of the scene's x of 1, while y 2, z 3 and the lerp
    // height of 1.25 come through from the hub's fields.
    const PlayerSkinsHandler::CameraValues rope = hub.GetCameraPreset(PlayerSkinsHandler::CameraPreset::RopeThrow);
    EXPECT_EQ(rope.rotationOffset, Vector3(5.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(rope.lerpHeight, 1.25f);
    const PlayerSkinsHandler::CameraValues flight =
        hub.GetCameraPreset(PlayerSkinsHandler::CameraPreset::FlightWithGun);
    EXPECT_EQ(flight.rotationOffset, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(flight.lerpRight, 0.57f);
    // The flag is read at the time of the call: the same preset gives a lerp right of 0.57 before
    // this line and 1.0 after it.
    hub.GorillaSpawnBool = true;
    EXPECT_FLOAT_EQ(hub.GetCameraPreset(PlayerSkinsHandler::CameraPreset::FlightWithGun).lerpRight, 1.0f);
}

TEST_F(PlayerSkinsHandlerCameraTest, DroppingTheAutoFocusStopsTheTurnBehindAndBringsTheCulledMarkersBack) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    PlayerSkinsHandler& hub = *scene.hub;
    // The auto focus starts on and the marker starts hidden, the opposite of what is expected, so
    // both checks need the call to have done its work.
    scene.camera->autoBehindTarget = true;
    GameObject& marker = GameObject::Create("RobotMarker");
    marker.SetActive(false);
    hub._CheckDistance->vehicles = {Ref<GameObject>(marker)};

    hub.DisableCameraAutoFocus();

    EXPECT_FALSE(scene.camera->autoBehindTarget);
    EXPECT_TRUE(marker.IsActiveSelf());
    // This is the table's free roam value for DropAutoFocus, which shows that the call applies the
    // look limits of that moment as well.
    EXPECT_FLOAT_EQ(scene.camera->lerpState.xMouseSensitivity, 2.0f);
}

TEST_F(PlayerSkinsHandlerCameraTest, TheCameraFollowsTheSelectedHero) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();

    EXPECT_EQ(scene.camera->mainTarget, Ref<Transform>(scene.heroes[0].root->GetTransform()));
}

}  // namespace
