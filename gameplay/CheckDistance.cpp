#include "gameplay/CheckDistance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

void CheckDistance::Awake() {
    Instance = Ref<CheckDistance>(this);
}

void CheckDistance::EnableAllVehicle() {
    for (const Ref<GameObject>& listed : vehicles) {
        GameObject* object = listed.Resolve();
        if (object != nullptr && !object->IsActiveSelf()) {
            object->SetActive(true);
        }
    }
}

void CheckDistance::Describe(TypeTable<CheckDistance>& table) {
    table.Field("vehicles", &CheckDistance::vehicles);
    table.Field("player", &CheckDistance::player);
    table.Field("activationDistance", &CheckDistance::activationDistance);
    table.Field("checkInterval", &CheckDistance::checkInterval);
    table.Operation("EnableAllVehicle", &CheckDistance::EnableAllVehicle);
}
