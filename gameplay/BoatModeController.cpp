#include "gameplay/BoatModeController.h"

#include "engine/core/GameObject.h"

using namespace engine;

void BoatModeController::OnBoatTriggered(Ref<GameObject> /*boat*/) {
    // Open question until the mission lands: the coin effect, the respawn routine and the completion.
    ++currentCount;
}

void BoatModeController::EnterBoatMode() {
    isBoatModeActive = true;
    currentCount = 0;
}

void BoatModeController::ExitBoatMode() {
    isBoatModeActive = false;
}

void BoatModeController::Describe(TypeTable<BoatModeController>& table) {
    table.Field("isBoatModeActive", &BoatModeController::isBoatModeActive);
    table.Field("currentCount", &BoatModeController::currentCount);
    table.Operation("OnBoatTriggered", &BoatModeController::OnBoatTriggered);
    table.Operation("EnterBoatMode", &BoatModeController::EnterBoatMode);
    table.Operation("ExitBoatMode", &BoatModeController::ExitBoatMode);
}
