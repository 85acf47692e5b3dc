#pragma once

#include <span>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DummyRobots;
class PlayerSkinsHandler;
class UIManager;

// What the hero's own trigger handler and the player's trigger router both do when the hero touches a car door, a
// drivable car, the home or a world marker: the hub's panels and buttons they show and hide, the car recorded for
// entry, and the marker's reward rows (which panel opens, which reward case the panel's button runs, which marker
// and item the hub remembers).
class TriggerReactions final {
public:
    TriggerReactions() = delete;

    // A marker flag and the row it selects.
    enum class MarkerRow {
        Robot,
        Bull,
        Gorilla,
        Helicopter,
        Crocodile,
        Boat,
        Dino,
        CrocodileMission,
        BottleMode,
        CarParkingMode,
        MegaRampMode,
        CarMission,
        HeliCopterMission,
        BoatMission,
        DuckMode,
    };
    // Who touched a car-mission marker: the hero's handler also picks the car to hand out.
    enum class CarMissionModel { Keep, PickFromMobileCars };

    [[nodiscard]] static bool HasFlag(const DummyRobots& marker, MarkerRow row);
    // Applies the first row of `order` whose flag the marker has; false when none has.
    static bool ApplyFirstMarkerRow(PlayerSkinsHandler& hub, UIManager* cars, DummyRobots& marker,
                                    std::span<const MarkerRow> order, CarMissionModel model);
    static void ApplyMarkerRow(PlayerSkinsHandler& hub, UIManager* cars, DummyRobots& marker, MarkerRow row,
                               CarMissionModel model);

    // The reward panels a new contact closes: robot, gorilla, helicopter, bullet, vehicle, bull, and the robot
    // spawn button.
    static void HideRewardPanels(PlayerSkinsHandler& hub);
    // Every panel a marker can open (eighteen), closed when the hero leaves a marker.
    static void HideMarkerPanels(PlayerSkinsHandler& hub);

    // Points the UI manager's car entry at `car` and its spawner's drivable copy. False, with a warning, when the
    // car has no spawner: there is nothing to enter.
    static bool RecordCarForEntry(UIManager& cars, engine::Transform& car, const char* logLine);
    // The vehicle reward panel with the car's picture; the panel's button then runs reward case 1.
    static void OfferRewardCar(PlayerSkinsHandler& hub, const engine::GameObject& car);
    // A drivable car's door or body: its enter button instead of the traffic car's.
    static void OfferDrivableCar(UIManager& cars, const engine::GameObject& touched);
    static void SetObjectShown(engine::GameObject* object, bool shown);
    static void EnterHome(PlayerSkinsHandler& hub);
    static void ExitHome(PlayerSkinsHandler& hub);
};
