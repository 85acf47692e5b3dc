// Locomotion and camera presets and the camera limits of the shooting modes.
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/core/qvThirdPersonMotor.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "gameplay/CheckDistance.h"
#include "packages/thirdperson/vThirdPersonCamera.h"

using namespace engine;

namespace {

// Horizontal look limits, degrees, of the two shooting stands.
constexpr float kBottleMinYaw = -140.0837f;
// With the minimum above, the bottle stand leaves a yaw window of about 81.3 degrees (140.08 -
// 58.74), entirely on the negative side.
constexpr float kBottleMaxYaw = -58.74477f;
constexpr float kDuckMinYaw = -67.80571f;
// The duck window runs across zero and is wider: 67.8 + 35.8, about 103.6 degrees.
constexpr float kDuckMaxYaw = 35.7726f;
constexpr float kFreeYaw = 360.0f;

void SetSpeeds(MovementSpeed& speeds, const PlayerSkinsHandler::LocomotionValues& values) {
    speeds.movementSmooth = values.movementSmooth;
    speeds.animationSmooth = values.animationSmooth;
    speeds.rotationSpeed = values.rotationSpeed;
    speeds.walkSpeed = values.walkSpeed;
    speeds.runningSpeed = values.runningSpeed;
    speeds.crouchSpeed = values.crouchSpeed;
}

void SetSensitivity(ThirdPersonCameraState& state, float sensitivity) {
    state.xMouseSensitivity = sensitivity;
    state.yMouseSensitivity = sensitivity;
}

}  // namespace

// Gives the free and the strafe speed sets the same six values. Without a motor it logs a warning
// and changes nothing.
void PlayerSkinsHandler::PlayerLocomotionSpeed(const LocomotionValues& values) {
    qvThirdPersonMotor* motor = _qvThirdPersonMotor.Resolve();
    if (motor == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.PlayerLocomotionSpeed: the hero has no motor");
        return;
    }

    // The sprint speed is the hero's own: its sprint and the Brute tuning set it.
    SetSpeeds(motor->freeSpeed, values);
    SetSpeeds(motor->strafeSpeed, values);
}

// Restores the speeds from the hub's own fields as they stand at the time of the call. The list is
// positional, so its order must stay in step with the members of LocomotionValues.
void PlayerSkinsHandler::SetDefault_Controller() {
    PlayerLocomotionSpeed({movementSmooth, animationSmooth, rotationSpeed, walkSpeed, runningSpeed, crouchSpeed});
}

// Writes one complete set of values into the camera. Distance, height and right exist in both
// lerpState and currentState and can differ between them, so each has its own entry in
// CameraValues. If the camera is missing, a warning is logged and nothing is applied.
void PlayerSkinsHandler::PlayerCameraValues(const CameraValues& values) {
    vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve();
    if (camera == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.PlayerCameraValues: '{}' has no third-person camera",
                          GetGameObject().GetName());
        return;
    }

    camera->lerpState.defaultDistance = values.lerpDefaultDistance;
    camera->currentState.defaultDistance = values.currentDefaultDistance;
    camera->distance = values.distance;
    camera->currentState.height = values.currentHeight;
    camera->lerpState.height = values.lerpHeight;
    camera->lerpState.rotationOffSet = values.rotationOffset;
    camera->lerpState.forward = values.lerpForward;
    camera->lerpState.right = values.lerpRight;
    camera->currentState.right = values.currentRight;
}

// Only builds the values and leaves the camera untouched; ApplyCameraPreset does the writing. Each
// list is positional: lerp distance, current distance, distance, current height, lerp height,
// rotation offset, forward, lerp right, current right. Adding or moving a member of CameraValues
// means revising every list here.
PlayerSkinsHandler::CameraValues PlayerSkinsHandler::GetCameraPreset(CameraPreset preset) const {
    const bool gorilla = GorillaSpawnBool;
    // Replaces only the x part of the rotation offset and takes y and z from the hub's field, so
    // offset(5.0f) yields (5, rotationOffSet.y, rotationOffSet.z).
    const auto offset = [this](float x) { return Vector3(x, rotationOffSet.y, rotationOffSet.z); };
    switch (preset) {
        case CameraPreset::Default:
        case CameraPreset::DefaultUnequipping:
            if (!gorilla) {
                return {Lerp_defaultDistance,     default_Distance, distance, height,       Lerp_height,
                        offset(rotationOffSet.x), forward,          right,    Current_right};
            }
            // The gorilla's side offset is dropped by the plain default only, not by the one inside unequipping.
            return {4.0f,         4.0f,
                    4.0f,         3.0f,
                    3.0f,         offset(rotationOffSet.x),
                    forward,      preset == CameraPreset::Default ? 0.0f : right,
                    Current_right};
        // The rope view does not look at the gorilla flag: both kinds of hero get distance 3 and
        // current height 1, while the lerp height comes from the hub's field.
        case CameraPreset::RopeThrow: return {3.0f, 3.0f, 3.0f, 1.0f, Lerp_height, offset(5.0f), forward, 0.1f, 0.1f};
        case CameraPreset::GunAim:
            // The gorilla is framed from farther away and higher up: distance 4 and height 3
            // against 2 and 2. The sideways shift of 0.3 is the same for both.
            return gorilla ? CameraValues{4.0f, 4.0f, 4.0f, 3.0f, 3.0f, offset(5.0f), forward, 0.3f, 0.3f}
                           : CameraValues{2.0f, 2.0f, 2.0f, 2.0f, 2.0f, offset(5.0f), forward, 0.3f, 0.3f};
        case CameraPreset::FlightWithGun:
            return gorilla ? CameraValues{2.0f,    2.0f, 2.0f,         4.04f, 4.04f, offset(rotationOffSet.x),
                                          forward, 1.0f, Current_right}
                           : CameraValues{1.0f,    1.0f,  1.0f,         2.04f, 2.04f, offset(rotationOffSet.x),
                                          forward, 0.57f, Current_right};
        case CameraPreset::FlightWithoutGun:
            // The lerp distance differs from the other two here: the gorilla gets 2 in lerpState
            // but 5 in currentState and in the camera's own distance, the other heroes 0.5 and 5.
            return gorilla ? CameraValues{2.0f, 5.0f, 5.0f, 1.5f, 1.5f, offset(5.0f), forward, 0.1f, Current_right}
                           : CameraValues{0.5f, 5.0f, 5.0f, 1.0f, 0.65f, offset(5.0f), forward, 0.1f, Current_right};
        case CameraPreset::GunResetInFlight:
            return gorilla ? CameraValues{1.0f, 1.0f, 1.0f, 2.0f, 1.5f, offset(5.0f), forward, 0.1f, Current_right}
                           : CameraValues{0.5f, 0.5f, 0.5f, 1.0f, 0.65f, offset(5.0f), forward, 0.1f, Current_right};
        case CameraPreset::UnequippingInFlight:
            return gorilla
                       ? CameraValues{5.0f, 5.0f, 5.0f, 2.0f, Lerp_height, offset(5.0f), forward, 0.1f, Current_right}
                       : CameraValues{2.5f, 2.5f, 2.5f, 1.0f, Lerp_height, offset(5.0f), forward, 0.1f, Current_right};
    }
    // Reached only by a preset value that no case matches; it yields a value-initialised
    // CameraValues.
    return {};
}

void PlayerSkinsHandler::ApplyCameraPreset(CameraPreset preset) {
    PlayerCameraValues(GetCameraPreset(preset));
}

void PlayerSkinsHandler::GetDefaultCameraValues() {
    ApplyCameraPreset(CameraPreset::Default);
}

void PlayerSkinsHandler::SetDefaultCamera_Values() {
    GetDefaultCameraValues();
}

// Picks the yaw limits by mode, with bottle shooting tested first: if both shooting flags were
// set, the bottle limits would win. The moment affects only the mouse sensitivity, never the
// limits, and everything is written to lerpState.
void PlayerSkinsHandler::ApplyCameraLimits(CameraLimitsMoment moment) {
    vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve();
    if (camera == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.ApplyCameraLimits: '{}' has no third-person camera",
                          GetGameObject().GetName());
        return;
    }

    ThirdPersonCameraState& state = camera->lerpState;
    if (BottleShootingBool) {
        // On Creation the sensitivity already held by the state is kept; at other moments the
        // bottle stand slows it to 0.5.
        if (moment != CameraLimitsMoment::Creation) {
            SetSensitivity(state, 0.5f);
        }
        state.xMinLimit = kBottleMinYaw;
        state.xMaxLimit = kBottleMaxYaw;
        return;
    }
    if (DuckShootingBool) {
        state.xMinLimit = kDuckMinYaw;
        state.xMaxLimit = kDuckMaxYaw;
        // Unlike the other two modes, the duck stand sets the sensitivity on Creation as well: 1.0
        // then, and 0.5 when auto focus is dropped.
        SetSensitivity(state, moment == CameraLimitsMoment::DropAutoFocus ? 0.5f : 1.0f);
        return;
    }
    // The limits persist in the state, so they have to be widened to -360..360 explicitly;
    // otherwise the narrow window of a shooting stand would remain after its flag is cleared.
    state.xMinLimit = -kFreeYaw;
    state.xMaxLimit = kFreeYaw;
    if (moment != CameraLimitsMoment::Creation) {
        SetSensitivity(state, 2.0f);
    }
}

// Stops the camera from swinging behind the hero, then reapplies the limits with the DropAutoFocus
// sensitivities: 0.5 at either stand, 2.0 elsewhere. The vehicles are enabled even when there is
// no camera.
void PlayerSkinsHandler::DisableCameraAutoFocus() {
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->autoBehindTarget = false;
    }
    ApplyCameraLimits(CameraLimitsMoment::DropAutoFocus);
    if (CheckDistance* culling = _CheckDistance.Resolve()) {
        culling->EnableAllVehicle();
    }
}
