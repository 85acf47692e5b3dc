/*
 * Registers the melee AI layer on top of MeleeAI, adding no entries.
 */
#include "addon/core/qvControlAIMelee.h"

void qvControlAIMelee::Describe(engine::TypeTable<qvControlAIMelee>& table) {
    table.Base<MeleeAI>();
}
