#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "world/UIOnOff.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class CarChaseCamera;
class PlayerSkinsHandler;
class qvVehicleRider;

// Lets the hero take over a traffic car and keeps the vehicle HUD. One in the gameplay scene; instance is set
// at its creation step, which runs before the hub's creation step and the hero's start step (both cache it).
//
// Entering: the touched car goes off and out of traffic, a drivable copy of it stands in its place, and half a
// second later the view switches to the car camera and the car canvas, the copy's car controller takes the
// player's input, and the copy becomes the current car that the followers (culling, distance count, pedestrians,
// reward vehicles, minimap) measure from. A hero with a car rider takes the copy's seat when the copy has one;
// otherwise the hero is put away inside the car and carried along. Leaving gets the hero out at once and, half a second after the
// exit button, parks the car, sets the hero down beside it and gives the view and followers back; a reward copy
// is removed 1.5 s later unless the hero has got into a car again.
class UIManager final : public engine::Behaviour {
public:
    static constexpr float kEnterDelay = 0.5f;           // seconds between the enter button and the hand-over
    static constexpr float kExitDelay = 0.5f;            // seconds between the exit button and the hand-over
    static constexpr float kCarLift = 1.0f;              // meters above the touched car that its copy is made
    static constexpr int kRewardCarCase = 1;             // the hub's reward case that grants a reward car
    static constexpr float kWeaponsDelay = 2.0f;         // seconds after the hand-over
    static constexpr float kRemoveDelay = 1.5f;          // seconds between the hand-over back and removing the copy
    static constexpr float kExitSideStep = 3.0f;         // meters to the car's left that the hero is set down
    static constexpr float kRideBehindSmoothing = 6.0f;  // the camera's turn behind the rider, per second
    static constexpr float kWalkBehindSmoothing = 3.0f;

    // The scene's UI manager; empty before one is made.
    static inline engine::Ref<UIManager> instance;
    static inline bool UsingScope = false;

    engine::Ref<engine::GameObject> CurrentPlayer;  // the hub's selected hero at start
    engine::Ref<engine::GameObject> CurrentDccCar;  // the drivable car in use
    engine::Ref<CarChaseCamera> DCC_Camera;         // camera used while driving
    engine::Ref<engine::GameObject> DCC_Canvas;     // car controls canvas
    bool UseDccCamera = true;
    UIOnOff CarUI;
    UIOnOff MotorcycleUI;
    engine::Ref<engine::GameObject> TraficCarEnterButton;  // spelling fixed by design
    engine::Ref<engine::GameObject> DCCCarEnterButton;
    engine::Ref<engine::GameObject> DCCCarExitButton;
    engine::Ref<engine::GameObject> DCCTraficCarModel;  // template of the drivable copy
    engine::Ref<engine::GameObject> LastInstantiatedTrafficCarModel;
    engine::Ref<engine::GameObject> DropInstantiatedTrafficCarModel;
    engine::Ref<engine::GameObject> LastTrigerdDoor;  // spelling fixed by design
    engine::Ref<engine::GameObject> DropTraficCarModel;
    engine::Ref<engine::GameObject> PickedTraficCarModel;  // the traffic car taken over; shown again on removal
    engine::Ref<engine::Transform> TraficCarPos;           // the car to be entered
    engine::Ref<engine::RectTransform> crosshair;
    engine::Ref<engine::Image> crosshairImage;
    engine::Ref<PlayerSkinsHandler> _PlayerSkinsHandler;
    bool EnterCarBool = false;          // the hero is in, or entering, a car
    bool RewardVideo_SpawnCar = false;  // the reward video for a reward car has been watched

    // Switches the motorcycle HUD group and the third-person camera's follow mode for riding (true) or not.
    void Set_MotorcycleUI(bool value);
    void Set_CarUI(bool value);
    void AutoBehindTarget(bool value);
    // Reloads the active scene.
    void Restart();
    // Enters the car at TraficCarPos, made from DCCTraficCarModel. A reward car (one with a CarHandler) needs its
    // rewarded video first: without RewardVideo_SpawnCar only the hub's reward case is set, for the panel.
    void EnterTraficCar();
    // Completes an entry half a second after EnterTraficCar: the copy becomes the current car. Invoked by name.
    void enter();
    // Two seconds into a drive; keeps LastInstantiatedTrafficCarModel on the current car.
    void EnableWeapons();
    // Leaves the car: the hand-over runs half a second later in DelayVehicleExit.
    void ExitCurrentVehicle();
    void DelayVehicleExit();
    // Sets the hero down kExitSideStep to the left of the car being left, upright.
    void SpawnPlayer();
    // 1.5 s after leaving: a reward copy is removed and its reward car shown again, unless the hero is in a car.
    void RemoveTrafficVehicle();
    // Shooting from a car does nothing; the hub calls it while "Shoot" is held in a car.
    void StartShooting();
    void EnableBikeButton();
    void BackToTraffic();

    static void Describe(engine::TypeTable<UIManager>& table);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    [[nodiscard]] bool IsRewardCarWithoutVideo(const engine::Transform& car) const;
    void HideCarEntryButtons(PlayerSkinsHandler& hub);
    void HideLockedTargetOutline(PlayerSkinsHandler& hub);
    void SwapTouchPads(PlayerSkinsHandler& hub, bool driving);
    void SetHeroVehicleFocus(PlayerSkinsHandler& hub, bool focus);
    void ApplyCarSettings(engine::GameObject& car, PlayerSkinsHandler& hub);
    // The car camera and canvas take over from the hero's (driving) or give the view back.
    void SwitchView(PlayerSkinsHandler& hub, engine::GameObject* car, bool driving);
    void StartCar(engine::GameObject& car);
    void ParkCar(engine::GameObject& car);
    // The culling, the pedestrians, the reward-vehicle spawner and the minimap measure from `target`.
    void PointFollowersAt(PlayerSkinsHandler& hub, engine::Transform& target);
    // The selected hero's car rider boards `car` when it has seats.
    void SeatHeroInCar(PlayerSkinsHandler& hub, engine::GameObject& car);
    // A hero without a seat rides inside the car, switched off.
    void StowHero(PlayerSkinsHandler& hub, engine::GameObject& car);
    void CarryStowedHero(const engine::GameObject& car);
    // The rider seated by the last entry, nullptr when none.
    [[nodiscard]] qvVehicleRider* FindSeatedHero() const;

    bool carEntered_ = false;  // an entry changed the touch pads, focus and followers; its exit gives them back
    engine::Ref<qvVehicleRider> seatedRider_;
    engine::Ref<engine::GameObject> enteringCar_;  // the copy made by the last EnterTraficCar
    bool heroStowed_ = false;                      // the hero was switched off inside the car by the last entry
};
