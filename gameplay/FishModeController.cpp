#include "gameplay/FishModeController.h"

using namespace engine;

void FishModeController::SpawnCrocodileFishes() {
    isFishModeActive = true;
}

void FishModeController::ExitFishMode() {
    isFishModeActive = false;
}

void FishModeController::Describe(TypeTable<FishModeController>& table) {
    table.Field("isFishModeActive", &FishModeController::isFishModeActive);
    table.Operation("SpawnCrocodileFishes", &FishModeController::SpawnCrocodileFishes);
    table.Operation("ExitFishMode", &FishModeController::ExitFishMode);
}
