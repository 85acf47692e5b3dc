#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Binds an element's pointer events to operations in scene data, e.g. an on-screen button that holds a
// virtual button down while pressed (onPointerDown -> ButtonHandler.SetDownState). It takes every kind of
// pointer event, so a press on it is never passed on to a scroll view behind it.
class EventTrigger final : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    UIEvent<> onPointerDown;
    UIEvent<> onPointerUp;
    UIEvent<> onPointerClick;
    UIEvent<> onBeginDrag;
    UIEvent<> onDrag;
    UIEvent<> onEndDrag;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    static void Describe(TypeTable<EventTrigger>& table);
};

}  // namespace engine
