/*
 * Start copies the two mission controllers out of the hub, and each trigger contact with an object
 * tagged "Player" then goes to OnFishTriggered or OnBoatTriggered. The hub's spawn flags are read
 * at contact time, so a change of body takes effect at the next touch.
 */
#include "gameplay/FishBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/FishModeController.h"
#include "gameplay/PlayerSkinsHandler.h"

using namespace engine;

void FishBehavior::Start() {
    if (const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        fishModeController = hub->_FishModeController;
        boatModeController = hub->_BoatModeController;
    }
}

void FishBehavior::OnTriggerEnter(Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) {
        return;
    }
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        return;
    }
    const Ref<GameObject> self(GetGameObject());
    // The two checks are independent, not an either-or: a controller that does not resolve skips
    // its own report without holding back the other one.
    if (FishModeController* fish = fishModeController.Resolve(); hub->CrocodileSpawnBool && fish != nullptr) {
        if (Animator* animator = other.GetGameObject().GetComponent<Animator>()) {
            animator->SetTrigger("Attack");
        }
        fish->OnFishTriggered(self);
    }
    if (BoatModeController* boats = boatModeController.Resolve(); hub->BoatSpawnBool && boats != nullptr) {
        boats->OnBoatTriggered(self);
    }
}

void FishBehavior::Describe(TypeTable<FishBehavior>& table) {
    table.Field("fishModeController", &FishBehavior::fishModeController);
    table.Field("boatModeController", &FishBehavior::boatModeController);
}
