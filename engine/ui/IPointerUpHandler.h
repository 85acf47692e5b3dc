#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told when the pointer that went down on the object is released, wherever it is then.
// Components take part by deriving from this as well as from Behaviour; only enabled ones on active objects
// are called.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine
