#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class CarCamera;
class PlayerSkinsHandler;
class qvVehicleRider;

// Lets the hero take over a traffic car and keeps the vehicle HUD. One in the gameplay scene; instance is set
// at its creation step, which runs before the hub's creation step and the hero's start step (both cache it).
//
// Entering: the touched car goes off and out of traffic, a drivable copy of it stands in its place, and half a
// second later the copy becomes the current car that the followers (culling, distance count, pedestrians, reward
// vehicles) measure from, and a hero with a car rider takes the copy's seat when the copy has one. Leaving gets
// the hero out of the seat at once and hands the followers back to it half a second after the exit button. The
// car camera and car controls arrive with the traffic-car work.
class UIManager final : public engine::Behaviour {
public:
    static constexpr float kEnterDelay = 0.5f;  // seconds between the enter button and the hand-over
    static constexpr float kExitDelay = 0.5f;   // seconds between the exit button and the hand-over
    static constexpr float kCarLift = 1.0f;     // meters above the touched car that its copy is made
    static constexpr int kRewardCarCase = 1;    // the hub's reward case that grants a reward car

    // The scene's UI manager; empty before one is made.
    static inline engine::Ref<UIManager> instance;
    static inline bool UsingScope = false;

    engine::Ref<engine::GameObject> CurrentPlayer;    // the hub's selected hero at start
    engine::Ref<engine::GameObject> CurrentDccCar;    // the drivable car in use
    engine::Ref<CarCamera> DCC_Camera;                // camera used while driving
    engine::Ref<engine::GameObject> DCC_Canvas;       // car controls canvas
    bool UseDccCamera = true;
    engine::Ref<engine::GameObject> TraficCarEnterButton;  // spelling fixed by design
    engine::Ref<engine::GameObject> DCCCarEnterButton;
    engine::Ref<engine::GameObject> DCCCarExitButton;
    engine::Ref<engine::GameObject> DCCTraficCarModel;  // template of the drivable copy
    engine::Ref<engine::GameObject> LastInstantiatedTrafficCarModel;
    engine::Ref<engine::GameObject> DropInstantiatedTrafficCarModel;
    engine::Ref<engine::GameObject> PickedTraficCarModel;  // the traffic car taken over
    engine::Ref<engine::Transform> TraficCarPos;           // the car to be entered
    engine::Ref<engine::RectTransform> crosshair;
    engine::Ref<engine::Image> crosshairImage;
    engine::Ref<PlayerSkinsHandler> _PlayerSkinsHandler;
    bool EnterCarBool = false;          // the hero is in, or entering, a car
    bool RewardVideo_SpawnCar = false;  // the reward video for a reward car has been watched

    // Enters the car at TraficCarPos, made from DCCTraficCarModel. A reward car (one with a CarHandler) needs its
    // rewarded video first: without RewardVideo_SpawnCar only the hub's reward case is set, for the panel.
    void EnterTraficCar();
    // Completes an entry half a second after EnterTraficCar: the copy becomes the current car. Invoked by name.
    void enter();
    // Leaves the car: the hand-over runs half a second later in DelayVehicleExit.
    void ExitCurrentVehicle();
    void DelayVehicleExit();
    // Shooting from a car does nothing; the hub calls it while "Shoot" is held in a car.
    void StartShooting();

    static void Describe(engine::TypeTable<UIManager>& table);

protected:
    void Awake() override;
    void Start() override;

private:
    [[nodiscard]] bool IsRewardCarWithoutVideo(const engine::Transform& car) const;
    void HideCarEntryButtons(PlayerSkinsHandler& hub);
    void HideLockedTargetOutline(PlayerSkinsHandler& hub);
    void SwapTouchPads(PlayerSkinsHandler& hub, bool driving);
    void SetHeroVehicleFocus(PlayerSkinsHandler& hub, bool focus);
    void ApplyCarSettings(engine::GameObject& car, PlayerSkinsHandler& hub);
    // The culling, the pedestrians and the reward-vehicle spawner measure from `target`.
    void PointFollowersAt(PlayerSkinsHandler& hub, engine::Transform& target);
    // The selected hero's car rider boards `car` when it has seats.
    void SeatHeroInCar(PlayerSkinsHandler& hub, engine::GameObject& car);
    // The rider seated by the last entry, nullptr when none.
    [[nodiscard]] qvVehicleRider* FindSeatedHero() const;

    bool carEntered_ = false;  // an entry changed the touch pads, focus and followers; its exit gives them back
    engine::Ref<qvVehicleRider> seatedRider_;
};
