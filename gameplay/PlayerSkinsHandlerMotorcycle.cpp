// The hub's side of the motorbike: placing it in front of the body, seating the hero through the add-on's rider,
// and the canvases, camera and buttons around getting on, off and crashing.
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleRiderShooter.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "gameplay/HubSwitches.h"
#include "hero/SuperHero_CharacterController.h"
#include "hero/TrafficCarWreck.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "world/UIManager.h"

#include <initializer_list>

using namespace engine;
using hub_switches::SetShown;

namespace {

constexpr const char* kEnterBikeButton = "EnterBike";
constexpr const char* kExitBikeButton = "ExitBike";
constexpr float kBikeInputDelay = 0.5f;        // seconds after entry
constexpr float kBikeCameraDelay = 3.0f;       // seconds after entry
constexpr float kExitButtonDelay = 2.0f;       // seconds after entry
constexpr float kSpawnBikeButtonDelay = 3.0f;  // seconds after an exit or a crash
constexpr float kExitCameraDelay = 0.5f;       // seconds after an exit
constexpr float kRidingPitchOffset = -10.0f;   // degrees of the riding camera's rotation offset

// A press and a release inside one call: the rider reads the press in this frame.
void TapVirtualButton(const char* name) {
    CrossPlatformInputManager::SetButtonDown(name);
    CrossPlatformInputManager::SetButtonUp(name);
}

[[nodiscard]] qvMotorcycle* FindMotorcycle(const Ref<GameObject>& bike) {
    const GameObject* object = bike.Resolve();
    return object != nullptr ? object->GetComponent<qvMotorcycle>() : nullptr;
}

}  // namespace

void PlayerSkinsHandler::SpawnMotorbike() {
    GameObject* bike = MotorbikePrefab.Resolve();
    if (bike == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.SpawnMotorbike: MotorbikePrefab is unset or destroyed");
        return;
    }
    const GameObject* body = SelectedPlayer.Resolve();
    if (body == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.SpawnMotorbike: there is no selected body to put the motorbike by");
        return;
    }

    bike->SetActive(true);
    const Transform& pose = body->GetTransform();
    bike->GetTransform().SetPositionAndRotation(pose.GetPosition() + pose.GetForward() * MotorCycle_SpawnDistance,
                                                pose.GetRotation());
    SetShown(MotorCycleExitButton, false);
    HideCarEnterButtons();
    for (const Ref<GameObject>& button : {SpwanRobotButton, SpwanBullButton, GorillaButton}) {
        SetShown(button, false);
    }
    EnterMotoBike();
    SetCollisionDetectionShown(false);
}

void PlayerSkinsHandler::EnterMotoBike() {
    MotorbikeBool = true;
    crosshairBool = true;
    SetShown(MotorCycleCanvas, true);
    SetShown(PlayerCanvas, false);
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->autoBehindTarget = true;
        camera->startSmooth = true;
    }
    SetShown(MotorCycleExitButton, false);
    if (qvMotorcycleRiderShooter* rider = _qvMotorcycleRiderShooter.Resolve()) {
        rider->isVehicleWeaponMode = true;
    }
    SetShown(MotorCycleSpwanButton, false);
    HideCarEnterButtons();
    if (GorillaSpawnBool) {
        SetShown(GorillaCanvas, false);
    }
    if (EquipGunBool) {
        UnequipWeapon();
    }

    Invoke("BikeInputEnter", kBikeInputDelay);
    Invoke("BikeEnterCamera", kBikeCameraDelay);
    Invoke("WaitExitBike", kExitButtonDelay);

    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        TrafficCarWreck::SetOutline(hero->currentTarget.Resolve(), false);
        hero->StopSprint();
    }
    if (qvMotorcycle* motorcycle = FindMotorcycle(MotorbikePrefab)) {
        motorcycle->LaunchGun();
    }
    PlayNextAudio();
}

// Timed calls run after the frame's updates, when the rider has already read its buttons: it is asked to read
// them again so the press is taken in the frame it belongs to. Its riding state makes a second read harmless.
void PlayerSkinsHandler::BikeInputEnter() {
    TapVirtualButton(kEnterBikeButton);
    if (qvMotorcycleRiderShooter* rider = _qvMotorcycleRiderShooter.Resolve();
        rider != nullptr && rider->IsAvailable()) {
        rider->EnterInput();
    }
    Debug::Log("Bike input Working");
}

void PlayerSkinsHandler::WaitExitBike() {
    SetShown(MotorCycleExitButton, true);
}

void PlayerSkinsHandler::BikeEnterCamera() {
    vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve();
    if (camera == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.BikeEnterCamera: '{}' has no third-person camera",
                          GetGameObject().GetName());
        return;
    }

    camera->startSmoothFactor = 2.0f;
    const bool gorilla = GorillaSpawnBool;
    camera->offsetMouse.y = gorilla ? 10.0f : 25.0f;
    const float smooth = gorilla ? 2.0f : 0.0f;
    camera->lerpState.smooth = smooth;
    camera->currentState.smooth = smooth;
    const Vector3 offset(kRidingPitchOffset, rotationOffSet.y, rotationOffSet.z);
    PlayerCameraValues(gorilla ? CameraValues{3.5f, 0.5f, 0.5f, 1.2f, 1.2f, offset, forward, 0.0f, Current_right}
                               : CameraValues{0.5f, 0.5f, 0.5f, 0.65f, 0.65f, offset, forward, 0.0f, Current_right});
}

// What every way off the bike shares: the rider told, the on-foot canvas back, the camera off the riding settings.
void PlayerSkinsHandler::LeaveMotorCycleSeat() {
    TapVirtualButton(kExitBikeButton);
    ReadRiderExit();
    SetShown(PlayerCanvas, true);
    SetShown(MotorCycleCanvas, false);
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->autoBehindTarget = false;
        camera->startSmooth = false;
        camera->startSmoothFactor = 1.0f;
        camera->offsetMouse.y = 0.0f;
    }
    MotorbikeBool = false;
    crosshairBool = false;
}

void PlayerSkinsHandler::ExitMotorCycle() {
    LeaveMotorCycleSeat();
    SetShown(MotorCycleEnterButton, false);
    SetShown(MotorCycleExitButton, false);
    StopMotorbike();
    Invoke("SpwanBikeButtonDelay", kSpawnBikeButtonDelay);
    SpwanRobotBool = false;
    BuffaloSpawnBool = false;
    Invoke("BikeExitCamera", kExitCameraDelay);
    SetCollisionDetectionShown(true);
    if (GorillaSpawnBool) {
        SetShown(GorillaCanvas, true);
    }
}

// A crash leaves the other spawn buttons hidden and keeps the riding camera and a hidden gorilla canvas.
void PlayerSkinsHandler::CrashMotorCycle() {
    LeaveMotorCycleSeat();
    for (const Ref<GameObject>& button : {MotorCycleEnterButton, MotorCycleExitButton, SpwanBullButton,
                                          SpwanRobotButton, GorillaButton, HelicopterButton}) {
        SetShown(button, false);
    }
    StopMotorbike();
    Invoke("SpwanBikeButtonDelay", kSpawnBikeButtonDelay);
    SpwanRobotBool = false;
    BuffaloSpawnBool = false;
    SetCollisionDetectionShown(true);
}

void PlayerSkinsHandler::BikeExitCamera() {
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->lerpState.smooth = 2.0f;
        camera->currentState.smooth = 2.0f;
    }
    if (GorillaSpawnBool) {
        PlayerCameraValues({4.0f, 4.0f, 4.0f, 3.0f, 3.0f, rotationOffSet, forward, right, Current_right});
        return;
    }
    PlayerCameraValues({Lerp_defaultDistance, default_Distance, distance, height, Lerp_height, rotationOffSet, forward,
                        right, Current_right});
}

// The spawn button comes back only through the hero's "MotorCycle" trigger.
void PlayerSkinsHandler::SpwanBikeButtonDelay() {}

// A button click reaches the hub before the rider's update; a timed call or a mode start comes after it.
void PlayerSkinsHandler::ReadRiderExit() {
    if (qvMotorcycleRiderShooter* rider = _qvMotorcycleRiderShooter.Resolve();
        rider != nullptr && rider->IsAvailable()) {
        rider->ExitInput();
    }
}

void PlayerSkinsHandler::StopMotorbike() {
    qvMotorcycle* motorcycle = FindMotorcycle(MotorbikePrefab);
    if (motorcycle == nullptr) {
        return;
    }
    motorcycle->EngineOff();
    motorcycle->isGrounded = true;
}
