/*
 * Moves the player between walking and driving, in two steps each way with a delay between them.
 * EnterTraficCar swaps the touched car for a kinematic copy and schedules enter, which hands
 * controls, cameras and followers to that copy. ExitCurrentVehicle clears EnterCarBool and
 * schedules DelayVehicleExit, which parks the car and sets the hero down. The steps share state:
 * enteringCar_ holds the copy between the entry steps, carEntered_ marks an entry still to be
 * undone, and heroStowed_ makes LateUpdate carry a hidden hero. An entry finishes a pending exit
 * first, and an exit cancels a pending entry.
 */
#include "world/UIManager.h"

#include "addon/vehicles/qvVehicleAssistant.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/DistanceTracker.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/car/CarChaseCamera.h"
#include "packages/car/CarController.h"
#include "packages/minimap/bl_MiniMap.h"
#include "packages/minimap/bl_MiniMapItem.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "packages/traffic/TrafficFollower.h"
#include "packages/traffic/TrafficVehicle.h"
#include "world/CarHandler.h"
#include "world/DccCamPosition.h"
#include "world/DummyRobots.h"
#include "world/PedestrianManager.h"
#include "world/VehicleSpawner.h"

#include <initializer_list>

using namespace engine;

namespace {

void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* resolved = object.Resolve()) {
        resolved->SetActive(active);
    }
}

// A car without a Rigidbody is left as it is, so callers need not check for one.
void SetBodyKinematic(GameObject& car, bool kinematic) {
    if (Rigidbody* body = car.GetComponent<Rigidbody>()) {
        body->SetIsKinematic(kinematic);
    }
}

void TakeCarOutOfTraffic(GameObject& car) {
    // The car was just switched off, so the search has to look at inactive objects too.
    if (TrafficVehicle* vehicle = car.GetComponentInParent<TrafficVehicle>(true)) {
        vehicle->RemoveVehicle();
    }
}

}  // namespace

void UIManager::Awake() {
    instance = Ref<UIManager>(this);
}

void UIManager::Start() {
    // Gives the camera its walking values before anything else here. The hub is looked up afresh
    // inside, so this does not depend on _PlayerSkinsHandler being cached yet.
    Set_MotorcycleUI(false);
    _PlayerSkinsHandler = PlayerSkinsHandler::Instance;
    if (PlayerSkinsHandler* hub = _PlayerSkinsHandler.Resolve()) {
        if (vThirdPersonCamera* camera = hub->_vThirdPersonCamera.Resolve()) {
            camera->behindTargetDelay = 0.0f;
        }
        CurrentPlayer = hub->SelectedPlayer;
    }
}

void UIManager::LateUpdate() {
    // Only a hidden hero needs carrying. EnterCarBool falls as soon as an exit begins, so he stops
    // following the car then, although heroStowed_ stays set until SwitchView shows him again.
    if (!heroStowed_ || !EnterCarBool) {
        return;
    }
    if (const GameObject* car = CurrentDccCar.Resolve()) {
        CarryStowedHero(*car);
        return;
    }
    // The car blew up under the hero: he gets out where it was.
    Debug::Log("UIManager: the driven car is gone; the hero gets out");
    // This clears EnterCarBool, so the guard at the top keeps the exit from being started again on
    // the following frames.
    ExitCurrentVehicle();
}

// The buttons switch even when there is no hub or camera; only the camera part is then skipped.
// Passing false restores the walking smoothing and a zero mouse offset, so each true needs a
// matching false.
void UIManager::Set_MotorcycleUI(bool value) {
    MotorcycleUI.Switch(value);
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    vThirdPersonCamera* camera = hub != nullptr ? hub->_vThirdPersonCamera.Resolve() : nullptr;
    if (camera == nullptr) {
        return;
    }
    camera->autoBehindTarget = value;
    camera->behindTargetDelay = 0.0f;
    camera->behindTargetSmoothRotation = value ? kRideBehindSmoothing : kWalkBehindSmoothing;
    camera->offsetMouse = value ? Vector2{5.0f, 10.0f} : Vector2{};
}

void UIManager::Set_CarUI(bool value) {
    CarUI.Switch(value);
}

void UIManager::AutoBehindTarget(bool value) {
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (vThirdPersonCamera* camera = hub != nullptr ? hub->_vThirdPersonCamera.Resolve() : nullptr) {
        camera->autoBehindTarget = value;
    }
}

void UIManager::Restart() {
    // Loads the active scene again by its own name.
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void UIManager::EnterTraficCar() {
    Transform* carPose = TraficCarPos.Resolve();
    if (carPose == nullptr) {
        Debug::LogWarning("UIManager.EnterTraficCar: TraficCarPos is unset or destroyed, so there is no car to enter");
        return;
    }
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        Debug::LogWarning("UIManager.EnterTraficCar: there is no gameplay hub, so '{}' is not entered",
                          carPose->GetGameObject().GetName());
        return;
    }
    // Stops before anything is switched, so the touched car stays in place. The same car gets
    // through on a later call once RewardVideo_SpawnCar is true.
    if (IsRewardCarWithoutVideo(*carPose)) {
        hub->RewardCount = kRewardCarCase;
        SetObjectActive(hub->VehicleRewardPannel, false);
        return;
    }
    const GameObject* model = DCCTraficCarModel.Resolve();
    if (model == nullptr) {
        Debug::LogWarning("UIManager.EnterTraficCar: DCCTraficCarModel is unset or destroyed, so '{}' is not entered",
                          carPose->GetGameObject().GetName());
        return;
    }
    // The counter is kept only for a car picked through SelectMobileCarsBool; DelayVehicleExit
    // clears both after the ride.
    if (!hub->SelectMobileCarsBool) {
        hub->CarCounter = 0;
    }
    // An entry during the half second of a previous exit finishes that exit first, or its hand-over back to the
    // hero would land after this entry's.
    if (IsInvoking("DelayVehicleExit")) {
        // Cancelled before the direct call, so the exit runs only once. An exit begun at 10.0 s
        // and due at 10.5 s is completed at 10.2 s if a car is entered then.
        CancelInvoke("DelayVehicleExit");
        DelayVehicleExit();
    }

    GameObject& touched = carPose->GetGameObject();
    // The copy takes the touched car's rotation and stands kCarLift above it: a car at height 3
    // gives a copy at 3 + kCarLift.
    const Vector3 position = carPose->GetPosition() + Vector3::up * kCarLift;
    const Quaternion rotation = carPose->GetRotation();
    touched.SetActive(false);
    // Must come after a pending exit has been finished, because DelayVehicleExit clears this mark
    // on whatever car TraficCarPos names, which is already the new one.
    if (DummyRobots* marker = touched.GetComponent<DummyRobots>()) {
        marker->PickedUp = true;
    }
    HideLockedTargetOutline(*hub);
    // Two flags with different lifetimes: EnterCarBool drops at the start of an exit, while
    // carEntered_ lasts until DelayVehicleExit has given back what the entry changed.
    EnterCarBool = true;
    carEntered_ = true;

    // Kinematic until the hand-over, so the copy does not drop or roll away while the view has not switched.
    GameObject& copy = Instantiate(*model, position, rotation);
    SetBodyKinematic(copy, true);
    copy.SetActive(true);
    LastInstantiatedTrafficCarModel = Ref<GameObject>(copy);
    // A separate hold on the copy, as LastInstantiatedTrafficCarModel may be pointed at another
    // car before enter runs.
    enteringCar_ = LastInstantiatedTrafficCarModel;

    HideCarEntryButtons(*hub);
    TakeCarOutOfTraffic(touched);
    // The hub's weapons answer for unequipping; until a weapon system is in the scene nobody receives it.
    hub->GetGameObject().SendMessage("UnequipWeapon", {}, false);
    hub->DisableGamePlayButtons();
    SwapTouchPads(*hub, true);
    SetHeroVehicleFocus(*hub, true);
    Invoke("enter", kEnterDelay);
}

void UIManager::enter() {
    // The copy stands where the hero touched the car, so his trigger touches it too, and touching a drivable car
    // points LastInstantiatedTrafficCarModel elsewhere; the entry keeps its own hold on the copy.
    GameObject* car = enteringCar_.Resolve();
    if (car == nullptr) {
        // Blown up or removed in the half second: the player is put back on foot rather than left with no car.
        Debug::LogWarning("UIManager.enter: the car made on entry no longer exists, so the hero stays on foot");
        ExitCurrentVehicle();
        return;
    }
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        Debug::LogWarning("UIManager.enter: there is no gameplay hub to hand '{}' to", car->GetName());
        return;
    }

    EnterCarBool = true;
    LastInstantiatedTrafficCarModel = enteringCar_;
    // LateUpdate follows CurrentDccCar, so it has to name the new car before StowHero sets
    // heroStowed_ below.
    CurrentDccCar = enteringCar_;
    HideCarEntryButtons(*hub);
    SetBodyKinematic(*car, false);
    // Must follow HideCarEntryButtons, which hides this button along with the entry ones.
    SetObjectActive(DCCCarExitButton, true);
    SetObjectActive(hub->VehicleRewardPannel, false);
    ApplyCarSettings(*car, *hub);

    // Seating comes before StowHero at the end, which hides the hero only when no rider was
    // recorded here.
    SeatHeroInCar(*hub, *car);
    SwitchView(*hub, car, true);
    StartCar(*car);
    // A robot or bull the hero rode up on is put away through the hub, before the followers turn to the car.
    if (hub->SpwanRobotBool) {
        hub->DisableSpwanRobot();
    }
    if (hub->BuffaloSpawnBool) {
        hub->DisableSpwanBull();
    }
    Invoke("EnableWeapons", kWeaponsDelay);

    Transform& carTransform = car->GetTransform();
    // Culling, pedestrians, vehicle spawning and minimap now centre on the car, since the hero may
    // be hidden.
    PointFollowersAt(*hub, carTransform);
    if (DistanceTracker* tracker = hub->_DistanceTracker.Resolve()) {
        tracker->carTransform = Ref<Transform>(carTransform);
        tracker->StartDistanceCount();
    }
    hub->PlayNextAudio();
    StowHero(*hub, *car);
}

// Only fills LastInstantiatedTrafficCarModel from CurrentDccCar when the former is no longer
// valid; a valid reference is kept, even to another car.
void UIManager::EnableWeapons() {
    if (!LastInstantiatedTrafficCarModel.IsValid()) {
        LastInstantiatedTrafficCarModel = CurrentDccCar;
    }
}

void UIManager::ExitCurrentVehicle() {
    // Leaving before the entry's hand-over: the hand-over must not put the player back in the car afterwards.
    CancelInvoke("enter");
    if (qvVehicleRider* rider = FindSeatedHero()) {
        rider->ExitVehicle();
    }
    // Cleared now rather than after the delay, so code that reads the flag sees the player as out
    // of the car at once.
    EnterCarBool = false;
    SetObjectActive(DCCCarExitButton, false);
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        SetObjectActive(hub->VehicleRewardPannel, false);
    }
    // Cameras, pads and hero position are handed back in this later step, which leaves the rider
    // time to climb out.
    Invoke("DelayVehicleExit", kExitDelay);
}

void UIManager::DelayVehicleExit() {
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        Debug::LogWarning("UIManager.DelayVehicleExit: there is no gameplay hub");
        return;
    }
    // Everything from here to the carEntered_ check also runs for calls made on foot, so it has to
    // do no harm when no car was entered.
    if (DistanceTracker* tracker = hub->_DistanceTracker.Resolve()) {
        tracker->StopDistanceCount();
    }
    if (HelicopterModeController* mode = hub->_HelicopterModeController.Resolve()) {
        mode->ExitHelicopterMode();
    }
    if (Transform* car = TraficCarPos.Resolve()) {
        if (DummyRobots* marker = car->GetGameObject().GetComponent<DummyRobots>()) {
            marker->PickedUp = false;
        }
    }
    // The walk out of the seat takes about as long as the hand-over delay; whatever is left of it ends here.
    if (qvVehicleRider* rider = FindSeatedHero();
        rider != nullptr && rider->VehicleRiderState() != qvVehicleRider::RiderState::None) {
        rider->Interrupt();
    }
    GameObject* hero = hub->SelectedPlayer.Resolve();
    if (CheckDistance* culling = hub->_CheckDistance.Resolve(); culling != nullptr && hero != nullptr) {
        // Culling returns to the hero even on foot; the other followers are turned back only after
        // a real entry.
        culling->player = Ref<Transform>(hero->GetTransform());
    }
    // The hub also calls the exit on foot, before its modes: only what an entry changed is given back.
    if (!carEntered_) {
        return;
    }
    // Cleared before the hand-back, so a second call finds nothing to undo and does not move the
    // hero again.
    carEntered_ = false;
    // A granted reward car is one ride: the next reward car asks for its video again.
    RewardVideo_SpawnCar = false;
    // The driven car, also when a touch of the seated hero's trigger has pointed LastInstantiatedTrafficCarModel
    // elsewhere.
    DropInstantiatedTrafficCarModel = CurrentDccCar.IsValid() ? CurrentDccCar : LastInstantiatedTrafficCarModel;
    // A destroyed car is skipped and the rest of the hand-back still runs; SpawnPlayer then leaves
    // the hero where he is.
    if (GameObject* dropped = DropInstantiatedTrafficCarModel.Resolve()) {
        ParkCar(*dropped);
    }
    // Must come before SwitchView, which places the hero camera at the hero's pose. In the other
    // order the camera would start from where he was before being set beside the car.
    SpawnPlayer();
    SwitchView(*hub, nullptr, false);
    SwapTouchPads(*hub, false);
    SetHeroVehicleFocus(*hub, false);
    SetObjectActive(hub->MotorCycleEnterButton, false);
    SetObjectActive(hub->UnequipWeapnsButton, false);
    hub->crosshairBool = false;
    hub->SpwanRobotBool = false;
    hub->BuffaloSpawnBool = false;
    hub->MotorbikeBool = false;
    hub->SelectMobileCarsBool = false;
    hub->CarCounter = 0;
    // Removal waits, so a player who gets into a car again before it fires keeps the left one in
    // the scene.
    Invoke("RemoveTrafficVehicle", kRemoveDelay);
    if (hero != nullptr) {
        PointFollowersAt(*hub, hero->GetTransform());
        // The traffic follower is reached through its own object and is not covered by
        // PointFollowersAt, so it is turned back separately.
        if (GameObject* traffic = hub->TrafficComponenet.Resolve()) {
            if (TrafficFollower* follower = traffic->GetComponent<TrafficFollower>()) {
                follower->player = Ref<Transform>(hero->GetTransform());
            }
        }
    }
}

void UIManager::SpawnPlayer() {
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    GameObject* hero = hub != nullptr ? hub->SelectedPlayer.Resolve() : nullptr;
    if (hero == nullptr) {
        Debug::LogWarning("UIManager.SpawnPlayer: there is no selected hero to set down");
        return;
    }
    Transform& heroTransform = hero->GetTransform();
    // Detached first, so the position set below is in the world and the hero does not go on moving
    // with a former parent.
    heroTransform.SetParent(nullptr);
    const GameObject* car = DropInstantiatedTrafficCarModel.Resolve();
    if (car == nullptr) {
        return;  // the car is gone (blown up): the hero stays where the rider left him
    }
    const Transform& carTransform = car->GetTransform();
    // Subtracting the right vector puts him on the car's left. For an unrotated car at x = 10 he
    // lands at x = 10 - kExitSideStep, at the same height and upright.
    heroTransform.SetPositionAndRotation(carTransform.GetPosition() - carTransform.GetRight() * kExitSideStep,
                                         Quaternion::identity);
    if (Rigidbody* body = hero->GetComponent<Rigidbody>()) {
        // The body gets the same pose as the transform and loses its speed, so he does not carry
        // motion from before the ride into the walk.
        body->SetPosition(heroTransform.GetPosition());
        body->SetRotation(Quaternion::identity);
        body->SetVelocity(Vector3::zero);
    }
}

void UIManager::RemoveTrafficVehicle() {
    SetObjectActive(DCCCarEnterButton, false);
    // EnterCarBool is true again when a new entry has begun since the exit that scheduled this.
    if (EnterCarBool) {
        return;  // back in a car already: the left one stays where it is
    }
    GameObject* dropped = DropInstantiatedTrafficCarModel.Resolve();
    // Only a car with a CarHandler, the mark of a reward car, is destroyed. Any other car stays
    // parked where it was left.
    if (dropped == nullptr || dropped->GetComponent<CarHandler>() == nullptr) {
        return;
    }
    // Shows the picked-up model again before the driven copy is destroyed.
    SetObjectActive(PickedTraficCarModel, true);
    Object::Destroy(Ref<Object>(dropped));
    RewardVideo_SpawnCar = false;
}

void UIManager::EnableBikeButton() {}

void UIManager::BackToTraffic() {}

void UIManager::StartShooting() {}

void UIManager::SeatHeroInCar(PlayerSkinsHandler& hub, GameObject& car) {
    qvVehicleAssistant* assistant = car.GetComponent<qvVehicleAssistant>();
    const GameObject* hero = hub.SelectedPlayer.Resolve();
    qvVehicleRider* rider = hero != nullptr ? hero->GetComponent<qvVehicleRider>() : nullptr;
    // A car without seats, or a hero without the car rider, keeps the old way: the hero stands beside it.
    if (assistant == nullptr || rider == nullptr) {
        return;
    }
    // The rider is recorded only when the car accepts him. After a refusal seatedRider_ is not set
    // here, and StowHero goes by that reference.
    if (rider->EnterVehicle(Ref<qvVehicleAssistant>(assistant))) {
        seatedRider_ = Ref<qvVehicleRider>(rider);
    }
}

qvVehicleRider* UIManager::FindSeatedHero() const {
    return seatedRider_.Resolve();
}

bool UIManager::IsRewardCarWithoutVideo(const Transform& car) const {
    // The CarHandler component is what marks a reward car, so an ordinary car passes whatever the
    // video flag says.
    return !RewardVideo_SpawnCar && car.GetGameObject().GetComponent<CarHandler>() != nullptr;
}

// Also hides the exit button, so a caller that wants it shown has to switch it on afterwards, as
// enter does.
void UIManager::HideCarEntryButtons(PlayerSkinsHandler& hub) {
    SetObjectActive(TraficCarEnterButton, false);
    SetObjectActive(DCCCarEnterButton, false);
    SetObjectActive(DCCCarExitButton, false);
    for (const Ref<GameObject>& button :
         {hub.MotorCycleSpwanButton, hub.SpwanBullButton, hub.SpwanRobotButton, hub.GorillaButton, hub.HelicopterButton,
          hub.MotorCycleEnterButton, hub.MotorCycleExitButton, hub.UnequipWeapnsButton}) {
        SetObjectActive(button, false);
    }
}

void UIManager::HideLockedTargetOutline(PlayerSkinsHandler& hub) {
    const SuperHero_CharacterController* hero = hub._SuperHeroController.Resolve();
    // The lock itself is kept; only the target's outline is switched off.
    const GameObject* target = hero != nullptr ? hero->currentTarget.Resolve() : nullptr;
    if (target == nullptr) {
        return;
    }
    if (Outline* outline = target->GetComponent<Outline>()) {
        outline->SetEnabled(false);
    }
}

void UIManager::SwapTouchPads(PlayerSkinsHandler& hub, bool driving) {
    if (Image* playerPad = hub.PlayerTouchPad.Resolve()) {
        // The hero's pad loses just its Image while its object stays active; the vehicle pad is
        // switched as a whole object.
        playerPad->SetEnabled(!driving);
    }
    SetObjectActive(hub.VehicleTouchPad, driving);
}

void UIManager::SetHeroVehicleFocus(PlayerSkinsHandler& hub, bool focus) {
    if (SuperHero_CharacterController* hero = hub._SuperHeroController.Resolve()) {
        hero->VehicleFocus = focus;
    }
}

void UIManager::ApplyCarSettings(GameObject& car, PlayerSkinsHandler& hub) {
    CarHandler* settings = car.GetComponent<CarHandler>();
    // Without a CarHandler the shooting button keeps the state it had, since nothing here resets
    // it.
    if (settings == nullptr) {
        return;
    }
    if (settings->TankBool) {
        settings->EnableCollision = true;
    }
    if (settings->BoatBool) {
        SetObjectActive(settings->BoatParticle, true);
    }
    // Set both ways, so a car without weapons hides a button that an earlier car had shown.
    SetObjectActive(hub.CarShootingButton, settings->EnableWeapon);
}

// Each follower is optional and set on its own, so a missing one does not stop the rest. Used with
// the car on entry and with the hero on exit.
void UIManager::PointFollowersAt(PlayerSkinsHandler& hub, Transform& target) {
    const Ref<Transform> followed(target);
    if (CheckDistance* culling = hub._CheckDistance.Resolve()) {
        culling->player = followed;
    }
    if (PedestrianManager* pedestrians = hub._PedestrianManager.Resolve()) {
        pedestrians->player = followed;
    }
    if (VehicleSpawner* spawner = hub._VehicleSpawner.Resolve()) {
        spawner->player = followed;
    }
    if (bl_MiniMap* minimap = hub._bl_MiniMap.Resolve()) {
        minimap->SetTarget(followed);
    }
}

void UIManager::SwitchView(PlayerSkinsHandler& hub, GameObject* car, bool driving) {
    CarChaseCamera* carCamera = DCC_Camera.Resolve();
    vThirdPersonCamera* heroCamera = hub._vThirdPersonCamera.Resolve();
    // The hero is shown before his pose is used for the camera, and clearing heroStowed_ ends the
    // carrying in LateUpdate. A hero who was not stowed is left alone.
    if (!driving && heroStowed_) {
        SetObjectActive(hub.SelectedPlayer, true);
        heroStowed_ = false;
    }
    if (!driving && heroCamera != nullptr) {
        // Straight behind the hero where he stands, not swinging over from where the drive began.
        if (const GameObject* hero = hub.SelectedPlayer.Resolve()) {
            heroCamera->GetTransform().SetPositionAndRotation(hero->GetTransform().GetPosition(),
                                                              hero->GetTransform().GetRotation());
        }
    }
    // Exactly one of the two cameras is meant to be active: driving = true turns the car camera on
    // and the hero camera off, and false does the reverse.
    if (carCamera != nullptr) {
        carCamera->GetGameObject().SetActive(driving);
    }
    if (heroCamera != nullptr) {
        heroCamera->GetGameObject().SetActive(!driving);
    }
    SetObjectActive(hub.PlayerCanvas, !driving);
    SetObjectActive(DCC_Canvas, driving);
    if (!driving || car == nullptr || carCamera == nullptr) {
        return;
    }
    // The order matters: target first, then the car's own camera values if it has them, and the
    // snap last, so that it jumps using both instead of gliding over from the previous target.
    carCamera->SetTarget(Ref<Transform>(car->GetTransform()));
    if (DccCamPosition* values = car->GetComponent<DccCamPosition>()) {
        values->SetCameraValues();
    }
    carCamera->SnapToTarget();
}

void UIManager::StartCar(GameObject& car) {
    if (bl_MiniMapItem* item = car.GetComponent<bl_MiniMapItem>()) {
        item->SetEnabled(false);
    }
    CarController* controller = car.GetComponent<CarController>();
    // Without a CarController the method ends here, so the body's constraints also stay as they
    // were.
    if (controller == nullptr) {
        return;
    }
    controller->SetEnabled(true);
    controller->canControl = true;
    controller->engineRunning = true;
    controller->StartEngine();
    if (Rigidbody* body = car.GetComponent<Rigidbody>()) {
        body->SetConstraints(RigidbodyConstraints::None);
    }
}

// Undoes StartCar: control is taken away and the engine stopped before the component is disabled.
// The body then turns kinematic, so the empty car neither rolls nor gets pushed.
void UIManager::ParkCar(GameObject& car) {
    if (CarController* controller = car.GetComponent<CarController>()) {
        controller->canControl = false;
        controller->engineRunning = false;
        controller->KillEngine();
        controller->SetEnabled(false);
    }
    SetBodyKinematic(car, true);
    if (bl_MiniMapItem* item = car.GetComponent<bl_MiniMapItem>()) {
        item->SetEnabled(false);
    }
}

void UIManager::StowHero(PlayerSkinsHandler& hub, GameObject& car) {
    GameObject* hero = hub.SelectedPlayer.Resolve();
    // A hero in a seat stays visible; hiding is only for cars or heroes without seating.
    if (hero == nullptr || FindSeatedHero() != nullptr) {
        return;
    }
    hero->SetActive(false);
    heroStowed_ = true;
    // Moves him to the car at once instead of waiting for the next LateUpdate.
    CarryStowedHero(car);
}

// Carried rather than parented: a car destroyed by its wreck explosion would take a child hero with it.
void UIManager::CarryStowedHero(const GameObject& car) {
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    GameObject* hero = hub != nullptr ? hub->SelectedPlayer.Resolve() : nullptr;
    if (hero == nullptr) {
        return;
    }
    // Only the position follows. His rotation is left alone, and SpawnPlayer resets it on the way
    // out.
    hero->GetTransform().SetPosition(car.GetTransform().GetPosition());
}

void UIManager::Describe(TypeTable<UIManager>& table) {
    // Before the hub's creation step and the hero's start step, which cache instance.
    table.ExecutionOrder(-100);
    // The private run state, such as heroStowed_ and carEntered_, is not listed. The names passed
    // to Invoke in the methods above also appear below as operations, so keep the strings equal
    // when renaming.
    table.Field("CurrentPlayer", &UIManager::CurrentPlayer);
    table.Field("CurrentDccCar", &UIManager::CurrentDccCar);
    table.Field("DCC_Camera", &UIManager::DCC_Camera);
    table.Field("DCC_Canvas", &UIManager::DCC_Canvas);
    table.Field("UseDccCamera", &UIManager::UseDccCamera);
    table.Field("CarUI", &UIManager::CarUI);
    table.Field("MotorcycleUI", &UIManager::MotorcycleUI);
    table.Field("TraficCarEnterButton", &UIManager::TraficCarEnterButton);
    table.Field("DCCCarEnterButton", &UIManager::DCCCarEnterButton);
    table.Field("DCCCarExitButton", &UIManager::DCCCarExitButton);
    table.Field("DCCTraficCarModel", &UIManager::DCCTraficCarModel);
    table.Field("LastInstantiatedTrafficCarModel", &UIManager::LastInstantiatedTrafficCarModel);
    table.Field("DropInstantiatedTrafficCarModel", &UIManager::DropInstantiatedTrafficCarModel);
    table.Field("LastTrigerdDoor", &UIManager::LastTrigerdDoor);
    table.Field("DropTraficCarModel", &UIManager::DropTraficCarModel);
    table.Field("PickedTraficCarModel", &UIManager::PickedTraficCarModel);
    table.Field("TraficCarPos", &UIManager::TraficCarPos);
    table.Field("crosshair", &UIManager::crosshair);
    table.Field("crosshairImage", &UIManager::crosshairImage);
    table.Field("_PlayerSkinsHandler", &UIManager::_PlayerSkinsHandler);
    table.Field("EnterCarBool", &UIManager::EnterCarBool);
    table.Field("RewardVideo_SpawnCar", &UIManager::RewardVideo_SpawnCar);
    table.Operation("Set_MotorcycleUI", &UIManager::Set_MotorcycleUI);
    table.Operation("Set_CarUI", &UIManager::Set_CarUI);
    table.Operation("AutoBehindTarget", &UIManager::AutoBehindTarget);
    table.Operation("Restart", &UIManager::Restart);
    table.Operation("EnterTraficCar", &UIManager::EnterTraficCar);
    table.Operation("enter", &UIManager::enter);
    table.Operation("EnableWeapons", &UIManager::EnableWeapons);
    table.Operation("ExitCurrentVehicle", &UIManager::ExitCurrentVehicle);
    table.Operation("DelayVehicleExit", &UIManager::DelayVehicleExit);
    table.Operation("SpawnPlayer", &UIManager::SpawnPlayer);
    table.Operation("RemoveTrafficVehicle", &UIManager::RemoveTrafficVehicle);
    table.Operation("StartShooting", &UIManager::StartShooting);
    table.Operation("EnableBikeButton", &UIManager::EnableBikeButton);
    table.Operation("BackToTraffic", &UIManager::BackToTraffic);
}
