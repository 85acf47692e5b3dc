#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "engine/window/SpriteLooks.h"

#include <string>
#include <vector>

namespace engine {

enum class UiDrawKind { Shape, Polygon, Text, PushClip, PopClip };

// One thing to draw on the screen, in order. Positions are pixels from the top-left corner of the window.
struct UiDrawCommand {
    UiDrawKind kind = UiDrawKind::Shape;
    Rect rect;  // Shape, Text, PushClip
    Color color = Color::white;
    // Shape: the sprite's outline, and the colour at the bottom edge for a fade.
    SpriteShape shape = SpriteShape::Rect;
    Color bottomColor = Color::white;
    // Polygon: a convex outline (part of a radially filled image).
    std::vector<Vector2> points;
    // Text
    std::string text;
    float fontPixels = 14.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::string source;  // the object the command came from, for tests and debugging
};

struct UiDrawList {
    std::vector<UiDrawCommand> commands;
};

// Builds the frame's UI draw list from the running engine: every shown screen-space canvas from the lowest
// sorting order to the highest (a nested canvas that overrides sorting is placed by its own order), each drawn
// parents before children in sibling order; images (colour, sprite look, fill), raw images, texts (sized by the
// canvas scale, aligned), buttons and other controls tinted by their state, scroll views clipping their
// content, canvas groups' alpha; then the immediate-mode labels on top. Needs no GL, so tests can read it.
class UiDrawListBuilder final {
public:
    // Tints of a control's target graphic, as the engine's default colour block gives them.
    static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    // Text size of an immediate-mode label whose style gives none.
    static constexpr float kDefaultLabelPixels = 14.0f;

    [[nodiscard]] static UiDrawList Build(const SpriteLooks& looks);

    // The shown part of a radially filled image as convex pieces (each at most a quarter turn), for `amount`
    // 0..1 of the method's sweep: Radial360 turns about the centre from a side (fillOrigin 0 bottom, 1 right,
    // 2 top, 3 left), Radial180 about the middle of a side (0 bottom, 1 left, 2 top, 3 right), Radial90 about
    // a corner (0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right). `rect` and the points are window
    // pixels (top-left origin, y down); clockwise is as the player sees it.
    [[nodiscard]] static std::vector<std::vector<Vector2>> MakeRadialFill(Rect rect, FillMethod method, int origin,
                                                                          bool clockwise, float amount);
    // The text without rich-text tags (<b>, <i>, <color=...>, <size=...> and their ends).
    [[nodiscard]] static std::string StripRichText(std::string_view text);
};

}  // namespace engine
