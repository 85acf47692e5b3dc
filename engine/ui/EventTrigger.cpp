/*
 * Passes each pointer callback on to the matching UIEvent and drops the event data, so bound
 * operations do not learn the position or button. Handlers are found by type, so the element takes
 * presses and drags even with nothing bound.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::OnPointerDown(const PointerEventData& /*eventData*/) {
    onPointerDown.Invoke();
}

void EventTrigger::OnPointerUp(const PointerEventData& /*eventData*/) {
    onPointerUp.Invoke();
}

void EventTrigger::OnPointerClick(const PointerEventData& /*eventData*/) {
    onPointerClick.Invoke();
}

void EventTrigger::OnBeginDrag(const PointerEventData& /*eventData*/) {
    onBeginDrag.Invoke();
}

void EventTrigger::OnDrag(const PointerEventData& /*eventData*/) {
    onDrag.Invoke();
}

void EventTrigger::OnEndDrag(const PointerEventData& /*eventData*/) {
    onEndDrag.Invoke();
}

// Scene data refers to the events by these names, so renaming one breaks existing bindings.
void EventTrigger::Describe(TypeTable<EventTrigger>& table) {
    table.Field("onPointerDown", &EventTrigger::onPointerDown);
    table.Field("onPointerUp", &EventTrigger::onPointerUp);
    table.Field("onPointerClick", &EventTrigger::onPointerClick);
    table.Field("onBeginDrag", &EventTrigger::onBeginDrag);
    table.Field("onDrag", &EventTrigger::onDrag);
    table.Field("onEndDrag", &EventTrigger::onEndDrag);
}

}  // namespace engine
