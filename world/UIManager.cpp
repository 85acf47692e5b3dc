#include "world/UIManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/DistanceTracker.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/car/CarCamera.h"
#include "world/DummyRobots.h"

using namespace engine;

void UIManager::Awake() {
    instance = Ref<UIManager>(this);
}

void UIManager::Start() {
    _PlayerSkinsHandler = PlayerSkinsHandler::Instance;
    if (PlayerSkinsHandler* hub = _PlayerSkinsHandler.Resolve()) {
        CurrentPlayer = hub->SelectedPlayer;
    }
}

// Open question until the traffic-car entry lands: both need the traffic package's removal and the hub's
// weapon and button operations, which arrive with their own work.
void UIManager::EnterTraficCar() {}

void UIManager::enter() {}

void UIManager::ExitCurrentVehicle() {
    EnterCarBool = false;
    if (GameObject* exitButton = DCCCarExitButton.Resolve()) {
        exitButton->SetActive(false);
    }
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        if (GameObject* panel = hub->VehicleRewardPannel.Resolve()) {
            panel->SetActive(false);
        }
    }
    Invoke("DelayVehicleExit", kExitDelay);
}

void UIManager::DelayVehicleExit() {
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        Debug::LogWarning("UIManager.DelayVehicleExit: there is no gameplay hub");
        return;
    }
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
    GameObject* hero = hub->SelectedPlayer.Resolve();
    CheckDistance* culling = hub->_CheckDistance.Resolve();
    if (hero != nullptr && culling != nullptr) {
        culling->player = Ref<Transform>(hero->GetTransform());
    }
}

void UIManager::StartShooting() {}

void UIManager::Describe(TypeTable<UIManager>& table) {
    // Before the hub's creation step and the hero's start step, which cache instance.
    table.ExecutionOrder(-100);
    table.Field("CurrentPlayer", &UIManager::CurrentPlayer);
    table.Field("CurrentDccCar", &UIManager::CurrentDccCar);
    table.Field("DCC_Camera", &UIManager::DCC_Camera);
    table.Field("DCC_Canvas", &UIManager::DCC_Canvas);
    table.Field("UseDccCamera", &UIManager::UseDccCamera);
    table.Field("TraficCarEnterButton", &UIManager::TraficCarEnterButton);
    table.Field("DCCCarEnterButton", &UIManager::DCCCarEnterButton);
    table.Field("DCCCarExitButton", &UIManager::DCCCarExitButton);
    table.Field("DCCTraficCarModel", &UIManager::DCCTraficCarModel);
    table.Field("LastInstantiatedTrafficCarModel", &UIManager::LastInstantiatedTrafficCarModel);
    table.Field("DropInstantiatedTrafficCarModel", &UIManager::DropInstantiatedTrafficCarModel);
    table.Field("PickedTraficCarModel", &UIManager::PickedTraficCarModel);
    table.Field("TraficCarPos", &UIManager::TraficCarPos);
    table.Field("crosshair", &UIManager::crosshair);
    table.Field("crosshairImage", &UIManager::crosshairImage);
    table.Field("_PlayerSkinsHandler", &UIManager::_PlayerSkinsHandler);
    table.Field("EnterCarBool", &UIManager::EnterCarBool);
    table.Field("RewardVideo_SpawnCar", &UIManager::RewardVideo_SpawnCar);
    table.Operation("EnterTraficCar", &UIManager::EnterTraficCar);
    table.Operation("enter", &UIManager::enter);
    table.Operation("ExitCurrentVehicle", &UIManager::ExitCurrentVehicle);
    table.Operation("DelayVehicleExit", &UIManager::DelayVehicleExit);
    table.Operation("StartShooting", &UIManager::StartShooting);
}
