// Steps the body, ride and run operations of the hub share: putting the gun away, the world markers, the hero's
// controller, climbing and trigger router, the camera switches, the car-entry buttons and the body canvases.
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/core/qvFreeClimb.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/HubSwitches.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "packages/traffic/TrafficFollower.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "world/DummyRobots.h"
#include "world/PedestrianManager.h"
#include "world/UIManager.h"
#include "world/VehicleSpawner.h"

using namespace engine;
using hub_switches::SetShown;

void PlayerSkinsHandler::PutGunAway(MeleeControls melee) {
    if (!EquipGunBool) {
        return;
    }
    UnequipWeapon();
    Unequip();
    SetShown(UnequipWeapnsButton, false);
    SetHeroControllerEnabled(true);
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->VehicleFocus = false;
    }
    EquipGunBool = false;
    GunBullets = false;
    SetShown(PlayerShootingControls, false);
    if (melee == MeleeControls::Show) {
        SetShown(PlayerMeleeControls, true);
    }
}

void PlayerSkinsHandler::TakeMarker(const Ref<GameObject>& marker) {
    GameObject* object = marker.Resolve();
    if (object == nullptr) {
        return;
    }
    object->SetActive(false);
    if (DummyRobots* dummy = object->GetComponent<DummyRobots>()) {
        dummy->PickedUp = true;
    }
}

void PlayerSkinsHandler::ReturnMarker(const Ref<GameObject>& marker) {
    GameObject* object = marker.Resolve();
    if (object == nullptr) {
        return;
    }
    object->SetActive(true);
    if (DummyRobots* dummy = object->GetComponent<DummyRobots>()) {
        dummy->PickedUp = false;
    }
}

void PlayerSkinsHandler::SetHeroControllerEnabled(bool enabled) {
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->SetEnabled(enabled);
    }
}

void PlayerSkinsHandler::ClearHeroVehicleFocus() {
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->VehicleFocus = false;
    }
}

void PlayerSkinsHandler::SetFreeClimbEnabled(bool enabled) {
    const GameObject* body = SelectedPlayer.Resolve();
    if (body == nullptr) {
        return;
    }
    if (qvFreeClimb* climb = body->GetComponent<qvFreeClimb>()) {
        climb->SetEnabled(enabled);
    }
}

void PlayerSkinsHandler::SetCollisionDetectionShown(bool shown) {
    if (const SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        SetShown(hero->CollsionDetection, shown);
    }
}

void PlayerSkinsHandler::SetCameraLockAndStartSmooth(bool on) {
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->lockCamera = on;
        camera->startSmooth = on;
    }
}

void PlayerSkinsHandler::HideCarEnterButtons() {
    if (const UIManager* cars = UIManager::instance.Resolve()) {
        SetShown(cars->TraficCarEnterButton, false);
        SetShown(cars->DCCCarEnterButton, false);
    }
}

void PlayerSkinsHandler::HideBodyCanvases() {
    for (const Ref<GameObject>& canvas : {BuffaloCanvas, GorillaCanvas, RobotCanvas, HelicopterCanvas}) {
        SetShown(canvas, false);
    }
}

// The canvases a ride's exit gives back: the gorilla's own when it is the body and no mount sits on it, the
// on-foot controls without a mount, and the canvas of each mount still on.
void PlayerSkinsHandler::RestoreBodyCanvases(OnFootControls controls) {
    const bool mounted = BuffaloSpawnBool || SpwanRobotBool;
    if (!mounted) {
        SetShown(GorillaCanvas, GorillaSpawnBool);
        const bool keepHidden = controls == OnFootControls::HiddenWithDino && SpwanDinoBool;
        SetShown(ThirdPersonControls, !keepHidden);
        SetShown(PlayerJoystick, true);
    }
    if (BuffaloSpawnBool) {
        SetShown(BuffaloCanvas, true);
    }
    if (SpwanRobotBool) {
        SetShown(RobotCanvas, true);
    }
    if (SpwanDinoBool) {
        SetShown(DinoCanvas, true);
    }
}

// The canvases a ride's spawn hides. On the free-helicopter path the gorilla canvas also waits for the dino flag.
void PlayerSkinsHandler::HideCanvasesForRide(bool needsDino) {
    if (GorillaSpawnBool && !BuffaloSpawnBool && !SpwanRobotBool && (!needsDino || SpwanDinoBool)) {
        SetShown(GorillaCanvas, false);
    }
    if (BuffaloSpawnBool) {
        SetShown(BuffaloCanvas, false);
    }
    if (SpwanRobotBool) {
        SetShown(RobotCanvas, false);
    }
    if (SpwanDinoBool) {
        SetShown(DinoCanvas, false);
    }
}

void PlayerSkinsHandler::SetMiniMapShown(bool shown) {
    if (const Canvas* canvas = _bl_MiniMapCanvas.Resolve()) {
        canvas->GetGameObject().SetActive(shown);
    }
}

// Everything but the minimap: the vehicle spawner, the marker culling, the pedestrians and the traffic.
void PlayerSkinsHandler::PointBodyFollowersAt(Transform* target) {
    const Ref<Transform> targetRef(target);
    if (VehicleSpawner* spawner = _VehicleSpawner.Resolve()) {
        spawner->player = targetRef;
    }
    if (CheckDistance* culling = _CheckDistance.Resolve()) {
        culling->player = targetRef;
    }
    if (PedestrianManager* pedestrians = _PedestrianManager.Resolve()) {
        pedestrians->player = targetRef;
    }
    if (GameObject* traffic = TrafficComponenet.Resolve()) {
        if (TrafficFollower* follower = traffic->GetComponent<TrafficFollower>()) {
            follower->player = targetRef;
        }
    }
}

Transform* PlayerSkinsHandler::GetSelectedTransform() const {
    GameObject* body = SelectedPlayer.Resolve();
    return body != nullptr ? &body->GetTransform() : nullptr;
}

GameObject* PlayerSkinsHandler::CameraObject() const {
    vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve();
    return camera != nullptr ? &camera->GetGameObject() : nullptr;
}

void PlayerSkinsHandler::SetCameraObjectShown(bool shown) {
    if (GameObject* camera = CameraObject()) {
        camera->SetActive(shown);
    }
}

// Bodies and rides name themselves to analytics only when a handler is there; a scene without one plays on.
void PlayerSkinsHandler::SendHubEvent(const std::string& name) {
    if (Lumeq_AnalyticsHandler* analytics = Lumeq_AnalyticsHandler::Instance.Resolve()) {
        analytics->Analytics_DesignEvent(name);
    }
}
