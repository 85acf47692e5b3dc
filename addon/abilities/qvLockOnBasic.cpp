/*
 * Runs the inherited start routine unchanged and registers the type with qvLockOn as its base.
 */
#include "addon/abilities/qvLockOnBasic.h"

using namespace engine;

Routine qvLockOnBasic::StartStepRoutine() {
    co_await qvLockOn::StartStepRoutine();
}

void qvLockOnBasic::Describe(TypeTable<qvLockOnBasic>& table) {
    table.Base<qvLockOn>();
}
