/*
 * Clamps an image's fill, sizes it from its sprite, and registers its members by name.
 */
#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// 1.4 is stored as 1 and -0.2 as 0.
void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    const Sprite* picture = sprite.Resolve();
    RectTransform* rect = GetRectTransform();
    if (picture == nullptr || rect == nullptr) {
        return;
    }
    // Written as sizeDelta, which is the rectangle's whole size while the anchors meet.
    rect->SetSizeDelta(picture->GetSize());
}

void Image::Describe(TypeTable<Image>& table) {
    table.Base<Graphic>();
    table.Field("sprite", &Image::sprite);
    table.Field("type", &Image::type);
    table.Field("fillMethod", &Image::fillMethod);
    table.Field("fillOrigin", &Image::fillOrigin);
    table.Field("fillClockwise", &Image::fillClockwise);
    table.Field("preserveAspect", &Image::preserveAspect);
    // Bound through the setter rather than as a field, so a value written by name is clamped too.
    table.Property("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount);
    table.Operation("SetFillAmount", &Image::SetFillAmount);
    table.Operation("SetSprite", &Image::SetSprite);
    table.Operation("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace engine
