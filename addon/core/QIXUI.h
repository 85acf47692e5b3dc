#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
class Text;
}  // namespace engine

// Small image and text helpers for the add-on's UI. A missing image or text is left alone.
class QIXUI final {
public:
    QIXUI() = delete;

    static void SetSprite(engine::Image* image, engine::Ref<engine::Sprite> sprite);
    // The sprite, and the image's alpha.
    static void SetSprite(engine::Image* image, engine::Ref<engine::Sprite> sprite, float alpha);
    // The sprite, and `color` with `alpha` in place of its own.
    static void SetSprite(engine::Image* image, engine::Ref<engine::Sprite> sprite, engine::Color color, float alpha);
    // No sprite, fully transparent.
    static void ClearSprite(engine::Image* image);
    // The alpha, written only when it differs (a graphic redraws on every write).
    static void SetAlpha(engine::Image* image, float alpha);
    static void SetAlpha(engine::RawImage* image, float alpha);
    static void SetAlpha(engine::Text* text, float alpha);
    static void SetColor(engine::Image* image, engine::Color color);
    static void SetColor(engine::Text* text, engine::Color color);
};
