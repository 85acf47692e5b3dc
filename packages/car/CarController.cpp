#include "packages/car/CarController.h"

using namespace engine;

void CarController::StartEngine() {
    engineRunning = true;
}

void CarController::KillEngine() {
    engineRunning = false;
}

void CarController::Describe(TypeTable<CarController>& table) {
    table.Field("canControl", &CarController::canControl);
    table.Field("engineRunning", &CarController::engineRunning);
    table.Operation("StartEngine", &CarController::StartEngine);
    table.Operation("KillEngine", &CarController::KillEngine);
}
