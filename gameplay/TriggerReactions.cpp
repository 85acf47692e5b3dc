/*
 * Turns the hero's contact with markers, cars and the home into changes on the hub and the UI
 * manager. For markers, a fixed table ties each flag to a panel, a reward case and the hub fields
 * to fill, and the first matching row in the caller's order is applied. Car contacts either record
 * a car for entry, offer it as a reward, or swap the enter buttons. The class keeps no state of
 * its own: results live in the hub and UI manager passed in, where later steps read them.
 */
#include "gameplay/TriggerReactions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "world/CarHandler.h"
#include "world/DummyRobots.h"
#include "world/TrafficCarSpawner.h"
#include "world/UIManager.h"

#include <array>

using namespace engine;

namespace {

using ObjectField = Ref<GameObject> PlayerSkinsHandler::*;
using CountField = int PlayerSkinsHandler::*;
using ImageField = Ref<Image> PlayerSkinsHandler::*;
using SpritesField = std::vector<Ref<Sprite>> PlayerSkinsHandler::*;

// One row of the marker tables: the panel it opens, the reward case, where the hub keeps the marker and its
// item number, and the picture it shows.
struct RowData {
    bool DummyRobots::*flag;
    ObjectField panel;
    int rewardCount;
    // Rows may share a field: the seven mode and mission rows from BottleMode on, CrocodileMission
    // aside, keep their marker in EnviormentBottleShooting, so the last one touched replaces the
    // one before.
    ObjectField marker;
    CountField count;  // nullptr: the item number is not kept
    ImageField image;  // nullptr: no picture
    SpritesField sprites;
};

using Row = TriggerReactions::MarkerRow;
using Hub = PlayerSkinsHandler;

// The enum value is the index, so the rows must stand in the order of MarkerRow. Helicopter is
// value 3 and finds the fourth row, with reward case 13. A new enumerator needs a row at the same
// place and a larger array size.
const RowData& DataOf(Row row) {
    static const std::array<RowData, 15> kRows{{
        {&DummyRobots::RobotBool, &Hub::RobotRewardPannel, 2, &Hub::EnviormentRobot, &Hub::RobotCount, nullptr,
         nullptr},
        {&DummyRobots::BullBool, &Hub::BuffaloRewardPannel, 3, &Hub::EnviormentBull, nullptr, nullptr, nullptr},
        {&DummyRobots::GorillaBool, &Hub::GorillaRewardPannel, 4, &Hub::EnviormentGorilla, nullptr, nullptr, nullptr},
        {&DummyRobots::HelicopterBool, &Hub::HelicopterRewardPannel, 13, &Hub::EnviormentHeliCopter,
         &Hub::HelicopterCount, &Hub::HelicopterRewardImage, &Hub::HelicopterRewardSprite},
        {&DummyRobots::CrocodileBool, &Hub::CrocodileRewardPannel, 15, &Hub::EnviormentCrocodile, &Hub::CrocodileCount,
         &Hub::CrocodileRewardImage, &Hub::CrocodileRewardSprite},
        {&DummyRobots::BoatBool, &Hub::BoatRewardPannel, 16, &Hub::EnviormentBoat, &Hub::BoatCount,
         &Hub::BoatRewardPImage, &Hub::BoatRewardSprite},
        {&DummyRobots::DinoBool, &Hub::DinoRewardPannel, 17, &Hub::EnviormentDino, &Hub::DinoCount, nullptr, nullptr},
        {&DummyRobots::CrocodileMissionBool, &Hub::CrocodileMissionPannel, 18, &Hub::EnviormentCrocodile,
         &Hub::CrocodileCount, nullptr, nullptr},
        {&DummyRobots::BottleModeBool, &Hub::BottleMissionPannel, 19, &Hub::EnviormentBottleShooting, nullptr, nullptr,
         nullptr},
        {&DummyRobots::CarParkingModeBool, &Hub::CarParkingPannel, 20, &Hub::EnviormentBottleShooting, nullptr, nullptr,
         nullptr},
        {&DummyRobots::MegaRampModeBool, &Hub::MegaRampPannel, 21, &Hub::EnviormentBottleShooting, nullptr, nullptr,
         nullptr},
        {&DummyRobots::CarMissionBool, &Hub::VehicleMissionPannel, 22, &Hub::EnviormentBottleShooting, nullptr, nullptr,
         nullptr},
        {&DummyRobots::HeliCopterMissionBool, &Hub::HeliCopterMissionPannel, 23, &Hub::EnviormentBottleShooting,
         nullptr, nullptr, nullptr},
        {&DummyRobots::BoatMissionBool, &Hub::BoatMissionPannel, 24, &Hub::EnviormentBottleShooting, nullptr, nullptr,
         nullptr},
        {&DummyRobots::DuckModeBool, &Hub::DuckMissionPannel, 25, &Hub::EnviormentBottleShooting, nullptr, nullptr,
         nullptr},
    }};
    return kRows[static_cast<std::size_t>(row)];
}

void Show(const Ref<GameObject>& object, bool shown) {
    TriggerReactions::SetObjectShown(object.Resolve(), shown);
}

// A counter from scene data picks a picture only when the list has one at that place; otherwise the panel keeps
// its earlier picture.
void ShowPicture(Ref<Image> image, const std::vector<Ref<Sprite>>& sprites, int index) {
    Image* shown = image.Resolve();
    // The negative test comes before the cast, which would turn -1 into a huge index. With three
    // sprites, 0 to 2 are accepted.
    if (shown == nullptr || index < 0 || static_cast<std::size_t>(index) >= sprites.size()) {
        return;
    }
    shown->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

}  // namespace

bool TriggerReactions::HasFlag(const DummyRobots& marker, MarkerRow row) {
    return marker.*DataOf(row).flag;
}

// The caller's order sets the priority. A marker with both CrocodileBool and CrocodileMissionBool
// opens only the panel of whichever row comes first in it.
bool TriggerReactions::ApplyFirstMarkerRow(PlayerSkinsHandler& hub, UIManager* cars, DummyRobots& marker,
                                           std::span<const MarkerRow> order, CarMissionModel model) {
    for (MarkerRow row : order) {
        if (HasFlag(marker, row)) {
            ApplyMarkerRow(hub, cars, marker, row, model);
            return true;
        }
    }
    return false;
}

// Does not test the marker's flag, so a direct caller has to choose the row. A Helicopter marker
// with Count 2 opens HelicopterRewardPannel, sets RewardCount to 13 and HelicopterCount to 2, and
// shows the third helicopter sprite if there is one.
void TriggerReactions::ApplyMarkerRow(PlayerSkinsHandler& hub, UIManager* cars, DummyRobots& marker, MarkerRow row,
                                      CarMissionModel model) {
    const RowData& data = DataOf(row);
    Show(hub.*data.panel, true);
    hub.RewardCount = data.rewardCount;
    hub.*data.marker = Ref<GameObject>(marker.GetGameObject());
    // Rows without a count field, such as Bull, leave the hub's item numbers untouched. A picture
    // is tried only for rows that keep a count.
    if (data.count != nullptr) {
        hub.*data.count = marker.Count;
        if (data.image != nullptr) {
            ShowPicture(hub.*data.image, hub.*data.sprites, marker.Count);
        }
    }
    // The rest fills in the car entry for car missions. Without a UI manager the panel and reward
    // case above still apply.
    if (row != MarkerRow::CarMission || cars == nullptr) {
        return;
    }
    cars->TraficCarPos = Ref<Transform>(marker.GetTransform());
    // An empty list has no valid index, so the car model is then left as it was, as it is with
    // Keep.
    if (model == CarMissionModel::PickFromMobileCars && !hub.MobileCars.empty()) {
        // Relies on Range leaving out its upper bound: with three cars the pick must be 0, 1 or 2.
        const int pick = hub.random.Range(0, static_cast<int>(hub.MobileCars.size()));
        cars->DCCTraficCarModel = hub.MobileCars[static_cast<std::size_t>(pick)];
    }
}

// Leaves the crocodile, boat, dino and mission panels as they are; HideMarkerPanels closes those.
void TriggerReactions::HideRewardPanels(PlayerSkinsHandler& hub) {
    for (ObjectField panel :
         {&Hub::RobotRewardPannel, &Hub::GorillaRewardPannel, &Hub::HelicopterRewardPannel, &Hub::BulletRewardPannel,
          &Hub::VehicleRewardPannel, &Hub::BuffaloRewardPannel, &Hub::SpwanRobotButton}) {
        Show(hub.*panel, false);
    }
}

// This list is written out apart from the row table, so a new row's panel has to be added here
// too, or it stays open when the hero walks away.
void TriggerReactions::HideMarkerPanels(PlayerSkinsHandler& hub) {
    for (ObjectField panel :
         {&Hub::DuckMissionPannel, &Hub::BottleMissionPannel, &Hub::GorillaRewardPannel, &Hub::HelicopterRewardPannel,
          &Hub::BulletRewardPannel, &Hub::RobotRewardPannel, &Hub::SpwanRobotButton, &Hub::VehicleRewardPannel,
          &Hub::BuffaloRewardPannel, &Hub::DinoRewardPannel, &Hub::BoatRewardPannel, &Hub::CrocodileRewardPannel,
          &Hub::CrocodileMissionPannel, &Hub::CarParkingPannel, &Hub::MegaRampPannel, &Hub::HeliCopterMissionPannel,
          &Hub::VehicleMissionPannel, &Hub::BoatMissionPannel}) {
        Show(hub.*panel, false);
    }
}

// Nothing is written until the spawner is found, so a failed call leaves the previously recorded
// car whole. On success the position, the model to drive and the touched car all come from the
// same car.
bool TriggerReactions::RecordCarForEntry(UIManager& cars, Transform& car, const char* logLine) {
    const TrafficCarSpawner* spawner = car.GetGameObject().GetComponent<TrafficCarSpawner>();
    if (spawner == nullptr) {
        Debug::LogWarning("TriggerReactions: car '{}' has no TrafficCarSpawner; there is nothing to enter",
                          car.GetGameObject().GetName());
        return false;
    }

    cars.TraficCarPos = Ref<Transform>(car);
    cars.DCCTraficCarModel = spawner->NewTrafficCar;
    cars.PickedTraficCarModel = Ref<GameObject>(spawner->GetGameObject());
    Debug::Log("{}", logLine);
    return true;
}

void TriggerReactions::OfferRewardCar(PlayerSkinsHandler& hub, const GameObject& car) {
    Show(hub.VehicleRewardPannel, true);
    // A car without a spawner still opens the panel, with the picture shown last.
    if (const TrafficCarSpawner* spawner = car.GetComponent<TrafficCarSpawner>()) {
        ShowPicture(hub.VehicleRewardImage, hub.VehicleRewardSprite, spawner->CarCount);
    }
    hub.RewardCount = 1;
}

void TriggerReactions::OfferDrivableCar(UIManager& cars, const GameObject& touched) {
    Show(cars.DCCCarEnterButton, true);
    Show(cars.TraficCarEnterButton, false);
    // The touched object may be a door, so the handler is looked for up its parents. When none is
    // found the reference is emptied, so an earlier car does not stay recorded.
    const CarHandler* car = touched.GetComponentInParent<CarHandler>();
    cars.LastInstantiatedTrafficCarModel = car != nullptr ? Ref<GameObject>(car->GetGameObject()) : Ref<GameObject>();
}

void TriggerReactions::SetObjectShown(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// The home's own operations arrive with the home work; until then they are asked for by name.
void TriggerReactions::EnterHome(PlayerSkinsHandler& hub) {
    // Set before the message goes out, so whatever answers it already reads the new state.
    // ExitHome keeps the same order.
    hub.EnterHomeBool = true;
    hub.GetGameObject().SendMessage("EnterHome", {}, false);
}

void TriggerReactions::ExitHome(PlayerSkinsHandler& hub) {
    hub.EnterHomeBool = false;
    hub.GetGameObject().SendMessage("EnterHome_Exit", {}, false);
}
