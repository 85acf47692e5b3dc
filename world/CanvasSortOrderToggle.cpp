/*
 * Gives a canvas one sorting order while this object is enabled and another while it is disabled.
 * Awake finds the canvas before the first OnEnable applies an order.
 */
#include "world/CanvasSortOrderToggle.h"

#include "engine/ui/Canvas.h"
#include "gameplay/PlayerSkinsHandler.h"

using namespace engine;

void CanvasSortOrderToggle::Awake() {
    // Without a hub, the canvas set through the table stays in use.
    if (const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        canvas = hub->_bl_MiniMapCanvas;
    }
}

void CanvasSortOrderToggle::OnEnable() {
    SetOrder(enabledSortingOrder);
}

void CanvasSortOrderToggle::OnDisable() {
    SetOrder(disabledSortingOrder);
}

void CanvasSortOrderToggle::SetOrder(int order) const {
    // With no canvas the change is dropped and not retried until the next toggle.
    if (Canvas* resolved = canvas.Resolve()) {
        resolved->sortingOrder = order;
    }
}

void CanvasSortOrderToggle::Describe(TypeTable<CanvasSortOrderToggle>& table) {
    // After the hub's creation step, which sets the instance it reads.
    table.ExecutionOrder(100);
    table.Field("enabledSortingOrder", &CanvasSortOrderToggle::enabledSortingOrder);
    table.Field("disabledSortingOrder", &CanvasSortOrderToggle::disabledSortingOrder);
    table.Field("canvas", &CanvasSortOrderToggle::canvas);
}
