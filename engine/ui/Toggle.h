#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off switch: a click flips isOn and runs onValueChanged with the new state. The graphic (the check
// mark) is enabled while the toggle is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    [[nodiscard]] bool GetIsOn() const { return isOn_; }
    // Runs onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& eventData) override;

    static void Describe(TypeTable<Toggle>& table);

protected:
    void OnEnable() override;

private:
    void ShowGraphic() const;

    bool isOn_ = true;
};

}  // namespace engine
