/*
 * Gates only the start of a drag: useDrag is not checked again here once the base has begun one.
 */
#include "addon/core/qvScrollRect.h"

using namespace engine;

void qvScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    if (!useDrag) {
        return;
    }
    ScrollRect::OnBeginDrag(eventData);
}

void qvScrollRect::Describe(TypeTable<qvScrollRect>& table) {
    table.Base<ScrollRect>();
    table.Field("useDrag", &qvScrollRect::useDrag);
}
