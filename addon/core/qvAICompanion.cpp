/*
 * Registers the companion type with its base and no fields of its own.
 */
#include "addon/core/qvAICompanion.h"

void qvAICompanion::Describe(engine::TypeTable<qvAICompanion>& table) {
    table.Base<AICompanion>();
}
