// World triggers the hero's body touches: car doors, drivable cars, the motorbike spot, the home and the world
// markers show the matching buttons and panels and set the reward case.
#include "hero/SuperHero_CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "gameplay/TriggerReactions.h"
#include "world/CarHandler.h"
#include "world/DummyRobots.h"
#include "world/UIManager.h"

#include <array>

using namespace engine;

namespace {

using Row = TriggerReactions::MarkerRow;

// Two groups; in each the first row whose flag the marker has applies, the second group's last.
constexpr std::array kBodyRows{Row::Robot, Row::Bull, Row::Gorilla, Row::Helicopter, Row::Crocodile, Row::Boat};
// The order decides between flags: a marker with Robot, CarParkingMode and CarMission gets the
// Robot row from the first group, then CarParkingMode from this one, and CarMission is passed
// over.
constexpr std::array kModeRows{Row::Dino,         Row::CrocodileMission, Row::BottleMode,        Row::CarParkingMode,
                               Row::MegaRampMode, Row::CarMission,       Row::HeliCopterMission, Row::BoatMission,
                               Row::DuckMode};

void Show(const Ref<GameObject>& object, bool shown) {
    TriggerReactions::SetObjectShown(object.Resolve(), shown);
}

// The flags and the references cover different moments. A run to a car raises PickVehicleBool and
// attackbool before anything is held, and heldVehicle is set when a lift starts, before the car is
// attached to the hand.
[[nodiscard]] bool IsBusy(const SuperHero_CharacterController& hero) {
    return hero.PunchAttackBool || hero.PickVehicleBool || hero.isStonePickedUp || hero.attackbool ||
           hero.heldVehicle.IsValid() || hero.currentStone.IsValid();
}

void EnterDummyCar(PlayerSkinsHandler& hub, UIManager& cars, GameObject& trigger) {
    for (const Ref<GameObject>* hidden :
         {&hub.GorillaRewardPannel, &hub.HelicopterRewardPannel, &hub.BulletRewardPannel, &hub.RobotRewardPannel,
          &hub.SpwanRobotButton, &hub.BuffaloRewardPannel}) {
        Show(*hidden, false);
    }
    cars.TraficCarPos = Ref<Transform>(trigger.GetTransform());
    hub.SelectMobileCarsBool = false;
    hub.CarCounter = 0;
    // A trigger with its own CarHandler is itself the car to record, and it leads to the reward
    // offer. This case ends here even when the recording fails, so the plain enter button below is
    // not shown for it.
    if (trigger.GetComponent<CarHandler>() != nullptr) {
        if (TriggerReactions::RecordCarForEntry(cars, trigger.GetTransform(), "Trigger CarHandler")) {
            TriggerReactions::OfferRewardCar(hub, trigger);
        }
        return;
    }
    // Without a CarHandler the trigger is a part of the car, and its parent is what gets recorded.
    // A trigger at the scene root has no parent and offers nothing.
    Transform* car = trigger.GetTransform().GetParent();
    if (car == nullptr || !TriggerReactions::RecordCarForEntry(cars, *car, "Trigger")) {
        return;
    }
    Show(cars.TraficCarEnterButton, true);
    for (const Ref<GameObject>* hidden : {&cars.DCCCarEnterButton, &hub.SpwanRobotButton, &hub.SpwanBullButton,
                                          &hub.GorillaButton, &hub.HelicopterButton, &hub.VehicleRewardPannel}) {
        Show(*hidden, false);
    }
}

void EnterMarker(PlayerSkinsHandler& hub, UIManager* cars, GameObject& object) {
    // Done before the marker is read, so that walking from one marker straight into an overlapping
    // one does not leave the first one's panel up. An object without DummyRobots only clears the
    // panels.
    TriggerReactions::HideRewardPanels(hub);
    DummyRobots* marker = object.GetComponent<DummyRobots>();
    if (marker == nullptr) {
        return;
    }
    const auto model = TriggerReactions::CarMissionModel::PickFromMobileCars;
    TriggerReactions::ApplyFirstMarkerRow(hub, cars, *marker, kBodyRows, model);
    TriggerReactions::ApplyFirstMarkerRow(hub, cars, *marker, kModeRows, model);
}

void ExitMarker(PlayerSkinsHandler& hub, GameObject& object) {
    TriggerReactions::HideMarkerPanels(hub);
    const DummyRobots* marker = object.GetComponent<DummyRobots>();
    if (marker == nullptr) {
        return;
    }
    // The robot flag is tested apart from the chain below: a marker with both RobotBool and
    // DinoBool runs both blocks, while of dino, bull, gorilla and helicopter only the first one
    // raised counts.
    if (marker->RobotBool) {
        hub.EnviormentRobot.Reset();
        hub.RobotCount = marker->Count;
    }
    if (marker->DinoBool) {
        hub.EnviormentDino.Reset();
        hub.DinoCount = marker->Count;
    } else if (marker->BullBool) {
        hub.EnviormentRobot.Reset();
    } else if (marker->GorillaBool) {
        Show(hub.GorillaButton, false);
        hub.EnviormentRobot.Reset();
    } else if (marker->HelicopterBool) {
        hub.EnviormentRobot.Reset();
        hub.HelicopterCount = marker->Count;
    }
}

}  // namespace

void SuperHero_CharacterController::OnTriggerEnter(Collider& other) {
    PlayerSkinsHandler* hub = Hub();
    const SuperHero_CharacterController* hero = hub != nullptr ? hub->_SuperHeroController.Resolve() : nullptr;
    // The busy test reads the hero registered in the hub, not this object. When none is
    // registered, the test is skipped and the trigger is handled.
    if (hub == nullptr || (hero != nullptr && IsBusy(*hero))) {
        return;
    }

    GameObject& object = other.GetGameObject();
    // May be null. The car branches below are then skipped, while the motorbike, the home and the
    // markers still react; EnterMarker receives the null pointer as it is.
    UIManager* cars = UIManager::instance.Resolve();
    const bool flying = hub->Flying;
    if (object.CompareTag("DummyCar") && cars != nullptr && !cars->EnterCarBool && !flying) {
        EnterDummyCar(*hub, *cars, object);
    }
    if ((object.CompareTag("DCCCarDoor") || object.CompareTag("Vehicle")) && cars != nullptr && !flying) {
        TriggerReactions::OfferDrivableCar(*cars, object);
    }
    if (object.CompareTag("MotorCycle") && !flying && !hub->MotorbikeBool) {
        Show(hub->MotorCycleSpwanButton, true);
        for (const Ref<GameObject>* hidden :
             {&hub->HelicopterRewardPannel, &hub->BulletRewardPannel, &hub->RobotRewardPannel, &hub->SpwanRobotButton,
              &hub->VehicleRewardPannel, &hub->BuffaloRewardPannel}) {
            Show(*hidden, false);
        }
        hub->RewardCount = 0;
    }
    // Unlike the other branches, this one does not ask about Flying, so the home also reacts to a
    // hero in the air.
    if (object.CompareTag("Home")) {
        TriggerReactions::EnterHome(*hub);
    }
    if (object.CompareTag("Robot") && !flying && !hub->MotorbikeBool) {
        EnterMarker(*hub, cars, object);
    }
}

// Has no busy or flying test, unlike the entry: a hero who took off or picked up a stone inside a
// trigger must still lose its buttons on the way out.
void SuperHero_CharacterController::OnTriggerExit(Collider& other) {
    PlayerSkinsHandler* hub = Hub();
    if (hub == nullptr) {
        return;
    }

    GameObject& object = other.GetGameObject();
    const UIManager* cars = UIManager::instance.Resolve();
    if (object.CompareTag("DummyCar")) {
        // The same split as in EnterDummyCar: a trigger with a CarHandler may have brought up the
        // reward panel, and one without it the enter button.
        if (object.GetComponent<CarHandler>() != nullptr) {
            Show(hub->VehicleRewardPannel, false);
        } else if (cars != nullptr) {
            Show(cars->TraficCarEnterButton, false);
        }
    }
    if ((object.CompareTag("DCCCarDoor") || object.CompareTag("Vehicle")) && cars != nullptr) {
        Show(cars->DCCCarEnterButton, false);
    }
    if (object.CompareTag("MotorCycle")) {
        Show(hub->MotorCycleSpwanButton, false);
    }
    if (object.CompareTag("Home")) {
        TriggerReactions::ExitHome(*hub);
    }
    if (object.CompareTag("Robot")) {
        ExitMarker(*hub, object);
    }
}
