/*
 * Registers the combat AI layer on top of CombatAI, adding no entries.
 */
#include "addon/core/qvControlAICombat.h"

void qvControlAICombat::Describe(engine::TypeTable<qvControlAICombat>& table) {
    table.Base<CombatAI>();
}
