// The driving runs (mega ramp, car parking), the tank mission and the start and end of the shooting modes: what
// the player uses is put away for the run's car and given back at its end.
#include "gameplay/PlayerSkinsHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/HubSwitches.h"
#include "packages/car/CarChaseCamera.h"
#include "packages/car/CarController.h"
#include "world/FinishPointHandler.h"
#include "world/UIManager.h"

#include <initializer_list>

using namespace engine;
using hub_switches::EntryAt;
using hub_switches::SetAllShown;
using hub_switches::SetShown;

namespace {

constexpr float kKinematicResetDelay = 0.2f;  // seconds a reset car is held still
constexpr float kParkingMaxSpeed = 80.0f;     // km/h
constexpr float kParkingSteerAngle = 20.0f;   // degrees

// Leaves things alone when the reference no longer resolves or the car has no Rigidbody. The
// delayed releases rely on this, since the run may have ended and its car been destroyed before
// they fire.
void SetKinematic(const Ref<GameObject>& car, bool kinematic) {
    const GameObject* object = car.Resolve();
    if (object == nullptr) {
        return;
    }
    if (Rigidbody* body = object->GetComponent<Rigidbody>()) {
        body->SetIsKinematic(kinematic);
    }
}

// Takes the caller's own reference, so the field is cleared along with the object it named. The
// reset also runs when the object is already gone, which leaves no stale reference behind.
void DestroyCopy(Ref<GameObject>& copy) {
    if (GameObject* object = copy.Resolve()) {
        Object::Destroy(Ref<Object>(object));
    }
    copy.Reset();
}

// Moves the car and leaves it kinematic, so each caller has to schedule the release that hands it
// back to physics. With no car or no pose nothing is moved or frozen.
void PutBackAt(const Ref<GameObject>& car, const Transform* pose) {
    GameObject* object = car.Resolve();
    if (object == nullptr || pose == nullptr) {
        return;
    }
    object->GetTransform().SetPositionAndRotation(pose->GetPosition(), pose->GetRotation());
    SetKinematic(car, true);
}

}  // namespace

// The level index, the car and the start point are checked before anything is hidden, so a refused
// start leaves the scene as it was.
void PlayerSkinsHandler::StartMegaRamp() {
    const Ref<GameObject> carTemplate = EntryAt(MegaRampVehicles, MegaRampCount);
    if (!carTemplate || !MegaRampVehiclePoint || !EntryAt(MegaRamps, MegaRampCount)) {
        Debug::LogWarning("PlayerSkinsHandler.StartMegaRamp: level {} has no ramp, car or start point", MegaRampCount);
        return;
    }

    // This has to come before the car view is switched on and the run's car is made. It reads the
    // ride flags without clearing them, which lets EndRun find out later what to bring back.
    PutAwayForRun();
    // The whole list is hidden before one entry is shown, so a ramp left on from an earlier level
    // cannot stay visible beside the new one.
    SetAllShown(MegaRamps, false);
    SetShown(EntryAt(MegaRamps, MegaRampCount), true);
    SetCarViewShown(true);
    // The new car is written into RampSpawnVehicle, the field that the reset and the end of the
    // run work on. Starting again while a car is still there replaces that car.
    StartRunCar(carTemplate, MegaRampVehiclePoint.Resolve(), RampSpawnVehicle);
    MegaRampBool = true;
    HideRunEntryButtons(MegaRampPannel);
    SetShown(MegaRampSkipButton, true);
    SetShown(MegaRampResetButton, true);
    SetShown(MegaRampFailPannel, false);
    SetShown(MegaRampSuccessPannel, false);
    SetMiniMapShown(false);
    EndHelicopterMission();
    SendHubEvent("MegaRamp");
}

// The car is drawn from the list it is taken from, the run vehicles.
void PlayerSkinsHandler::StartCarParking() {
    const Transform* point = EntryAt(CarParkingVehiclePoints, CarParkingCount).Resolve();
    // CarParkingCount has to fit both the start points and the lots, because it indexes the two
    // lists in parallel. The vehicle list only has to hold something, as its index is drawn below.
    if (MegaRampVehicles.empty() || point == nullptr || !EntryAt(CarParking, CarParkingCount)) {
        Debug::LogWarning("PlayerSkinsHandler.StartCarParking: level {} has no lot, car or start point",
                          CarParkingCount);
        return;
    }

    PutAwayForRun();
    SetAllShown(CarParking, false);
    SetShown(EntryAt(CarParking, CarParkingCount), true);
    SetCarViewShown(true);
    CarParkingVehicleCount = random.Range(0, static_cast<int>(MegaRampVehicles.size()));
    GameObject* car = StartRunCar(EntryAt(MegaRampVehicles, CarParkingVehicleCount),
                                  EntryAt(CarParkingVehiclePoints, CarParkingCount).Resolve(), CarParkingSpawnVehicle);
    // The limits are set on the copy, so the template in MegaRampVehicles keeps its own values and
    // the same car still drives the mega ramp at its usual speed. There is no car to limit when
    // the drawn entry does not resolve.
    if (car != nullptr) {
        if (CarController* controller = car->GetComponent<CarController>()) {
            controller->maxspeed = kParkingMaxSpeed;
            controller->steerAngle = kParkingSteerAngle;
        }
    }
    CarParkingBool = true;
    HideRunEntryButtons(CarParkingPannel);
    SetShown(CarParkingSkipButton, true);
    SetShown(CarParkingResetButton, true);
    SetShown(CarParkingFailPannel, false);
    SetShown(CarParkingSuccessPannel, false);
    SetMiniMapShown(false);
    EndHelicopterMission();
    SendHubEvent("CarParking");
}

// Does nothing unless a ramp run is on. MegaRampCount must still hold the value the run was
// started with, because it decides which ramp is hidden here; move to the next level only after
// this call.
void PlayerSkinsHandler::EndMegaRamp() {
    if (!MegaRampBool) {
        return;
    }
    EndRun(RampSpawnVehicle, EntryAt(MegaRamps, MegaRampCount));
    MegaRampBool = false;
    for (const Ref<GameObject>& hidden :
         {MegaRampSkipButton, MegaRampResetButton, MegaRampFailPannel, MegaRampSuccessPannel}) {
        SetShown(hidden, false);
    }
    ShowAdd();
}

// Follows the same rule as the ramp: CarParkingCount may change only after this call, or the lot
// in use stays visible and another one is hidden.
void PlayerSkinsHandler::EndCarParking() {
    if (!CarParkingBool) {
        return;
    }
    EndRun(CarParkingSpawnVehicle, EntryAt(CarParking, CarParkingCount));
    CarParkingBool = false;
    for (const Ref<GameObject>& hidden :
         {CarParkingSkipButton, CarParkingResetButton, CarParkingFailPannel, CarParkingSuccessPannel}) {
        SetShown(hidden, false);
    }
}

// PutBackAt freezes the car at the start point and the delayed call lets it go. Invoke finds its
// target by the text given, so renaming ResetKinematics means changing this string too.
void PlayerSkinsHandler::MegaRampResetPosition() {
    PutBackAt(RampSpawnVehicle, MegaRampVehiclePoint.Resolve());
    Invoke("ResetKinematics", kKinematicResetDelay);
}

// The start point is looked up again from the current level. Parking has its own release method
// because the two runs keep their cars in separate fields.
void PlayerSkinsHandler::CarParkingResetPosition() {
    PutBackAt(CarParkingSpawnVehicle, EntryAt(CarParkingVehiclePoints, CarParkingCount).Resolve());
    Invoke("ResetKinematicsParking", kKinematicResetDelay);
}

// If the run ended during the delay, EndRun has emptied the reference and nothing happens. If a
// new run has begun, StartRunCar has already made its car non-kinematic, so this repeats the same
// setting.
void PlayerSkinsHandler::ResetKinematics() {
    SetKinematic(RampSpawnVehicle, false);
}

void PlayerSkinsHandler::ResetKinematicsParking() {
    SetKinematic(CarParkingSpawnVehicle, false);
}

// Unlike the two driving runs, this puts nothing away and makes no car for the player. It rebuilds
// the mission's own vehicles and moves the last instantiated traffic car to the start point.
void PlayerSkinsHandler::StartTankMission() {
    SetShown(TankMission, true);
    SetCarViewShown(true);
    // Copies from an earlier start are destroyed first, or each restart would add another set on
    // the same points. Clearing the list then drops the emptied references.
    for (Ref<GameObject>& tank : InstantiatedTankMissionVehicles) {
        DestroyCopy(tank);
    }
    InstantiatedTankMissionVehicles.clear();
    // Vehicles and points are paired by index and the shorter list sets the limit: 4 vehicles with
    // 3 points give 3 copies, and the fourth vehicle is not used.
    const std::size_t count = std::min(TankMissionVehicles.size(), TankMissionVehiclePoints.size());
    for (std::size_t i = 0; i < count; ++i) {
        const GameObject* original = TankMissionVehicles[i].Resolve();
        const Transform* point = TankMissionVehiclePoints[i].Resolve();
        // An unset entry costs only its own pair. The list of copies can therefore be shorter than
        // count, and its indices need not match those of the points.
        if (original == nullptr || point == nullptr) {
            continue;
        }
        GameObject& copy = Instantiate(*original, point->GetPosition(), point->GetRotation());
        // Activated explicitly, so the copy appears even when the original is kept inactive in the
        // scene.
        copy.SetActive(true);
        InstantiatedTankMissionVehicles.emplace_back(copy);
    }
    const UIManager* cars = UIManager::instance.Resolve();
    // Without a UIManager the field is emptied instead of keeping the car of an earlier mission.
    // The move below is then skipped, while the mission flag is still set.
    TankMissionSpawnVehicle = cars != nullptr ? cars->LastInstantiatedTrafficCarModel : Ref<GameObject>();
    GameObject* tank = TankMissionSpawnVehicle.Resolve();
    const Transform* start = TankMissionSpwanPoint.Resolve();
    if (tank != nullptr && start != nullptr) {
        tank->GetTransform().SetPositionAndRotation(start->GetPosition(), start->GetRotation());
    }
    TankMissionBool = true;
    if (cars != nullptr) {
        SetShown(cars->DCCCarExitButton, false);
    }
    SetShown(CarShootingButton, true);
}

void PlayerSkinsHandler::ResetCarPosition() {
    // Each lookup passes null on to the next, so the one check on the controller covers a missing
    // manager, a missing car and a car without a CarController.
    const UIManager* cars = UIManager::instance.Resolve();
    const GameObject* car = cars != nullptr ? cars->CurrentDccCar.Resolve() : nullptr;
    CarController* controller = car != nullptr ? car->GetComponent<CarController>() : nullptr;
    if (controller == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.ResetCarPosition: there is no current car to reset");
        return;
    }
    controller->ResetCar();
    Debug::Log("Reset car position");
}

void PlayerSkinsHandler::StartBottleShooting() {
    StartShootingMode(BottleShootingBool, "MegaRamp");
}

void PlayerSkinsHandler::StartDuckShooting() {
    StartShootingMode(DuckShootingBool, "StartDuckShooting");
}

void PlayerSkinsHandler::EndBottleShooting() {
    EndShootingMode(BottleShootingBool);
}

void PlayerSkinsHandler::EndDuckShooting() {
    EndShootingMode(DuckShootingBool);
}

// EndRun and the shooting modes ask this to decide whether the player belongs on foot. A new kind
// of ride has to be added here and also in PutAwayForRun, ShowFirstInUse and PutAwayForShooting,
// or it will be hidden and not restored, or the other way round.
bool PlayerSkinsHandler::IsAnyRideInUse() const {
    const UIManager* cars = UIManager::instance.Resolve();
    // Being in a car is recorded by the UIManager, not by the hub, so without a manager the player
    // counts as not in a car.
    const bool inCar = cars != nullptr && cars->EnterCarBool;
    return GorillaSpawnBool || BuffaloSpawnBool || SpwanRobotBool || SpwanDinoBool || BoatSpawnBool ||
           CrocodileSpawnBool || HelicopterSpawnBool || inCar || MotorbikeBool;
}

// Body, canvas and camera are switched together, since a run's car brings its own canvas and
// camera and both sets would otherwise be on screen.
void PlayerSkinsHandler::ShowPlayerOnFoot(bool shown) {
    SetShown(SelectedPlayer, shown);
    SetShown(PlayerCanvas, shown);
    SetCameraObjectShown(shown);
}

// Only hides; the ride flags stay set so that ShowFirstInUse can undo it after the run. The tests
// are separate ifs, so if several flags are set, each of those rides is hidden.
void PlayerSkinsHandler::PutAwayForRun() {
    const UIManager* cars = UIManager::instance.Resolve();
    if (GorillaSpawnBool) {
        SetShown(GorillaCanvas, false);
        SetShown(InstantiatedGorilla, false);
    }
    // For the buffalo, robot and dino only the canvas is hidden here. Their body is
    // SelectedPlayer, which ShowPlayerOnFoot(false) hides at the end.
    if (BuffaloSpawnBool) {
        SetShown(BuffaloCanvas, false);
    }
    if (SpwanRobotBool) {
        SetShown(RobotCanvas, false);
    }
    if (SpwanDinoBool) {
        SetShown(DinoCanvas, false);
    }
    if (BoatSpawnBool) {
        SetShown(InstantiatedBoat, false);
    }
    if (CrocodileSpawnBool) {
        for (const Ref<GameObject>& hidden : {CrocodileCanvas, CrocodileCamera, InstantiatedCrocodile}) {
            SetShown(hidden, false);
        }
    }
    if (HelicopterSpawnBool) {
        for (const Ref<GameObject>& hidden : {HelicopterCanvas, HelicopterCamera, InstantiatedHelicopter}) {
            SetShown(hidden, false);
        }
    }
    if (MotorbikeBool) {
        SetShown(MotorbikePrefab, false);
        SetShown(MotorCycleCanvas, false);
    }
    // The car's canvas and camera are left alone because the run switches the same ones on right
    // after this.
    if (cars != nullptr && cars->EnterCarBool) {
        SetShown(cars->LastInstantiatedTrafficCarModel, false);
    }
    ShowPlayerOnFoot(false);
}

// The first thing in use comes back with its canvas and camera. A mount, the motorbike and a car are ridden by
// the body, which comes back with them: the run hid it.
void PlayerSkinsHandler::ShowFirstInUse() {
    UIManager* cars = UIManager::instance.Resolve();
    // The order of the tests is the order of priority, and the first match returns. With both the
    // boat and the car flag set, for example, only the boat comes back. The helicopter brings its
    // own camera, so the player's body and camera stay hidden.
    if (HelicopterSpawnBool) {
        for (const Ref<GameObject>& shown : {HelicopterCanvas, HelicopterCamera, InstantiatedHelicopter}) {
            SetShown(shown, true);
        }
        return;
    }
    struct Ridden {
        bool inUse;
        Ref<GameObject> canvas;
        Ref<GameObject> ride;
    };
    // The third column is the body to show again: the gorilla is an object of its own, while the
    // other three use SelectedPlayer. All four share the player's camera object.
    const Ridden ridden[] = {
        {GorillaSpawnBool, GorillaCanvas, InstantiatedGorilla},
        {BuffaloSpawnBool, BuffaloCanvas, SelectedPlayer},
        {SpwanRobotBool, RobotCanvas, SelectedPlayer},
        {SpwanDinoBool, DinoCanvas, SelectedPlayer},
    };
    for (const Ridden& body : ridden) {
        if (body.inUse) {
            SetShown(body.canvas, true);
            SetShown(body.ride, true);
            SetCameraObjectShown(true);
            return;
        }
    }
    if (CrocodileSpawnBool) {
        for (const Ref<GameObject>& shown : {CrocodileCanvas, CrocodileCamera, InstantiatedCrocodile}) {
            SetShown(shown, true);
        }
        return;
    }
    // The boat is shown through the car canvas and camera. That works only because EndRun turns
    // the car view off before calling this, not after.
    if (BoatSpawnBool) {
        SetShown(InstantiatedBoat, true);
        SetCarViewShown(true);
        return;
    }
    if (MotorbikeBool) {
        for (const Ref<GameObject>& shown : {MotorbikePrefab, MotorCycleCanvas, SelectedPlayer}) {
            SetShown(shown, true);
        }
        SetCameraObjectShown(true);
        return;
    }
    if (cars != nullptr && cars->EnterCarBool) {
        SetShown(cars->LastInstantiatedTrafficCarModel, true);
        SetShown(SelectedPlayer, true);
        SetCarViewShown(true);
        return;
    }
    // Reached when no flag is set. EndRun asks IsAnyRideInUse first, so this is the fallback for a
    // call made without that check.
    ShowPlayerOnFoot(true);
}

// Returns the new car, or null when the template or the point is missing. In that case the car
// already held in copy is left untouched, as it is destroyed only after both checks.
GameObject* PlayerSkinsHandler::StartRunCar(const Ref<GameObject>& carTemplate, const Transform* point,
                                            Ref<GameObject>& copy) {
    const GameObject* original = carTemplate.Resolve();
    if (original == nullptr || point == nullptr) {
        return nullptr;
    }
    DestroyCopy(copy);
    GameObject& car = Instantiate(*original, point->GetPosition(), point->GetRotation());
    copy = Ref<GameObject>(car);
    car.SetActive(true);
    // The template may be stored frozen or with its controls off, so physics, controller and
    // engine are switched on for the copy. A car lacking either component skips that part.
    if (Rigidbody* body = car.GetComponent<Rigidbody>()) {
        body->SetIsKinematic(false);
    }
    if (CarController* controller = car.GetComponent<CarController>()) {
        controller->SetEnabled(true);
        controller->canControl = true;
        controller->StartEngine();
    }
    SetCarCameraOn(&car);
    return &car;
}

// The finish camera is looked for on the run's car first and then on its level, where the finish trigger sits.
void PlayerSkinsHandler::EndRun(Ref<GameObject>& copy, const Ref<GameObject>& level) {
    // Must come before the restore step below: a boat or a car switches this same view back on,
    // and hiding it afterwards would leave them without canvas and camera.
    SetCarViewShown(false);
    // Both owners are visited with no early exit, so a finish camera found on each of them is
    // hidden. This has to happen before DestroyCopy, which empties the reference to the car.
    for (const Ref<GameObject>& owner : {copy, level}) {
        const GameObject* object = owner.Resolve();
        const FinishPointHandler* finish =
            object != nullptr ? object->GetComponentInChildren<FinishPointHandler>(true) : nullptr;
        if (finish != nullptr) {
            SetShown(finish->FinishPointCamera, false);
        }
    }
    SetShown(level, false);
    DestroyCopy(copy);
    if (IsAnyRideInUse()) {
        ShowFirstInUse();
    } else {
        ShowPlayerOnFoot(true);
    }
    SetMiniMapShown(true);
}

// The canvas and camera belong to the UIManager and are shared by the run cars, the tank mission,
// the boat and ordinary cars. Whoever shows them last decides what is seen, so check the order of
// calls when adding one.
void PlayerSkinsHandler::SetCarViewShown(bool shown) {
    UIManager* cars = UIManager::instance.Resolve();
    if (cars == nullptr) {
        return;
    }
    SetShown(cars->DCC_Canvas, shown);
    if (CarChaseCamera* camera = cars->DCC_Camera.Resolve()) {
        camera->GetGameObject().SetActive(shown);
    }
}

// offerPanel is the panel of the run being started; the other two buttons are common to both runs.
void PlayerSkinsHandler::HideRunEntryButtons(const Ref<GameObject>& offerPanel) {
    if (const UIManager* cars = UIManager::instance.Resolve()) {
        SetShown(cars->DCCCarExitButton, false);
    }
    SetShown(CarShootingButton, false);
    SetShown(offerPanel, false);
}

// Exits only while the mode is active, so the runs can call this without asking first.
void PlayerSkinsHandler::EndHelicopterMission() {
    if (HelicopterModeController* mission = _HelicopterModeController.Resolve();
        mission != nullptr && mission->isHelicopterModeActive) {
        mission->ExitHelicopterMode();
    }
}

// modeFlag is the caller's own member, which lets both modes share this code. The ride check comes
// after the put-away because ending a ride can change the flags it reads.
void PlayerSkinsHandler::StartShootingMode(bool& modeFlag, const std::string& eventName) {
    PutAwayForShooting();
    if (!IsAnyRideInUse()) {
        ShowPlayerOnFoot(true);
    }
    modeFlag = true;
    // These buttons and reward panels are ways into a ride, and leaving them up would offer one in
    // the middle of the shooting mode.
    for (const Ref<GameObject>& hidden :
         {CarShootingButton, MotorCycleSpwanButton, RobotRewardPannel, DinoRewardPannel, BuffaloRewardPannel,
          GorillaRewardPannel, HelicopterRewardPannel, CrocodileRewardPannel, BoatRewardPannel, VehicleRewardPannel,
          BikeRewardPannel, SpwanRobotButton, SpwanDinoButton, SpwanBullButton, GorillaButton, HelicopterButton,
          CrocodileButton, BoatButton, MotorCycleEnterButton}) {
        SetShown(hidden, false);
    }
    SendHubEvent(eventName);
}

// Goes further than PutAwayForRun: for most rides it also calls the method that ends them, since a
// shooting mode is played on foot and does not bring them back afterwards.
void PlayerSkinsHandler::PutAwayForShooting() {
    if (GorillaSpawnBool) {
        // The reference is copied before the disable call, so the gorilla can still be hidden if
        // that call changes the field.
        const Ref<GameObject> gorilla = InstantiatedGorilla;
        DisableSpwanGorilla();
        SetShown(GorillaCanvas, false);
        SetCameraObjectShown(true);
        SetShown(gorilla, false);
    }
    if (BuffaloSpawnBool) {
        SetShown(BuffaloCanvas, false);
        SetCameraObjectShown(true);
        DisableSpwanBull();
    }
    if (SpwanRobotBool) {
        SetShown(RobotCanvas, false);
        SetCameraObjectShown(true);
        DisableSpwanRobot();
    }
    if (SpwanDinoBool) {
        SetShown(DinoCanvas, false);
        SetCameraObjectShown(true);
        DisableSpwanDino();
    }
    if (BoatSpawnBool) {
        SetShown(InstantiatedBoat, false);
    }
    if (CrocodileSpawnBool) {
        for (const Ref<GameObject>& hidden : {CrocodileCanvas, CrocodileCamera, InstantiatedCrocodile}) {
            SetShown(hidden, false);
        }
    }
    if (HelicopterSpawnBool) {
        for (const Ref<GameObject>& hidden : {HelicopterCanvas, HelicopterCamera}) {
            SetShown(hidden, false);
        }
        DisableSpwanHelicopter();
        SetShown(InstantiatedHelicopter, false);
    }
    UIManager* cars = UIManager::instance.Resolve();
    if (cars != nullptr && cars->EnterCarBool) {
        SetCarViewShown(true);
        // Hidden before ExitCurrentVehicle runs, while CurrentDccCar still names the car being
        // left.
        SetShown(cars->CurrentDccCar, false);
        SetShown(cars->DCCCarEnterButton, false);
        SetShown(cars->DCCCarExitButton, false);
        cars->ExitCurrentVehicle();
    }
    if (MotorbikeBool) {
        SetShown(MotorbikePrefab, false);
        SetShown(MotorCycleCanvas, false);
        SetCameraObjectShown(true);
        ExitMotorCycle();
    }
}

// Only a player on foot is shown and teleported; one who is using a ride stays where the ride is.
void PlayerSkinsHandler::EndShootingMode(bool& modeFlag) {
    modeFlag = false;
    if (!IsAnyRideInUse()) {
        ShowPlayerOnFoot(true);
        Teleport(2);
    }
    SetShown(EnviormentBottleShooting, true);
}
