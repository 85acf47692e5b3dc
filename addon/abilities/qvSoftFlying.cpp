#include "addon/abilities/qvSoftFlying.h"

using namespace engine;

void qvSoftFlying::ExitActionState() {
    isOnAction = false;
}

void qvSoftFlying::Describe(TypeTable<qvSoftFlying>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvSoftFlying::isAvailable);
    table.Operation("ExitActionState", &qvSoftFlying::ExitActionState);
}
