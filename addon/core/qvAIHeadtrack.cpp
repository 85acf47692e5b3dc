/*
 * Registers the head-track type with its base and no fields of its own.
 */
#include "addon/core/qvAIHeadtrack.h"

void qvAIHeadtrack::Describe(engine::TypeTable<qvAIHeadtrack>& table) {
    table.Base<AIHeadTrack>();
}
