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

// Lets the hero take over a traffic car and keeps the vehicle HUD. One in the gameplay scene; instance is set
// at its creation step, which runs before the hub's creation step and the hero's start step (both cache it).
//
// So far its state, the car exit and the shooting entry; taking over a car arrives with the traffic-car entry
// work.
class UIManager final : public engine::Behaviour {
public:
    static constexpr float kExitDelay = 0.5f;  // seconds between the exit button and the hand-over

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

    // Enters the car at TraficCarPos.
    void EnterTraficCar();
    // Completes an entry half a second after EnterTraficCar.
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
};
