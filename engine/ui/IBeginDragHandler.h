#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told once when a pressed pointer has moved past the drag threshold.
// Components take part by deriving from this as well as from Behaviour; only enabled ones on active objects
// are called.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
