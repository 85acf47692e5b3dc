/*
 * Exposes the camera's target to the type table as playerCar.
 */
#include "packages/car/CarCamera.h"

#include "engine/core/Transform.h"

using namespace engine;

void CarCamera::Describe(TypeTable<CarCamera>& table) {
    table.Field("playerCar", &CarCamera::playerCar);
}
