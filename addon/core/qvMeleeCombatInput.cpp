#include "addon/core/qvMeleeCombatInput.h"

using namespace engine;

void qvMeleeCombatInput::Describe(TypeTable<qvMeleeCombatInput>& table) {
    table.Base<vMeleeCombatInput>();
}
