#include "addon/vehicles/qvVWLauncher.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void qvVWLauncher::SetEnable(Ref<Transform> newSender, Ref<Rigidbody> newSenderRb, bool enable) {
    sender = newSender;
    senderRb = newSenderRb;
    isOnAction = isAvailable && enable;
}

void qvVWLauncher::Describe(TypeTable<qvVWLauncher>& table) {
    table.Field("weaponName", &qvVWLauncher::weaponName);
    table.Field("isAvailable", &qvVWLauncher::isAvailable);
    table.Field("isOnAction", &qvVWLauncher::isOnAction);
    table.Operation("Shoot", &qvVWLauncher::Shoot);
}
