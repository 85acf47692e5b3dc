#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Graphic;

// A UI control the player can use: the base of buttons, toggles and sliders. It answers only while
// interactable and while every canvas group above it allows interaction; a control that does not answer
// still catches the pointer, so nothing behind it is pressed instead.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // what the window tints for the control's state

    void SetInteractable(bool value) { interactable = value; }
    // interactable, and allowed by the canvas groups above.
    [[nodiscard]] bool IsInteractable() const;
    // A pointer went down on it and has not been released.
    [[nodiscard]] bool IsPressed() const { return pointerDown_; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

    static void Describe(TypeTable<Selectable>& table);

protected:
    void OnDisable() override;

private:
    bool pointerDown_ = false;
};

}  // namespace engine
