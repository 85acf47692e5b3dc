/*
 * Publishes the component as the static instance on creation, a later one replacing it.
 */
#include "world/VehicleHandler.h"

#include "engine/core/GameObject.h"

using namespace engine;

void VehicleHandler::Awake() {
    instance = Ref<VehicleHandler>(this);
}

void VehicleHandler::Describe(TypeTable<VehicleHandler>& table) {
    table.Field("Vehicle", &VehicleHandler::Vehicle);
}
