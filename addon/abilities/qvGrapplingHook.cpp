#include "addon/abilities/qvGrapplingHook.h"

using namespace engine;

void qvGrapplingHook::Interrupt() {
    isOnAction = false;
    isOnMoveAction = false;
}

void qvGrapplingHook::Describe(TypeTable<qvGrapplingHook>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvGrapplingHook::isAvailable);
    table.Field("noDamageOnAction", &qvGrapplingHook::noDamageOnAction);
    table.Field("noActiveRagdollWhileAction", &qvGrapplingHook::noActiveRagdollWhileAction);
    table.Operation("Interrupt", &qvGrapplingHook::Interrupt);
}
