#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told when a pointer goes down and up on the object without a drag taking it elsewhere.
// Components take part by deriving from this as well as from Behaviour; only enabled ones on active objects
// are called.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine
