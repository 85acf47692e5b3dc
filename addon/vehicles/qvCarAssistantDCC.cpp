/*
 * Turns a car's gun and rocket launchers on or off together with its driven state; either launcher
 * may be absent.
 */
#include "addon/vehicles/qvCarAssistantDCC.h"

#include "addon/vehicles/qvVWGunLauncher.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void qvCarAssistantDCC::SetDriven(bool driven) {
    // Being driven is not enough: an unavailable car ends up off even when driven is true. The
    // launchers below receive isOnAction, so it has to be updated first.
    SetIsOnAction(IsAvailable() && driven);
    Ref<Transform> car(&GetTransform());
    Ref<Rigidbody> body(GetComponent<Rigidbody>());
    if (qvVWGunLauncher* gun = gunLauncher.Resolve()) {
        gun->SetEnable(car, body, isOnAction);
    }
    if (qvVWRocketLauncher* rockets = rocketLauncher.Resolve()) {
        rockets->SetEnable(car, body, isOnAction);
    }
}

// The rider and autoDrive play no part here; enable alone decides.
void qvCarAssistantDCC::SetVehicleController(Ref<qvVehicleRider> /*rider*/, bool enable, bool /*autoDrive*/) {
    SetDriven(enable);
}

void qvCarAssistantDCC::Describe(TypeTable<qvCarAssistantDCC>& table) {
    table.Base<qvVehicleAssistant>();
    table.Field("gunLauncher", &qvCarAssistantDCC::gunLauncher);
    table.Field("rocketLauncher", &qvCarAssistantDCC::rocketLauncher);
    table.Operation("SetDriven", &qvCarAssistantDCC::SetDriven);
}
