// The helicopter, the sea creatures (dolphin, crocodile, shark) and the boat: scene objects picked by their
// counter, moved to the player, driven by their own controllers and given back on their exit buttons.
#include "gameplay/PlayerSkinsHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/FishModeController.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/HubSwitches.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/car/CarChaseCamera.h"
#include "packages/car/CarSettings.h"
#include "packages/minimap/bl_MiniMap.h"
#include "packages/thirdperson/vShooterWeaponBase.h"
#include "packages/traffic/TrafficFollower.h"
#include "world/DolphineCameraFollow.h"
#include "world/DummyRobots.h"
#include "world/FollowTargetCamera.h"
#include "world/HelicopterController.h"
#include "world/RobotController.h"
#include "world/UIManager.h"

#include <array>
#include <string>

using namespace engine;
using hub_switches::EntryAt;
using hub_switches::SetAllShown;
using hub_switches::SetShown;

namespace {

// The sea-creature camera by creature: dolphin, crocodile, shark.
struct CreatureView {
    float distance = 0.0f;  // meters
    float height = 0.0f;    // meters
    float pitch = 0.0f;     // degrees
};
// Indexed by CrocodileCount, in the same order as the event names below. A further creature needs
// a row here for its camera and one there for its event.
constexpr std::array<CreatureView, 3> kCreatureViews{
    {{10.0f, 5.0f, 8.61f}, {5.5f, 2.87f, 8.61f}, {6.83f, 4.94f, 20.83f}}};
constexpr std::array<const char*, 3> kCreatureEvents{"Dolphin", "Crocodile", "Shark"};
constexpr int kFirstFishCreature = 1;  // the crocodile and the shark run the fish mission, the dolphin does not

// Takes position and rotation from the pose in one step; scale and parent are left alone.
void PlaceAt(GameObject& object, const Transform& pose) {
    object.GetTransform().SetPositionAndRotation(pose.GetPosition(), pose.GetRotation());
}

// Serves both kinds of camera: whichever follow component the camera object carries is pointed at
// the ride. A camera with neither is left as it is.
void FollowWith(const Ref<GameObject>& cameraObject, GameObject& followed) {
    const GameObject* camera = cameraObject.Resolve();
    if (camera == nullptr) {
        return;
    }
    // The helicopter's rig trails its Target; the water animals' camera its target.
    if (FollowTargetCamera* rig = camera->GetComponent<FollowTargetCamera>()) {
        rig->Target = Ref<Transform>(followed.GetTransform());
    }
    if (DolphineCameraFollow* follow = camera->GetComponent<DolphineCameraFollow>()) {
        follow->target = Ref<Transform>(followed.GetTransform());
    }
}

[[nodiscard]] bool IsFreeHelicopter(const Ref<GameObject>& marker) {
    // The router clears the marker when the hero leaves it: no marker is no free helicopter.
    const GameObject* object = marker.Resolve();
    // A marker without a DummyRobots component counts as not free, so such a helicopter has to be
    // paid for with a video.
    const DummyRobots* dummy = object != nullptr ? object->GetComponent<DummyRobots>() : nullptr;
    return dummy != nullptr && dummy->FreeHeliCopter;
}

}  // namespace

// Three ways in: paid for by a video, free at a marker, or neither. In the last case the offer
// opens with case 13 stored, and the granted reward comes back here with the flag raised. The ride
// then replaces the hero until DisableSpwanHelicopter undoes each step.
void PlayerSkinsHandler::SpawnHelicopter() {
    // A paid ride does not count as free even beside a free helicopter. The answer is kept in a
    // local because TakeMarker works on the same marker further down, while HideCanvasesForRide
    // still needs it at the end.
    const bool free = !RewardVideo_SpawnHelicopter && IsFreeHelicopter(EnviormentHeliCopter);
    if (!RewardVideo_SpawnHelicopter && !free) {
        SetShown(HelicopterRewardPannel, true);
        RewardCount = 13;
        PlayNextAudio();
        return;
    }
    // Helicopter and spawn pose are both checked before anything is switched, so a bad counter or
    // an unset reference leaves the hero on foot with the controls intact.
    GameObject* helicopter = EntryAt(Helicopter, HelicopterCount).Resolve();
    SuperHero_CharacterController* controller = _SuperHeroController.Resolve();
    const Transform* spawnPose = controller != nullptr ? controller->VehicleSpwanPosition.Resolve() : nullptr;
    if (helicopter == nullptr || spawnPose == nullptr) {
        Debug::LogWarning(
            "PlayerSkinsHandler.SpawnHelicopter: helicopter {} of {} or the hero's "
            "VehicleSpwanPosition is unset",
            HelicopterCount, Helicopter.size());
        return;
    }
    if (free) {
        SetAllShown(DummyHelicopter, false);
    }

    SetShown(SelectedPlayer, false);
    SetShown(ThirdPersonControls, false);
    SetCameraObjectShown(false);
    SetHeroControllerEnabled(false);
    PutGunAway(MeleeControls::Show);
    TakeMarker(EnviormentHeliCopter);
    SetShown(HelicopterButton, false);

    SetShown(HelicopterCanvas, true);
    SetShown(HelicopterCamera, true);
    // The whole list is hidden before the chosen one is shown, so a helicopter left over from an
    // earlier choice does not stay visible beside it.
    SetAllShown(Helicopter, false);
    InstantiatedHelicopter = Ref<GameObject>(helicopter);
    // Placed while still hidden, so that it appears at the spawn point and not for a moment where
    // it was parked.
    PlaceAt(*helicopter, *spawnPose);
    helicopter->SetActive(true);
    SetShown(EntryAt(DummyHelicopter, HelicopterCount), false);
    FollowWith(HelicopterCamera, *helicopter);

    HelicopterSpawnBool = true;
    SetCollisionDetectionShown(false);
    // Raised for a free ride as well, so from here on the flag means that a ride is under way.
    // DisableSpwanHelicopter lowers it, and the next request has to be paid for or free again.
    RewardVideo_SpawnHelicopter = true;
    SetMiniMapShown(false);
    KeepFirstGunOf(*helicopter);
    HideCanvasesForRide(free);

    PlayNextAudio();
    PointFollowersAt(&helicopter->GetTransform());
    // The hidden hero is hung below the helicopter and travels with it. The exit has to detach the
    // body before it hides the helicopter.
    if (Transform* body = GetSelectedTransform()) {
        body->SetParent(&helicopter->GetTransform());
    }
    SendHubEvent("Helicopter" + std::to_string(HelicopterCount));
}

// Reverses SpawnHelicopter: the hero is put down where the helicopter is, then cameras, controls,
// marker and followers are handed back to the body.
void PlayerSkinsHandler::DisableSpwanHelicopter() {
    GameObject* helicopter = InstantiatedHelicopter.Resolve();
    // HelicopterSpawnBool is lowered further down, so a second press of the exit button ends here
    // and does not move the hero again.
    if (!HelicopterSpawnBool || helicopter == nullptr) {
        return;  // nothing to leave
    }
    for (const Ref<GameObject>& canvas : {BuffaloCanvas, GorillaCanvas, RobotCanvas, HelicopterCanvas}) {
        SetShown(canvas, false);
    }
    // Comes before the helicopter is hidden: as a child of a hidden object the body would be
    // hidden with it.
    if (GameObject* body = SelectedPlayer.Resolve()) {
        // Shown before it is moved: the body's physics takes the landing place, not where it was hidden.
        body->GetTransform().SetParent(nullptr);
        body->SetActive(true);
        PlaceBodyAt(*body, helicopter->GetTransform().GetPosition());
    }
    SetCameraObjectShown(true);
    for (const Ref<GameObject>& hidden : {HelicopterCanvas, HelicopterCamera, HelicopterButton}) {
        SetShown(hidden, false);
    }
    helicopter->SetActive(false);
    HelicopterSpawnBool = false;
    SetHeroControllerEnabled(true);
    SetCollisionDetectionShown(true);
    ReturnMarker(EnviormentHeliCopter);
    // Lowered so that the ride paid for is used up; the next SpawnHelicopter opens the offer
    // unless a free helicopter is near.
    RewardVideo_SpawnHelicopter = false;
    PointFollowersAt(GetSelectedTransform());
    SetMiniMapShown(true);
    // The helicopter is a scene object that gets used again, so the force of this flight is
    // cleared and does not carry over into the next one.
    if (HelicopterController* flight = helicopter->GetComponent<HelicopterController>()) {
        flight->SetEngineForce(0.0f);
    }
    RestoreBodyCanvases(OnFootControls::Shown);
    HideCarEnterButtons();
    // The exit button also ends a running helicopter mission. Outside a mission the call is
    // skipped.
    if (HelicopterModeController* mission = _HelicopterModeController.Resolve();
        mission != nullptr && mission->isHelicopterModeActive) {
        mission->ExitHelicopterMode();
    }
    // While it hung below the helicopter the body tilted and turned with it. This stands the hero
    // upright again.
    if (Transform* body = GetSelectedTransform()) {
        body->SetRotation(Quaternion::identity);
    }
}

// Without the flag this opens the offer and stores case 15, whose grant raises the flag and calls
// this again, this time to mount.
void PlayerSkinsHandler::SpawnCrocodile() {
    if (RewardVideo_SpawnCrocodile) {
        MountCreature();
    } else {
        SetShown(CrocodileRewardPannel, true);
        RewardCount = 15;
    }
    PlayNextAudio();
    // The event goes out for an offer as well as for a mount. CrocodileCount 1 sends "Crocodile";
    // a counter outside the three names sends nothing.
    if (CrocodileCount >= 0 && static_cast<std::size_t>(CrocodileCount) < kCreatureEvents.size()) {
        SendHubEvent(kCreatureEvents[static_cast<std::size_t>(CrocodileCount)]);
    }
}

// The creature and its dummy sit at the same index of two lists. The dummy marks the place in the
// water where the ride starts, so without it there is no pose to start from and nothing is
// changed.
void PlayerSkinsHandler::MountCreature() {
    GameObject* creature = EntryAt(Crocodile, CrocodileCount).Resolve();
    const GameObject* dummy = EntryAt(DummyCrocodile, CrocodileCount).Resolve();
    if (creature == nullptr || dummy == nullptr) {
        Debug::LogWarning(
            "PlayerSkinsHandler.SpawnCrocodile: creature {} or its dummy is outside the {} creatures "
            "or unset",
            CrocodileCount, Crocodile.size());
        return;
    }

    PutGunAway(MeleeControls::Show);
    SetShown(SelectedPlayer, false);
    SetShown(ThirdPersonControls, false);
    SetShown(CrocodileCamera, true);
    // CrocodileCamera is one camera for the different creatures, so its distance, height and pitch
    // are set anew for each mount.
    SetCreatureView();

    SetShown(CrocodileCanvas, true);
    SetCameraObjectShown(false);
    SetHeroControllerEnabled(false);
    ClearHeroVehicleFocus();
    SetShown(PlayerShootingControls, false);
    SetShown(PlayerMeleeControls, true);
    TakeMarker(EnviormentCrocodile);
    SetShown(CrocodileButton, false);
    // Hides the creature of an earlier choice before the present one is switched on.
    SetAllShown(Crocodile, false);

    // DisableSpwanCrocodile finds the creature through this reference and does nothing while it is
    // empty.
    InstantiatedCrocodile = Ref<GameObject>(creature);
    FollowWith(CrocodileCamera, *creature);
    creature->SetActive(true);
    PlaceAt(*creature, dummy->GetTransform());
    // The dummy has lent its pose and makes room for the real animal; otherwise both would be seen
    // in one spot. The exit shows it again.
    SetShown(EntryAt(DummyCrocodile, CrocodileCount), false);

    CrocodileSpawnBool = true;
    SetCollisionDetectionShown(false);
    RewardVideo_SpawnCrocodile = true;
    SetMiniMapShown(false);
    HideCanvasesForRide(false);
    ShowCreatureExitSprite();
    // The minimap and the traffic stay on the hidden body; the rest follow the creature.
    PointBodyFollowersAt(&creature->GetTransform());
    FollowMiniMapAndTraffic(GetSelectedTransform());
}

void PlayerSkinsHandler::DisableSpwanCrocodile() {
    GameObject* creature = InstantiatedCrocodile.Resolve();
    // Guards against an exit without a ride and against a second press, since the flag is lowered
    // below.
    if (!CrocodileSpawnBool || creature == nullptr) {
        return;
    }
    HideBodyCanvases();
    SetShown(SelectedPlayer, true);
    SetCameraObjectShown(true);
    // Unlike the helicopter's exit, the hero is not put down at the ride, which is in the water,
    // but is moved by Teleport after being shown.
    Teleport(0);
    for (const Ref<GameObject>& hidden : {CrocodileCanvas, CrocodileCamera, CrocodileButton}) {
        SetShown(hidden, false);
    }
    creature->SetActive(false);
    // Looked up again by CrocodileCount, so the counter has to hold the same value as at mounting
    // for the creature to go back to its own place.
    GameObject* dummy = EntryAt(DummyCrocodile, CrocodileCount).Resolve();
    if (dummy != nullptr) {
        // The hidden creature returns to its dummy's pose. A missing dummy skips this and the rest
        // of the exit still runs.
        PlaceAt(*creature, dummy->GetTransform());
    }
    CrocodileSpawnBool = false;
    RewardVideo_SpawnCrocodile = false;
    SetHeroControllerEnabled(true);
    SetCollisionDetectionShown(true);
    ReturnMarker(EnviormentCrocodile);
    FollowMiniMapAndTraffic(GetSelectedTransform());
    SetMiniMapShown(true);
    if (dummy != nullptr) {
        dummy->SetActive(true);
    }
    RestoreBodyCanvases(OnFootControls::Shown);
    HideCarEnterButtons();
    PointBodyFollowersAt(GetSelectedTransform());
    FishModeController* fish = _FishModeController.Resolve();
    // Ends the fish mission for counters 1 and 2, the crocodile and the shark. Leaving the
    // dolphin, 0, lets a running mission go on.
    if (fish != nullptr && fish->isFishModeActive && CrocodileCount >= kFirstFishCreature && CrocodileCount <= 2) {
        fish->ExitFishMode();
    }
}

// Same two passes as SpawnCrocodile: the offer stores case 16, and its grant raises the flag and
// calls again to mount.
void PlayerSkinsHandler::SpawnBoat() {
    if (RewardVideo_SpawnBoat) {
        MountBoat();
    } else {
        SetShown(BoatRewardPannel, true);
        RewardCount = 16;
    }
    PlayNextAudio();
    // Sent on both passes, so BoatCount 2 gives "Boat2" for the offer and again for the mount.
    SendHubEvent("Boat" + std::to_string(BoatCount));
}

// The boat borrows the car's canvas and chase camera, so it also has to switch car parts that do
// not apply to it. Boat and pose are checked before the first change; on failure the hero stays as
// he was.
void PlayerSkinsHandler::MountBoat() {
    GameObject* boat = EntryAt(Boat, BoatCount).Resolve();
    const Transform* pose = FindBoatPose();
    if (boat == nullptr || pose == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.SpawnBoat: boat {} of {} or its place is unset", BoatCount, Boat.size());
        return;
    }
    UIManager* cars = UIManager::instance.Resolve();

    PutGunAway(MeleeControls::Leave);
    for (const Ref<GameObject>& hidden : {SelectedPlayer, ThirdPersonControls, PlayerJoystick, BoatRewardPannel}) {
        SetShown(hidden, false);
    }
    const BoatModeController* hunt = _BoatModeController.Resolve();
    // The car interface is optional here: without a UIManager the boat is still mounted, but its
    // canvas is not shown.
    if (cars != nullptr) {
        SetShown(cars->DCC_Canvas, true);
        SetShown(cars->DCCCarEnterButton, false);
        SetShown(cars->DCCCarExitButton, false);
    }
    // The shooting button belongs to the boat mission; on a plain boat ride it is hidden. The
    // mission therefore has to be active before the mount.
    SetShown(CarShootingButton, hunt != nullptr && hunt->isBoatModeActive);

    SetCameraObjectShown(false);
    SetHeroControllerEnabled(false);
    ClearHeroVehicleFocus();
    SetShown(PlayerShootingControls, false);
    SetShown(PlayerMeleeControls, true);
    // Placed before the marker goes: taking it hides it, and a hidden marker may be culled later.
    const Vector3 position = pose->GetPosition();
    const Quaternion rotation = pose->GetRotation();
    TakeMarker(EnviormentBoat);
    SetShown(BoatButton, false);
    SetShown(BoatExitButton, true);
    SetAllShown(Boat, false);

    InstantiatedBoat = Ref<GameObject>(boat);
    // Moved ahead of the camera call, because SetCarCameraOn snaps the camera to where the boat is
    // at that moment.
    boat->GetTransform().SetPositionAndRotation(position, rotation);
    SetCarCameraOn(boat);
    boat->SetActive(true);
    SetShown(EntryAt(DummyBoat, BoatCount), false);
    BoatSpawnBool = true;
    SetCollisionDetectionShown(false);
    FollowMiniMapAndTraffic(&boat->GetTransform());
    RewardVideo_SpawnBoat = true;
    SetMiniMapShown(false);
    HideCanvasesForRide(false);
    PointBodyFollowersAt(&boat->GetTransform());
    // The touch pad's image is switched off for the ride, and DisableSpwanBoat switches it on
    // again.
    if (Image* pad = PlayerTouchPad.Resolve()) {
        pad->SetEnabled(false);
    }
}

// Hands the car canvas and camera back, returns the boat to its dummy's place and gives the hero
// the controls. A missing UIManager or dummy skips its own steps and the rest still runs.
void PlayerSkinsHandler::DisableSpwanBoat() {
    GameObject* boat = InstantiatedBoat.Resolve();
    if (!BoatSpawnBool || boat == nullptr) {
        return;
    }
    HideBodyCanvases();
    if (UIManager* cars = UIManager::instance.Resolve()) {
        SetShown(cars->DCC_Canvas, false);
        if (CarChaseCamera* camera = cars->DCC_Camera.Resolve()) {
            camera->GetGameObject().SetActive(false);
        }
    }
    SetShown(SelectedPlayer, true);
    SetCameraObjectShown(true);
    SetShown(BoatButton, false);
    SetShown(BoatExitButton, false);
    boat->SetActive(false);
    GameObject* dummy = EntryAt(DummyBoat, BoatCount).Resolve();
    if (dummy != nullptr) {
        PlaceAt(*boat, dummy->GetTransform());
    }
    BoatSpawnBool = false;
    RewardVideo_SpawnBoat = false;
    SetHeroControllerEnabled(true);
    SetCollisionDetectionShown(true);
    ReturnMarker(EnviormentBoat);
    FollowMiniMapAndTraffic(GetSelectedTransform());
    SetMiniMapShown(true);
    if (dummy != nullptr) {
        dummy->SetActive(true);
    }
    SetShown(PlayerJoystick, true);
    // Shown again without a condition, since MountBoat hides it on rides outside the mission.
    SetShown(CarShootingButton, true);
    SetMobileController(0);
    RestoreBodyCanvases(OnFootControls::HiddenWithDino);
    HideCarEnterButtons();
    PointBodyFollowersAt(GetSelectedTransform());
    if (Image* pad = PlayerTouchPad.Resolve()) {
        pad->SetEnabled(true);
    }
    if (BoatModeController* hunt = _BoatModeController.Resolve(); hunt != nullptr && hunt->isBoatModeActive) {
        hunt->ExitBoatMode();
    }
    // Comes last, when the body is visible and its controller is on again, and brings the hero
    // away from the boat.
    Teleport(0);
}

// Sets the position on the transform and on the rigidbody, so that physics does not go on from the
// old place. Both velocities are cleared as well, or the hero would land with the motion he had
// before the ride.
void PlayerSkinsHandler::PlaceBodyAt(GameObject& body, Vector3 position) {
    body.GetTransform().SetPosition(position);
    if (Rigidbody* physics = body.GetComponent<Rigidbody>()) {
        physics->SetPosition(position);
        physics->SetVelocity(Vector3::zero);
        physics->SetAngularVelocity(Vector3::zero);
    }
}

// Valid types run from 0 to kMobileControllerTypes - 1. Others are dropped, which keeps the
// present setting.
void PlayerSkinsHandler::SetMobileController(int index) {
    if (index < 0 || index >= CarSettings::kMobileControllerTypes) {
        return;
    }
    if (CarSettings* settings = CarSettings::Instance.Resolve()) {
        settings->SetMobileController(index);
    }
}

void PlayerSkinsHandler::KeepFirstGunOf(const GameObject& ride) {
    // Emptied first, so that a ride without guns does not leave the weapon of the previous ride in
    // place.
    _vShooterWeaponBase.Reset();
    const RobotController* guns = ride.GetComponent<RobotController>();
    // The check on an empty list is needed because front() on an empty vector is undefined.
    if (guns == nullptr || guns->guns.empty()) {
        return;
    }
    if (const GameObject* gun = guns->guns.front().Resolve()) {
        _vShooterWeaponBase = Ref<::vShooterWeaponBase>(gun->GetComponentInChildren<::vShooterWeaponBase>(true));
    }
}

void PlayerSkinsHandler::SetCreatureView() {
    if (CrocodileCount < 0 || static_cast<std::size_t>(CrocodileCount) >= kCreatureViews.size()) {
        return;  // other creatures keep the camera as it is
    }
    const GameObject* camera = CrocodileCamera.Resolve();
    DolphineCameraFollow* follow = camera != nullptr ? camera->GetComponent<DolphineCameraFollow>() : nullptr;
    if (follow == nullptr) {
        return;
    }
    const CreatureView& view = kCreatureViews[static_cast<std::size_t>(CrocodileCount)];
    follow->distance = view.distance;
    follow->height = view.height;
    // Only the pitch is given; yaw and roll are reset to 0, whatever offset the camera had.
    follow->rotationOffset = Vector3(view.pitch, 0.0f, 0.0f);
}

// All creatures share one exit button, so its picture is exchanged at each mount for the one at
// the creature's index.
void PlayerSkinsHandler::ShowCreatureExitSprite() {
    const GameObject* button = CrocodileExitButton.Resolve();
    Image* image = button != nullptr ? button->GetComponent<Image>() : nullptr;
    if (image == nullptr) {
        return;
    }
    image->SetSprite(EntryAt(CrocodileSprtes, CrocodileCount));
}

// Both get the same target, the boat during its ride and the hero's body otherwise. A null target
// becomes an empty reference, which replaces the old one instead of leaving it. Either of the two
// may be missing.
void PlayerSkinsHandler::FollowMiniMapAndTraffic(Transform* target) {
    const Ref<Transform> targetRef(target);
    if (bl_MiniMap* minimap = _bl_MiniMap.Resolve()) {
        minimap->SetTarget(targetRef);
    }
    if (GameObject* traffic = TrafficComponenet.Resolve()) {
        if (TrafficFollower* follower = traffic->GetComponent<TrafficFollower>()) {
            follower->player = targetRef;
        }
    }
}

// The boat comes to the marker the hero touched; from the phone, with no marker touched, to the hero's own
// vehicle spawn point.
const Transform* PlayerSkinsHandler::FindBoatPose() const {
    // The returned pointer is the marker's own transform, so MountBoat copies position and
    // rotation out of it before TakeMarker changes the marker.
    if (const GameObject* marker = EnviormentBoat.Resolve()) {
        return &marker->GetTransform();
    }
    const SuperHero_CharacterController* controller = _SuperHeroController.Resolve();
    return controller != nullptr ? controller->VehicleSpwanPosition.Resolve() : nullptr;
}

// A null car switches the camera off and clears its target; a real one switches it on and aims it.
// Without a UIManager or camera nothing happens.
void PlayerSkinsHandler::SetCarCameraOn(GameObject* car) {
    const UIManager* cars = UIManager::instance.Resolve();
    CarChaseCamera* camera = cars != nullptr ? cars->DCC_Camera.Resolve() : nullptr;
    if (camera == nullptr) {
        return;
    }
    camera->GetGameObject().SetActive(car != nullptr);
    camera->SetTarget(car != nullptr ? Ref<Transform>(car->GetTransform()) : Ref<Transform>());
    if (car != nullptr) {
        // Jumps straight to the new target, so that the view does not glide across the map from
        // the last ride. It follows SetTarget because it needs the new target.
        camera->SnapToTarget();
    }
}
