/*
 * Keeps an on/off state and mirrors it in a graphic: a left click goes through SetIsOn, which
 * updates both and then notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::OnEnable() {
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // State and graphic change before listeners run, so a listener that calls GetIsOn sees the new
    // state.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() const {
    if (Graphic* mark = graphic.Resolve()) {
        mark->SetEnabled(isOn_);
    }
}

void Toggle::Describe(TypeTable<Toggle>& table) {
    table.Base<Selectable>();
    // Binds isOn_ directly, so a write here raises no event; OnEnable brings the graphic in line.
    table.Field("isOn", &Toggle::isOn_);
    table.Field("graphic", &Toggle::graphic);
    table.Field("onValueChanged", &Toggle::onValueChanged);
    table.Operation("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
