#include "addon/vehicles/qvCarAssistantDCC.h"

#include "addon/vehicles/qvVWGunLauncher.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void qvCarAssistantDCC::Start() {
    qvVehicleAssistant::Start();
    isAvailable = true;
}

void qvCarAssistantDCC::SetDriven(bool driven) {
    isOnAction = isAvailable && driven;
    Ref<Transform> car(&GetTransform());
    Ref<Rigidbody> body(GetComponent<Rigidbody>());
    if (qvVWGunLauncher* gun = gunLauncher.Resolve()) {
        gun->SetEnable(car, body, isOnAction);
    }
    if (qvVWRocketLauncher* rockets = rocketLauncher.Resolve()) {
        rockets->SetEnable(car, body, isOnAction);
    }
}

void qvCarAssistantDCC::Describe(TypeTable<qvCarAssistantDCC>& table) {
    table.Base<qvVehicleAssistant>();
    table.Field("gunLauncher", &qvCarAssistantDCC::gunLauncher);
    table.Field("rocketLauncher", &qvCarAssistantDCC::rocketLauncher);
    table.Operation("SetDriven", &qvCarAssistantDCC::SetDriven);
}
