/*
 * Registers the type on top of its base's table, with no fields of its own.
 */
#include "addon/core/qvShooterMeleeInput.h"

using namespace engine;

void qvShooterMeleeInput::Describe(TypeTable<qvShooterMeleeInput>& table) {
    table.Base<vShooterMeleeInput>();
}
