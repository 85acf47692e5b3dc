#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// A sprite (or a plain rectangle without one) tinted by color. A Filled image shows fillAmount of itself,
// growing from fillOrigin along fillMethod: loading bars, cool-down rings.
class Image final : public Graphic {
public:
    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // 0..1; values outside are clamped.
    [[nodiscard]] float GetFillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    void SetSprite(Ref<Sprite> newSprite) { sprite = newSprite; }
    // Sizes the rectangle to the sprite's pixels (nothing without a sprite).
    void SetNativeSize();

    static void Describe(TypeTable<Image>& table);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
