/*
 * Registers the dive animation name and the angle limit by name, and has no behaviour of its own.
 */
#include "addon/abilities/qvMSwimmingDivingTrigger.h"

using namespace engine;

void qvMSwimmingDivingTrigger::Describe(TypeTable<qvMSwimmingDivingTrigger>& table) {
    table.Base<qvBehaviour>();
    table.Field("swimDivingAnimation", &qvMSwimmingDivingTrigger::swimDivingAnimation);
    table.Field("forwardAngle", &qvMSwimmingDivingTrigger::forwardAngle);
}
