#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told when a dragging pointer is released.
// Components take part by deriving from this as well as from Behaviour; only enabled ones on active objects
// are called.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
