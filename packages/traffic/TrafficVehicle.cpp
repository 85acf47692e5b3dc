#include "packages/traffic/TrafficVehicle.h"

#include "engine/core/GameObject.h"

using namespace engine;

void TrafficVehicle::RemoveVehicle() {
    if (isRemoved) {
        return;
    }

    isRemoved = true;
    isDriving = false;
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void TrafficVehicle::StopDriving() {
    isDriving = false;
}

void TrafficVehicle::Describe(TypeTable<TrafficVehicle>& table) {
    table.Field("isDriving", &TrafficVehicle::isDriving);
    table.Field("isRemoved", &TrafficVehicle::isRemoved);
    table.Operation("RemoveVehicle", &TrafficVehicle::RemoveVehicle);
    table.Operation("StopDriving", &TrafficVehicle::StopDriving);
}
