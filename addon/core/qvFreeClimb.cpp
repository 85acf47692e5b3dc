/*
 * Ends a drag by resetting the whole drag record, and does nothing when no drag is active.
 */
#include "addon/core/qvFreeClimb.h"

using namespace engine;

void qvFreeClimb::Interrupt() {
    if (!dragInfo.inDrag) {
        return;
    }
    dragInfo = DragInfo{};
}

void qvFreeClimb::Describe(TypeTable<qvFreeClimb>& table) {
    table.Base<vFreeClimb>();
    table.Operation("Interrupt", &qvFreeClimb::Interrupt);
}
