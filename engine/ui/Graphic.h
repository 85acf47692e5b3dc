#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/TypeTable.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas: the base of images and texts. It covers its RectTransform's rectangle, and with
// raycastTarget on it catches pointers there (an invisible one too). A graphic is drawn and hit only while it
// is enabled, its object is active and every canvas above it is shown.
class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    // Added in the creation step when the object has none.
    [[nodiscard]] RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) the object; nullptr when the graphic sits on no canvas.
    [[nodiscard]] const Canvas* GetCanvas() const;
    // color.a times the alpha of the canvas groups above: what the window draws with.
    [[nodiscard]] float GetDrawnAlpha() const;

    static void Describe(TypeTable<Graphic>& table);

protected:
    Graphic() = default;
    void Awake() override;
};

}  // namespace engine
