/*
 * Sets sprites, colours and transparency on UI graphics, testing each pointer first so callers can
 * pass an unassigned one. The functions work directly on the graphic they are given and keep no
 * state.
 */
#include "addon/core/QIXUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Takes the Graphic base so that Image and RawImage share one comparison. The comparison is exact,
// so even a tiny change in alpha is written.
void SetAlphaWhenDifferent(Graphic& graphic, float alpha) {
    if (graphic.color.a != alpha) {
        graphic.color.a = alpha;
    }
}

}  // namespace

void QIXUI::SetSprite(Image* image, Ref<Sprite> sprite) {
    if (image != nullptr) {
        image->SetSprite(sprite);
    }
}

void QIXUI::SetSprite(Image* image, Ref<Sprite> sprite, float alpha) {
    if (image == nullptr) {
        return;
    }
    image->SetSprite(sprite);
    // Only alpha changes; the image keeps its red, green and blue.
    image->color.a = alpha;
}

void QIXUI::SetSprite(Image* image, Ref<Sprite> sprite, Color color, float alpha) {
    if (image == nullptr) {
        return;
    }
    image->SetSprite(sprite);
    // The colour is a by-value copy, so the caller's stays intact and the image receives the
    // finished colour in one assignment.
    color.a = alpha;
    image->color = color;
}

void QIXUI::ClearSprite(Image* image) {
    if (image == nullptr) {
        return;
    }
    image->SetSprite({});
    // The tint survives clearing, so a later sprite needs its alpha raised again to be visible.
    image->color.a = 0.0f;
}

void QIXUI::SetAlpha(Image* image, float alpha) {
    if (image != nullptr) {
        SetAlphaWhenDifferent(*image, alpha);
    }
}

void QIXUI::SetAlpha(RawImage* image, float alpha) {
    if (image != nullptr) {
        SetAlphaWhenDifferent(*image, alpha);
    }
}

void QIXUI::SetAlpha(Text* text, float alpha) {
    if (text != nullptr) {
        text->color.a = alpha;
    }
}

void QIXUI::SetColor(Image* image, Color color) {
    if (image != nullptr) {
        image->color = color;
    }
}

void QIXUI::SetColor(Text* text, Color color) {
    if (text != nullptr) {
        text->color = color;
    }
}
