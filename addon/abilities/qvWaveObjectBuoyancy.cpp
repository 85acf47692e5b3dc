/*
 * Describes the marker by its base alone, as it has no fields.
 */
#include "addon/abilities/qvWaveObjectBuoyancy.h"

using namespace engine;

void qvWaveObjectBuoyancy::Describe(TypeTable<qvWaveObjectBuoyancy>& table) {
    table.Base<qvBehaviour>();
}
