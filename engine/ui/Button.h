#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Runs onClick when the left button or a finger goes down and up on it, while it is interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;

    static void Describe(TypeTable<Button>& table);
};

}  // namespace engine
