/*
 * Turns a pointer click into onClick, dropping clicks from other mouse buttons and clicks on a
 * button that is inactive, disabled or not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

void Button::Describe(TypeTable<Button>& table) {
    table.Base<Selectable>();
    table.Field("onClick", &Button::onClick);
}

}  // namespace engine
