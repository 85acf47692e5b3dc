#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told at the press when the object could take a drag; may turn the drag threshold off (useDragThreshold).
// Components take part by deriving from this as well as from Behaviour; only enabled ones on active objects
// are called.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
