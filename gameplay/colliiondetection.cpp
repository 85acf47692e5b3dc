/*
 * Decides which buttons and panels the game offers as the hero walks into and out of trigger
 * volumes. Start caches the hub and the UI manager, and the trigger callbacks read those two
 * references on each contact. Entering dispatches on the object's tag to a helper that shows one
 * offer and hides competing ones, and leaving runs the matching clean-up. What a world marker
 * opens is decided by the flags on its DummyRobots component. Much of the showing, hiding and
 * recording is delegated to TriggerReactions, while the state that outlives a contact is kept in
 * the hub and the UI manager.
 */
#include "gameplay/colliiondetection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "gameplay/TriggerReactions.h"
#include "hero/SuperHero_CharacterController.h"
#include "world/CarHandler.h"
#include "world/DummyRobots.h"
#include "world/UIManager.h"

#include <array>

using namespace engine;

namespace {

using Row = TriggerReactions::MarkerRow;

// After the robot row, the first of these that the marker has.
constexpr std::array kMarkerOrder{Row::Dino,           Row::Bull,         Row::Gorilla,          Row::Helicopter,
                                  Row::Crocodile,      Row::Boat,         Row::CrocodileMission, Row::BottleMode,
                                  Row::CarParkingMode, Row::MegaRampMode, Row::CarMission,       Row::HeliCopterMission,
                                  Row::BoatMission,    Row::DuckMode};

// The reference is resolved anew at each call, so callers can pass hub and UI fields without
// checking them first.
void Show(const Ref<GameObject>& object, bool shown) {
    TriggerReactions::SetObjectShown(object.Resolve(), shown);
}

}  // namespace

// Nothing else here assigns these two. If the hub is still unset at this point, contacts reach the
// hero's handlers but open nothing; if only the UI manager is unset, the car branches are skipped
// while home, motorbike and markers still work.
void colliiondetection::Start() {
    _PlayerSkinsHandler = PlayerSkinsHandler::Instance;
    _UIManager = UIManager::instance;
}

// Reads the hero through the hub, not through characterController. A hub with no hero counts as
// not busy, so offers still open. A held car or stone counts by its reference as well as by its
// flag, so either one alone is enough to block.
bool colliiondetection::IsHeroBusy(const PlayerSkinsHandler& hub) const {
    const SuperHero_CharacterController* hero = hub._SuperHeroController.Resolve();
    if (hero == nullptr) {
        return false;
    }
    return hero->PunchAttackBool || hero->PickVehicleBool || hero->isStonePickedUp || hero->attackbool ||
           hero->heldVehicle.IsValid() || hero->currentStone.IsValid();
}

void colliiondetection::OnTriggerEnter(Collider& other) {
    // Held as a reference because the hero's handler runs first and may destroy the touched
    // object. It is resolved again below, and `other` must not be used after that call.
    const Ref<Collider> touched(other);
    if (SuperHero_CharacterController* hero = characterController.Resolve()) {
        hero->k_OnCollisionEnter(touched);
    }
    PlayerSkinsHandler* hub = _PlayerSkinsHandler.Resolve();
    Collider* still = touched.Resolve();
    if (hub == nullptr || still == nullptr || IsHeroBusy(*hub)) {
        return;
    }

    GameObject& object = still->GetGameObject();
    UIManager* cars = _UIManager.Resolve();
    // The offer is withheld while EnterCarBool is set or the hero is flying.
    if (object.CompareTag("TrafficCarDoor") && cars != nullptr && !cars->EnterCarBool && !hub->Flying) {
        EnterTrafficCarDoor(*hub, *cars, object);
    }
    if ((object.CompareTag("DCCCarDoor") || object.CompareTag("Vehicle")) && cars != nullptr && !hub->Flying) {
        TriggerReactions::OfferDrivableCar(*cars, object);
    }
    if (object.CompareTag("MotorCycle") && !hub->MotorbikeBool) {
        EnterMotorCycle(*hub);
    }
    if (object.CompareTag("Home")) {
        TriggerReactions::EnterHome(*hub);
    }
    // A marker opens only for a hero on foot in his own body: flying, riding, or being a robot,
    // bull or gorilla each rules it out.
    if (object.CompareTag("Robot") && !hub->Flying && !hub->SpwanRobotBool && !hub->BuffaloSpawnBool &&
        !hub->MotorbikeBool && !hub->GorillaSpawnBool) {
        EnterMarker(*hub, object);
    }
}

void colliiondetection::OnTriggerStay(Collider& other) {
    if (SuperHero_CharacterController* hero = characterController.Resolve()) {
        hero->k_OnCollisionStay(Ref<Collider>(other));
    }
}

void colliiondetection::OnTriggerExit(Collider& other) {
    const Ref<Collider> touched(other);
    if (SuperHero_CharacterController* hero = characterController.Resolve()) {
        hero->k_OnTriggerExit(touched);
    }
    // There is no busy check on the way out: a hero who picked something up while inside must
    // still have the offer closed when he leaves.
    PlayerSkinsHandler* hub = _PlayerSkinsHandler.Resolve();
    Collider* still = touched.Resolve();
    if (hub == nullptr || still == nullptr) {
        return;
    }

    GameObject& object = still->GetGameObject();
    UIManager* cars = _UIManager.Resolve();
    if (object.CompareTag("TrafficCarDoor")) {
        // This is the same CarHandler test as on entry, so a reward car closes its panel and an
        // ordinary traffic car closes its enter button.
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
        // Gives the gorilla its controls canvas back, which EnterMotorCycle hid.
        if (hub->GorillaSpawnBool) {
            Show(hub->GorillaCanvas, true);
        }
    }
    if (object.CompareTag("Home")) {
        TriggerReactions::ExitHome(*hub);
    }
    // Flying and MotorbikeBool are not tested here, unlike on entry, so a marker's panels also
    // close for a hero who took off or mounted while inside it.
    if (object.CompareTag("Robot") && !hub->SpwanRobotBool && !hub->BuffaloSpawnBool && !hub->GorillaSpawnBool) {
        ExitMarker(*hub, object);
    }
}

// The door is a child of a traffic car, or a reward car's own object (it carries a CarHandler and a spawner).
void colliiondetection::EnterTrafficCarDoor(PlayerSkinsHandler& hub, UIManager& cars, GameObject& door) {
    const bool rewardCar = door.GetComponent<CarHandler>() != nullptr;
    // The car is the door's own transform for a reward car and the door's parent for traffic. A
    // traffic door with no parent has no car, so the method leaves before changing any panel.
    Transform* car = rewardCar ? &door.GetTransform() : door.GetTransform().GetParent();
    if (car == nullptr) {
        return;
    }
    if (rewardCar) {
        TriggerReactions::OfferRewardCar(hub, door);
    } else {
        Show(cars.TraficCarEnterButton, true);
        Show(cars.DCCCarEnterButton, false);
        // The vehicle reward panel is hidden only on this branch, because a reward car's offer is
        // closed through that same panel on exit.
        for (const Ref<GameObject>* hidden :
             {&hub.SpwanBullButton, &hub.GorillaButton, &hub.HelicopterButton, &hub.VehicleRewardPannel}) {
            Show(*hidden, false);
        }
    }
    for (const Ref<GameObject>* hidden :
         {&hub.GorillaRewardPannel, &hub.HelicopterRewardPannel, &hub.BulletRewardPannel, &hub.RobotRewardPannel,
          &hub.SpwanRobotButton, &hub.BuffaloRewardPannel}) {
        Show(*hidden, false);
    }
    hub.SelectMobileCarsBool = false;
    hub.CarCounter = 0;
    // This comes after the panels are set, so a refusal has to undo the enter button. The text
    // passed along differs by kind of car.
    if (!TriggerReactions::RecordCarForEntry(cars, *car, rewardCar ? "Trigger CarHandler" : "Trigger")) {
        // No car to enter after all: take the offer back.
        Show(cars.TraficCarEnterButton, false);
    }
}

void colliiondetection::EnterMotorCycle(PlayerSkinsHandler& hub) {
    Show(hub.MotorCycleSpwanButton, true);
    for (const Ref<GameObject>* hidden : {&hub.HelicopterRewardPannel, &hub.BulletRewardPannel, &hub.RobotRewardPannel,
                                          &hub.SpwanRobotButton, &hub.VehicleRewardPannel, &hub.BuffaloRewardPannel}) {
        Show(*hidden, false);
    }
    hub.RewardCount = 0;
    if (hub.GorillaSpawnBool) {
        Show(hub.GorillaCanvas, false);
    }
}

void colliiondetection::EnterMarker(PlayerSkinsHandler& hub, GameObject& object) {
    // Runs before the component check, so an object tagged Robot but lacking DummyRobots still
    // closes the open reward panels.
    TriggerReactions::HideRewardPanels(hub);
    DummyRobots* marker = object.GetComponent<DummyRobots>();
    if (marker == nullptr) {
        return;
    }
    UIManager* cars = _UIManager.Resolve();
    // The robot row does not end the search. A marker with both RobotBool and a dino flag gets the
    // robot row and then the dino row, while one with dino and boat flags gets only dino, which
    // stands earlier in kMarkerOrder.
    if (marker->RobotBool) {
        TriggerReactions::ApplyMarkerRow(hub, cars, *marker, Row::Robot, TriggerReactions::CarMissionModel::Keep);
    }
    TriggerReactions::ApplyFirstMarkerRow(hub, cars, *marker, kMarkerOrder, TriggerReactions::CarMissionModel::Keep);
}

void colliiondetection::ExitMarker(PlayerSkinsHandler& hub, GameObject& object) {
    TriggerReactions::HideMarkerPanels(hub);
    const DummyRobots* marker = object.GetComponent<DummyRobots>();
    if (marker == nullptr) {
        return;
    }
    // Robot is tested apart from the chain below, as on entry. A marker with RobotBool, DinoBool
    // and a Count of 2 leaves itself as both the environment robot and dino, with both counts at
    // 2.
    if (marker->RobotBool) {
        hub.EnviormentRobot = Ref<GameObject>(object);
        hub.RobotCount = marker->Count;
    }
    if (marker->DinoBool) {
        hub.EnviormentDino = Ref<GameObject>(object);
        hub.DinoCount = marker->Count;
    } else if (marker->BullBool) {
        hub.EnviormentRobot.Reset();
    } else if (marker->GorillaBool) {
        Show(hub.GorillaButton, false);
        hub.EnviormentRobot.Reset();
    } else if (marker->HelicopterBool) {
        hub.EnviormentHeliCopter.Reset();
        hub.HelicopterCount = marker->Count;
    }
}

void colliiondetection::Describe(TypeTable<colliiondetection>& table) {
    table.Field("characterController", &colliiondetection::characterController);
    table.Field("_PlayerSkinsHandler", &colliiondetection::_PlayerSkinsHandler);
    table.Field("_UIManager", &colliiondetection::_UIManager);
}
