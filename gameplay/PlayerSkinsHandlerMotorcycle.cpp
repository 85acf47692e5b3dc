// The hub's side of the motorcycle ride.
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/vehicles/qvMotorcycle.h"
#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"

#include <initializer_list>

using namespace engine;

namespace {

constexpr const char* kExitBikeButton = "ExitBike";
constexpr float kSpawnBikeButtonDelay = 3.0f;  // seconds

void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* resolved = object.Resolve()) {
        resolved->SetActive(active);
    }
}

}  // namespace

void PlayerSkinsHandler::CrashMotorCycle() {
    // The rider reads the exit press; after a crash it is already off and the press changes nothing.
    CrossPlatformInputManager::SetButtonDown(kExitBikeButton);
    CrossPlatformInputManager::SetButtonUp(kExitBikeButton);
    SetObjectActive(PlayerCanvas, true);
    SetObjectActive(MotorCycleCanvas, false);
    MotorbikeBool = false;
    crosshairBool = false;
    for (const Ref<GameObject>& button : {MotorCycleEnterButton, MotorCycleExitButton, SpwanBullButton,
                                          SpwanRobotButton, GorillaButton, HelicopterButton}) {
        SetObjectActive(button, false);
    }
    if (const GameObject* bike = MotorbikePrefab.Resolve()) {
        if (qvMotorcycle* motorcycle = bike->GetComponent<qvMotorcycle>()) {
            motorcycle->EngineOff();
            motorcycle->isGrounded = true;
        }
    }
    Invoke("SpwanBikeButtonDelay", kSpawnBikeButtonDelay);
    SpwanRobotBool = false;
    BuffaloSpawnBool = false;
}

void PlayerSkinsHandler::SpwanBikeButtonDelay() {}
