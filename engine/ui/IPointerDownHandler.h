#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told when a pointer goes down on the object (or a child that does not take it itself).
// Components take part by deriving from this as well as from Behaviour; only enabled ones on active objects
// are called.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace engine
