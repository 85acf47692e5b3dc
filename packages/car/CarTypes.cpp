#include "packages/car/CarTypes.h"

#include "engine/core/TypeTable.h"
#include "packages/car/CarCamera.h"
#include "packages/car/CarController.h"
#include "packages/car/CarSettings.h"

void RegisterCarTypes(engine::TypeRegistry& registry) {
    registry.Add<CarController>("CarController");
    registry.Add<CarSettings>("CarSettings");
    registry.Add<CarCamera>("CarCamera");
}
