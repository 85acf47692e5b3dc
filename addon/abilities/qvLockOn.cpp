#include "addon/abilities/qvLockOn.h"

using namespace engine;

bool qvLockOn::HasTarget() const {
    return false;
}

void qvLockOn::Describe(TypeTable<qvLockOn>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvLockOn::isAvailable);
}
