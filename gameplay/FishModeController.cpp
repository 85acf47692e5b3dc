#include "gameplay/FishModeController.h"

using namespace engine;

void FishModeController::Describe(TypeTable<FishModeController>& /*table*/) {}
