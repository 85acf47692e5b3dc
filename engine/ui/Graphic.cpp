/*
 * Links a graphic to its rectangle, canvas and canvas groups, looking them up on each call so that
 * a changed hierarchy needs no cache refresh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A subclass that overrides this must call it, or the RectTransform may be missing.
void Graphic::Awake() {
    RectTransform::EnsureOn(GetGameObject());
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

const Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>(true);
}

float Graphic::GetDrawnAlpha() const {
    // An own alpha of 0.5 under a group alpha of 0.5 draws at 0.25.
    return color.a * CanvasGroup::GetGroupAlpha(GetGameObject());
}

void Graphic::Describe(TypeTable<Graphic>& table) {
    table.Field("color", &Graphic::color);
    table.Field("raycastTarget", &Graphic::raycastTarget);
    table.Operation("SetEnabled", &Graphic::SetEnabled);
}

}  // namespace engine
