#include "world/VehicleSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

// Open question until the spawner's own work lands: both need the clear-position search (a sphere check around
// candidate points), which nothing else here provides yet.
void VehicleSpawner::SpawnVehicle() {}

void VehicleSpawner::SpawnBike() {}

void VehicleSpawner::Describe(TypeTable<VehicleSpawner>& table) {
    table.Field("vehiclePrefab", &VehicleSpawner::vehiclePrefab);
    table.Field("player", &VehicleSpawner::player);
    table.Operation("SpawnVehicle", &VehicleSpawner::SpawnVehicle);
    table.Operation("SpawnBike", &VehicleSpawner::SpawnBike);
}
