/*
 * Passes a change of the maximum to the base class first, so listeners hear of it only after the
 * base has handled it.
 */
#include "addon/core/qvHealthController.h"

using namespace engine;

void qvHealthController::ChangeMaxHealth(int value) {
    vHealthController::ChangeMaxHealth(value);
    onChangeMaxHealth.Invoke(static_cast<float>(value));
}

void qvHealthController::Describe(TypeTable<qvHealthController>& table) {
    table.Base<vHealthController>();
}
