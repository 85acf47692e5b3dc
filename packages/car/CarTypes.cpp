/*
 * Adds the car components to the type registry, each under a text name that matches its class.
 * Renaming a class need not change its registered name.
 */
#include "packages/car/CarTypes.h"

#include "engine/core/TypeTable.h"
#include "packages/car/CarChaseCamera.h"
#include "packages/car/CarController.h"
#include "packages/car/CarSettings.h"
#include "packages/car/CarTouchStick.h"

void RegisterCarTypes(engine::TypeRegistry& registry) {
    registry.Add<CarController>("CarController");
    registry.Add<CarSettings>("CarSettings");
    registry.Add<CarChaseCamera>("CarChaseCamera");
    registry.Add<CarTouchStick>("CarTouchStick");
}
