#include "addon/abilities/qvGrapplingRope.h"

using namespace engine;

void qvGrapplingRope::Interrupt() {
    isOnAction = false;
    isOnMoveAction = false;
}

void qvGrapplingRope::Describe(TypeTable<qvGrapplingRope>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvGrapplingRope::isAvailable);
    table.Field("noDamageOnAction", &qvGrapplingRope::noDamageOnAction);
    table.Field("noRagdollOnAction", &qvGrapplingRope::noRagdollOnAction);
    table.Operation("Interrupt", &qvGrapplingRope::Interrupt);
}
