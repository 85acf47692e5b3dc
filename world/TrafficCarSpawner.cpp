/*
 * Reports a car's death to the running mission and makes the car able to die again. Start
 * subscribes to the health component's death event and picks the route: hunt targets go to
 * OnDestroyFish, other cars to DeadReset, which schedules ResetWaitHealth and calls
 * OnDestroyVehicle at once. Both mission handlers find their mission through the gameplay hub.
 */
#include "world/TrafficCarSpawner.h"

#include "addon/core/qvHealthController.h"
#include "addon/vehicles/qvVWDeadExplosion.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/FishBehavior.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "world/UIManager.h"

using namespace engine;

// A car that can be hurt reports its own death: a boat-hunt target (it carries a FishBehavior) as a catch through
// OnDestroyFish, any other car through DeadReset.
void TrafficCarSpawner::Start() {
    qvHealthController* health = GetComponent<qvHealthController>();
    _qvHealthController = Ref<qvHealthController>(health);
    // Without health there is no death event to subscribe to, so the mission handlers run only if
    // called from elsewhere.
    if (health == nullptr) {
        return;
    }
    // Decided once here and copied into the handler; a FishBehavior added or removed later does
    // not change the route.
    const bool huntTarget = GetComponent<FishBehavior>() != nullptr;
    // The handler holds a Ref and resolves it at each death, so an event arriving after this
    // component is gone does nothing.
    health->onDead.Subscribe([self = Ref<TrafficCarSpawner>(this), huntTarget](const Ref<GameObject>&) {
        if (TrafficCarSpawner* car = self.Resolve()) {
            huntTarget ? car->OnDestroyFish() : car->DeadReset();
        }
    });
}

void TrafficCarSpawner::DeadReset() {
    // With kResetDelay at 1 second, a death at 12.0 s is reported at 12.0 s and re-armed at 13.0
    // s.
    Invoke("ResetWaitHealth", kResetDelay);
    OnDestroyVehicle();
}

void TrafficCarSpawner::ResetWaitHealth() {
    // Health and wreck explosion are reset independently, so a car with only one of them still
    // gets that one back.
    if (qvHealthController* health = _qvHealthController.Resolve()) {
        health->ResetHealth();
    }
    if (qvVWDeadExplosion* wreck = GetComponent<qvVWDeadExplosion>()) {
        wreck->isTriggered = false;
    }
}

void TrafficCarSpawner::OndestroyDUmmycar() {}

void TrafficCarSpawner::OnDestroyFish() {
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    // Both the boat flag and an active boat mission are needed. Otherwise the death goes
    // uncounted, without a log line.
    if (hub == nullptr || !hub->BoatSpawnBool) {
        return;
    }
    BoatModeController* mode = hub->_BoatModeController.Resolve();
    if (mode == nullptr || !mode->isBoatModeActive) {
        return;
    }

    mode->OnBoatTriggered(Ref<GameObject>(GetGameObject()));
}

void TrafficCarSpawner::OnDestroyVehicle() {
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        Debug::LogWarning("TrafficCarSpawner.OnDestroyVehicle: '{}' died with no gameplay hub", GetName());
        return;
    }
    HelicopterModeController* mode = hub->_HelicopterModeController.Resolve();
    if (mode == nullptr) {
        Debug::LogWarning("TrafficCarSpawner.OnDestroyVehicle: the hub has no helicopter mission");
        return;
    }

    const UIManager* cars = UIManager::instance.Resolve();
    // No UIManager counts as not being in a car; the helicopter flag can still make the kill
    // count.
    const bool inCar = cars != nullptr && cars->EnterCarBool;
    const Ref<GameObject> self(GetGameObject());
    // With the mission active, a kill counts from the helicopter or from a car. On foot, with both
    // flags false, it falls through to the effect below, as it does when the mission is not
    // active.
    if (mode->isHelicopterModeActive && (hub->HelicopterSpawnBool || inCar)) {
        mode->OnVehicleDestroyed(self);
        Debug::Log("destroy Vehicle");
        return;
    }
    mode->DestroyParticle(self);
}

// _qvHealthController is not listed, since Start takes it from the car's own object.
void TrafficCarSpawner::Describe(TypeTable<TrafficCarSpawner>& table) {
    table.Field("DummyCar", &TrafficCarSpawner::DummyCar);
    table.Field("NewTrafficCar", &TrafficCarSpawner::NewTrafficCar);
    table.Field("CarCount", &TrafficCarSpawner::CarCount);
    table.Operation("DeadReset", &TrafficCarSpawner::DeadReset);
    table.Operation("ResetWaitHealth", &TrafficCarSpawner::ResetWaitHealth);
    table.Operation("OnDestroyFish", &TrafficCarSpawner::OnDestroyFish);
    table.Operation("OnDestroyVehicle", &TrafficCarSpawner::OnDestroyVehicle);
    table.Operation("OndestroyDUmmycar", &TrafficCarSpawner::OndestroyDUmmycar);
}
