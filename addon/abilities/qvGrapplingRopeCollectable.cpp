/*
 * Registers the pick-up's amount, its two events and its collect operation by name in the type
 * table; the three fields are inherited rather than declared in the class itself.
 */
#include "addon/abilities/qvGrapplingRopeCollectable.h"

using namespace engine;

void qvGrapplingRopeCollectable::Describe(TypeTable<qvGrapplingRopeCollectable>& table) {
    table.Base<qvBehaviour>();
    table.Field("amount", &qvGrapplingRopeCollectable::amount);
    table.Field("onCollected", &qvGrapplingRopeCollectable::onCollected);
    table.Field("onReachedMaxAmount", &qvGrapplingRopeCollectable::onReachedMaxAmount);
    table.Operation("CollectGrapplingRope", &qvGrapplingRopeCollectable::CollectGrapplingRope);
}
