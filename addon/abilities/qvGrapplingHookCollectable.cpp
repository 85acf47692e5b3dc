/*
 * Lists the pick-up's hook amount, its two events and its collect operation in the type table by
 * name, on top of what qvBehaviour registers.
 */
#include "addon/abilities/qvGrapplingHookCollectable.h"

using namespace engine;

void qvGrapplingHookCollectable::Describe(TypeTable<qvGrapplingHookCollectable>& table) {
    table.Base<qvBehaviour>();
    table.Field("amount", &qvGrapplingHookCollectable::amount);
    table.Field("onCollected", &qvGrapplingHookCollectable::onCollected);
    table.Field("onReachedMaxAmount", &qvGrapplingHookCollectable::onReachedMaxAmount);
    table.Operation("CollectGrapplingHook", &qvGrapplingHookCollectable::CollectGrapplingHook);
}
