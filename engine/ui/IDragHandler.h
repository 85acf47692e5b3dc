#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told on every frame a dragging pointer moves. An object with one takes the drag of presses below it.
// Components take part by deriving from this as well as from Behaviour; only enabled ones on active objects
// are called.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
