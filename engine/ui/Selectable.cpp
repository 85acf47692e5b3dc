/*
 * Tracks whether the left button is held on a control, and answers whether the control may react
 * at all, for subclasses such as Slider and Toggle.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::OnDisable() {
    // No release may arrive once disabled, so the press is dropped here; otherwise IsPressed could
    // stay true on re-enabling.
    pointerDown_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::CanInteract(GetGameObject());
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    pointerDown_ = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    pointerDown_ = false;
}

void Selectable::Describe(TypeTable<Selectable>& table) {
    table.Field("interactable", &Selectable::interactable);
    table.Field("targetGraphic", &Selectable::targetGraphic);
    table.Operation("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace engine
