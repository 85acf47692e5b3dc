/*
 * Walks the engine's canvases and turns what they show into one flat, ordered list of draw
 * commands in window pixels. Build refreshes the canvas layout, gathers control tints and clip
 * viewports into a shared UiFrameState, then walks each sorting root's objects depth first,
 * appending commands as it goes. Position in the list is the drawing order, so later commands
 * cover earlier ones, and the immediate-mode labels are appended last. Radially filled images are
 * cut into convex wedges by the angle helpers, which measure window degrees with y pointing down.
 */
#include "engine/window/UiDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/window/DrawColors.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace engine {
namespace {

// The largest angle MakeRadialFill gives to one wedge. A wedge wider than a half turn would be
// dented at the pivot and no longer convex, which the Polygon command promises.
constexpr float kQuarterTurn = 90.0f;
// Captions of buttons without a text of their own: a share of the button's height, within these sizes.
constexpr float kCaptionHeightShare = 0.26f;
// The lower limit wins over the fit: on a very small button the caption stays at 10 pixels even if
// it then spills over the edge.
constexpr float kCaptionMinPixels = 10.0f;
constexpr float kCaptionMaxPixels = 30.0f;
// Roughly how wide a bold letter is, in font sizes: the caption's longest word must fit across the button.
constexpr float kCaptionLetterWidth = 0.68f;

// Screen rects grow upwards from the bottom-left corner, window rects downwards from the top-left,
// so the rect's upper edge becomes its window y. On a screen 600 high, a rect at y 50 with height
// 100 has yMax 150 and lands at y 450.
Rect ToWindowRect(Rect screenRect) {
    float height = static_cast<float>(Screen::height());
    return Rect(screenRect.x, height - screenRect.yMax(), screenRect.width, screenRect.height);
}

// Perceived brightness, with green weighing most and blue least. A yellow of (1, 0.8, 0.1) gives
// about 0.78, above the 0.6 limit where captions turn dark.
float Luminance(Color color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

// What this frame's build needs to know about controls and scroll views, gathered once.
struct UiFrameState {
    // Everything here is a plain pointer into the live scene or into Build's own locals, so a
    // state must not outlive the Build call that filled it. Graphics and viewports are looked up
    // by address, not by name.
    const SpriteLooks* looks = nullptr;
    std::map<const Graphic*, Color> tints;
    std::set<const GameObject*> clipViewports;
    UiDrawList* list = nullptr;
};

// The interactable test comes first, so a control that is switched off while held down shows the
// disabled tint rather than the pressed one.
Color GetStateTint(const Selectable& selectable) {
    if (!selectable.IsInteractable()) {
        return UiDrawListBuilder::kDisabledTint;
    }
    return selectable.IsPressed() ? UiDrawListBuilder::kPressedTint : Color::white;
}

// Must run before the canvas walk: GetDrawnColor and AddSubtree look up their graphic or object
// here, and one that is not found is drawn untinted or unclipped.
void CollectControls(UiFrameState& state) {
    for (const Selectable* selectable : FindObjectsOfType<Selectable>()) {
        // A control may tint a graphic on another object. Without such a target it falls back to a
        // graphic on its own object, and with neither it leaves no tint. If two controls share a
        // target, the one visited last decides.
        const Graphic* target = selectable->targetGraphic.Resolve();
        if (target == nullptr) {
            target = selectable->GetGameObject().GetComponent<Graphic>();
        }
        if (target != nullptr) {
            state.tints[target] = GetStateTint(*selectable);
        }
    }
    for (const ScrollRect* scroll : FindObjectsOfType<ScrollRect>()) {
        if (!scroll->IsActiveAndEnabled()) {
            continue;
        }
        const RectTransform* viewport = scroll->viewport.Resolve();
        // A scroll view without a viewport clips its children by its own rectangle instead.
        state.clipViewports.insert(viewport != nullptr ? &viewport->GetGameObject() : &scroll->GetGameObject());
    }
}

// The graphic's drawn alpha replaces the alpha of its colour before the control's tint is
// multiplied in, so a tint that changes alpha works on top of the value already drawn.
Color GetDrawnColor(const Graphic& graphic, const UiFrameState& state) {
    Color color = graphic.color;
    color.a = graphic.GetDrawnAlpha();
    if (auto it = state.tints.find(&graphic); it != state.tints.end()) {
        color = color * it->second;
    }
    return color;
}

// A graphic without a RectTransform gets the zero rect, so its command is still listed but covers
// no area.
Rect GetWindowRect(const Graphic& graphic) {
    const RectTransform* rect = graphic.GetRectTransform();
    return rect != nullptr ? ToWindowRect(rect->GetScreenRect()) : Rect::zero;
}

// The part of a horizontally or vertically filled image that shows.
Rect CutLinearFill(Rect rect, FillMethod method, int origin, float amount) {
    // Origin 1 keeps the right part, any other value the left. A rect at x 100, 200 wide, with
    // amount 0.25 becomes 50 wide, starting at x 250 for origin 1 and at x 100 otherwise.
    if (method == FillMethod::Horizontal) {
        float width = rect.width * amount;
        return origin == 1 ? Rect(rect.xMax() - width, rect.y, width, rect.height)
                           : Rect(rect.x, rect.y, width, rect.height);
    }
    float height = rect.height * amount;
    // Window rects grow downwards: the bottom origin keeps the lower part.
    return origin == 1 ? Rect(rect.x, rect.y, rect.width, height)
                       : Rect(rect.x, rect.yMax() - height, rect.width, height);
}

// Without a look the shape stays a plain rectangle with equal top and bottom colours, which means
// no fade. With a look both ends are multiplied by the image's colour, so a tint darkens the whole
// fade evenly.
void AddShape(Rect rect, Color color, const std::optional<SpriteLook>& look, const std::string& source,
              UiDrawList& list) {
    UiDrawCommand command;
    command.kind = UiDrawKind::Shape;
    command.rect = rect;
    command.color = color;
    command.bottomColor = color;
    command.source = source;
    if (look) {
        command.shape = look->shape;
        command.color = color * look->color;
        command.bottomColor = look->bottomColor ? color * *look->bottomColor : command.color;
    }
    list.commands.push_back(std::move(command));
}

// Picks the colour first, then one of three outputs: the whole shape, a shape cut to its linear
// fill, or a set of polygons for a radial fill.
void AddImage(const Image& image, UiFrameState& state) {
    Rect rect = GetWindowRect(image);
    Color color = GetDrawnColor(image, state);
    std::optional<SpriteLook> look;
    if (const Sprite* sprite = image.sprite.Resolve()) {
        look = state.looks->Find(sprite->GetName());
        // A colour derived from the sprite's name stands in only when the table has no look and
        // the image was left white; a colour set on the image is kept. The test reads the image's
        // own colour, since `color` may already carry a control's tint.
        if (!look && DrawColors::IsPlainWhite(image.color)) {
            Color named = DrawColors::FromName(sprite->GetName());
            // Multiplying keeps that tint: a name colour with red 0.5 on a pressed button comes
            // out at 0.5 * 0.78 = 0.39. Alpha stays as it was drawn.
            color = {named.r * color.r, named.g * color.g, named.b * color.b, color.a};
        }
    }
    const std::string& source = image.GetGameObject().GetName();
    // A full fill takes the plain path whatever its method, so a radial image at amount 1 keeps
    // its sprite's outline and fade instead of becoming flat wedges.
    if (image.type != ImageType::Filled || image.GetFillAmount() >= 1.0f) {
        AddShape(rect, color, look, source, *state.list);
        return;
    }
    if (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical) {
        AddShape(CutLinearFill(rect, image.fillMethod, image.fillOrigin, image.GetFillAmount()), color, look, source,
                 *state.list);
        return;
    }
    // Polygons have a single colour, so the look gives its main colour here and its outline and
    // bottom colour play no part.
    Color fillColor = look ? color * look->color : color;
    for (std::vector<Vector2>& piece : UiDrawListBuilder::MakeRadialFill(rect, image.fillMethod, image.fillOrigin,
                                                                         image.fillClockwise, image.GetFillAmount())) {
        UiDrawCommand command;
        command.kind = UiDrawKind::Polygon;
        command.rect = rect;
        command.color = fillColor;
        command.points = std::move(piece);
        command.source = source;
        state.list->commands.push_back(std::move(command));
    }
}

void AddRawImage(const RawImage& image, UiFrameState& state) {
    Color color = GetDrawnColor(image, state);
    if (!image.texture.empty() && DrawColors::IsPlainWhite(image.color)) {
        Color named = DrawColors::FromName(image.texture);
        color = {named.r, named.g, named.b, color.a};
    }
    AddShape(GetWindowRect(image), color, std::nullopt, image.GetGameObject().GetName(), *state.list);
}

// Text sizes follow the element's scale on the screen: the canvas's scale factor and any tween scaling it.
float GetScreenScale(const Component& component) {
    // The absolute value keeps the font size positive when an element is mirrored with a negative
    // scale. Font size 24 under a scale of 0.5 gives 12 pixels.
    return std::fabs(component.GetTransform().GetLossyScale().y);
}

// Wrapping is left at the command's default, so canvas texts wrap at their rectangle's width,
// while labels set it from their style.
void AddText(const Text& text, UiFrameState& state) {
    if (text.text.empty()) {
        return;
    }
    UiDrawCommand command;
    command.kind = UiDrawKind::Text;
    command.rect = GetWindowRect(text);
    command.color = GetDrawnColor(text, state);
    command.text = text.supportRichText ? UiDrawListBuilder::StripRichText(text.text) : text.text;
    command.fontPixels = static_cast<float>(text.fontSize) * GetScreenScale(text);
    command.fontStyle = text.fontStyle;
    command.alignment = text.alignment;
    command.lineSpacing = text.lineSpacing;
    command.source = text.GetGameObject().GetName();
    state.list->commands.push_back(std::move(command));
}

// "PickStoneButton" reads "Pick Stone".
std::string MakeCaption(std::string_view name) {
    for (std::string_view suffix : {"Button", "Btn"}) {
        // The strict size test leaves an object named just "Button" with its whole name, so the
        // caption does not end up empty.
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            name.remove_suffix(suffix.size());
        }
    }
    std::string caption;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // A space goes in where a capital follows a small letter, so runs of capitals stay
        // together: "PlayHDVideo" reads "Play HDVideo". In "Next_Level" the L follows an
        // underscore, which itself turns into the space, so no second one is added.
        bool wordStart = i > 0 && std::isupper(static_cast<unsigned char>(c)) != 0 &&
                         std::islower(static_cast<unsigned char>(name[i - 1])) != 0;
        if (c == '_') {
            c = ' ';
        }
        if (wordStart) {
            caption += ' ';
        }
        caption += c;
    }
    return caption;
}

// Buttons whose art would say what they do (icons) have no text; they show their object's name instead.
void AddCaptionIfUntitled(const GameObject& object, UiFrameState& state) {
    const Button* button = object.GetComponent<Button>();
    // Any text found among the children counts as a title, whatever it says.
    if (button == nullptr || !button->IsEnabled() || object.GetComponentInChildren<Text>() != nullptr) {
        return;
    }
    const Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic == nullptr || !graphic->IsEnabled() || graphic->GetDrawnAlpha() <= 0.0f) {
        return;
    }
    UiDrawCommand command;
    command.kind = UiDrawKind::Text;
    command.rect = GetWindowRect(*graphic);
    Color background = GetDrawnColor(*graphic, state);
    command.color =
        Luminance(background) > 0.6f ? Color(0.08f, 0.08f, 0.1f, background.a) : Color(1, 1, 1, background.a);
    command.text = MakeCaption(object.GetName());
    // Starting at 1 keeps the division below from dividing by zero when the name is empty.
    std::size_t longestWord = 1;
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i <= command.text.size(); ++i) {
        // The end of the text counts as one more space, so the last word is measured too.
        if (i == command.text.size() || command.text[i] == ' ') {
            longestWord = std::max(longestWord, i - wordStart);
            wordStart = i + 1;
        }
    }
    // The caption may wrap between words, so the longest word sets the limit. "Pick Stone" on a
    // button 100 wide and 60 high allows 90 / (5 * 0.68) = 26.5 pixels by width and 60 * 0.26 =
    // 15.6 by height, so it is drawn at 15.6.
    float widthFit = command.rect.width * 0.9f / (static_cast<float>(longestWord) * kCaptionLetterWidth);
    command.fontPixels =
        std::clamp(std::min(command.rect.height * kCaptionHeightShare, widthFit), kCaptionMinPixels, kCaptionMaxPixels);
    command.fontStyle = FontStyle::Bold;
    command.alignment = TextAnchor::MiddleCenter;
    command.source = object.GetName();
    state.list->commands.push_back(std::move(command));
}

// Graphics are appended in component order and the caption after them, so it lies on top of the
// button's own image. A graphic that is none of the three known kinds adds no command.
void AddGraphics(const GameObject& object, UiFrameState& state) {
    for (const auto& component : object.GetAllComponents()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsEnabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            AddImage(*image, state);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            AddText(*text, state);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            AddRawImage(*raw, state);
        }
    }
    AddCaptionIfUntitled(object, state);
}

// An inactive object hides its whole subtree. `isSortingRoot` is true just for the objects Build
// starts from; without it, a canvas that overrides sorting would be turned away by its own test
// and not be drawn at all.
void AddSubtree(const GameObject& object, bool isSortingRoot, UiFrameState& state) {
    if (!object.IsActiveSelf()) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && !isSortingRoot) {
        if (!canvas->IsEnabled() || canvas->overrideSorting) {
            return;  // hidden, or drawn in its own place in the sorting order
        }
    }
    AddGraphics(object, state);
    bool clips = state.clipViewports.contains(&object);
    // The clip is pushed after the object's own graphics, so it limits the children but not the
    // viewport's background. Nothing between push and pop may return early, or the clip would stay
    // on for the commands that follow.
    if (clips) {
        const RectTransform* rect = object.GetComponent<RectTransform>();
        UiDrawCommand push;
        push.kind = UiDrawKind::PushClip;
        push.rect = rect != nullptr ? ToWindowRect(rect->GetScreenRect()) : Rect::zero;
        push.source = object.GetName();
        state.list->commands.push_back(std::move(push));
    }
    for (const Transform* child : object.GetTransform().GetChildren()) {
        AddSubtree(child->GetGameObject(), false, state);
    }
    if (clips) {
        UiDrawCommand pop;
        pop.kind = UiDrawKind::PopClip;
        pop.source = object.GetName();
        state.list->commands.push_back(std::move(pop));
    }
}

std::vector<const Canvas*> CollectSortingRoots() {
    std::vector<const Canvas*> roots;
    for (const Canvas* canvas : FindObjectsOfType<Canvas>()) {
        // Nested canvases that do not override sorting are left out, because AddSubtree reaches
        // them through their parent; listing them here as well would draw them twice.
        if (canvas->IsShown() && canvas->IsScreenSpace() && (canvas->IsRootCanvas() || canvas->overrideSorting)) {
            roots.push_back(canvas);
        }
    }
    // The stable sort keeps canvases with equal orders in the order they were found.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->GetEffectiveSortingOrder() < b->GetEffectiveSortingOrder();
    });
    return roots;
}

// Label positions are copied without ToWindowRect, as they already count from the top-left corner.
// Depths 5, 0 and 2 are listed as 5, 2, 0, and equal depths keep the order of their calls.
void AddLabels(UiDrawList& list) {
    std::vector<const GuiLabel*> labels;
    for (const GuiLabel& label : GUI::GetLabels()) {
        labels.push_back(&label);
    }
    // Lower depth draws on top, so it comes last.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const GuiLabel* a, const GuiLabel* b) { return a->depth > b->depth; });
    for (const GuiLabel* label : labels) {
        UiDrawCommand command;
        command.kind = UiDrawKind::Text;
        command.rect = label->position;
        command.color = label->style.normal.textColor;
        command.text = label->text;
        command.fontPixels = label->style.fontSize > 0 ? static_cast<float>(label->style.fontSize)
                                                       : UiDrawListBuilder::kDefaultLabelPixels;
        command.fontStyle = label->style.fontStyle;
        command.alignment = label->style.alignment;
        command.wrap = label->style.wordWrap;
        command.source = "GUI.Label";
        list.commands.push_back(std::move(command));
    }
}

// Where a ray from `pivot` at `degrees` (window coordinates: 0 right, 90 down) leaves `rect`.
Vector2 GetEdgePoint(Rect rect, Vector2 pivot, float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    Vector2 direction(std::cos(radians), std::sin(radians));
    float reach = std::numeric_limits<float>::max();
    // Each side the ray heads for gives a distance, and the nearest one is where it leaves. From
    // the centre of a 100 by 50 rect at 45 degrees, the right side is 70.7 away and the bottom
    // 35.4, so the point is (75, 50). The small limits skip a side the ray runs parallel to, since
    // the cosine of 90 degrees is not exactly zero in floats.
    if (direction.x > 1e-6f)
        reach = std::min(reach, (rect.xMax() - pivot.x) / direction.x);
    if (direction.x < -1e-6f)
        reach = std::min(reach, (rect.xMin() - pivot.x) / direction.x);
    if (direction.y > 1e-6f)
        reach = std::min(reach, (rect.yMax() - pivot.y) / direction.y);
    if (direction.y < -1e-6f)
        reach = std::min(reach, (rect.yMin() - pivot.y) / direction.y);
    if (reach == std::numeric_limits<float>::max()) {
        reach = 0.0f;
    }
    return pivot + direction * std::max(reach, 0.0f);
}

// The wedge of `rect` between two angles (at most a quarter turn apart, `from` below `to`) seen from `pivot`:
// the pivot, the edge points, and the corners between them in angle order.
std::vector<Vector2> MakeWedge(Rect rect, Vector2 pivot, float from, float to) {
    std::vector<Vector2> points{pivot, GetEdgePoint(rect, pivot, from)};
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 corner :
         {rect.min(), Vector2(rect.xMax(), rect.yMin()), rect.max(), Vector2(rect.xMin(), rect.yMax())}) {
        Vector2 offset = corner - pivot;
        // In a quarter sweep the pivot is itself a corner. It has no angle of its own and is
        // already the first point.
        if (offset.sqrMagnitude() < 1e-8f) {
            continue;
        }
        float angle = std::atan2(offset.y, offset.x) * Mathf::Rad2Deg;
        // atan2 gives -180 to 180, while `from` may lie beyond that, so the angle is turned into
        // the full circle that starts at `from`. In a 100 by 50 rect seen from its centre, the
        // top-right corner at -26.6 becomes 333.4 and falls inside a wedge from 270 to 360.
        while (angle < from)
            angle += 360.0f;
        while (angle >= from + 360.0f)
            angle -= 360.0f;
        // Corners exactly on a border angle are left out because GetEdgePoint already gives that
        // point.
        if (angle > from && angle < to) {
            corners.emplace_back(angle, corner);
        }
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& corner : corners) {
        points.push_back(corner.second);
    }
    points.push_back(GetEdgePoint(rect, pivot, to));
    return points;
}

// Angles follow the window's downward y: 0 points right, 90 down, 180 left and 270 up, so a
// growing angle turns clockwise as seen on the screen.
struct RadialSweep {
    Vector2 pivot;
    float inward = 0.0f;  // window degrees of the direction the sweep is centred on (Radial360: its start)
    float span = 360.0f;
};

// The arrays are indexed by the fill origin, whose meaning differs between methods, so pivots and
// angles must keep the same order. Origins outside 0 to 3 are clamped. For a quarter from the
// bottom-left corner the inward direction is 315, up and to the right.
RadialSweep GetSweep(Rect rect, FillMethod method, int origin) {
    Vector2 centre = rect.center();
    switch (method) {
        case FillMethod::Radial90: {
            const Vector2 corners[] = {{rect.xMin(), rect.yMax()}, rect.min(), {rect.xMax(), rect.yMin()}, rect.max()};
            const float inward[] = {315.0f, 45.0f, 135.0f, 225.0f};
            int i = std::clamp(origin, 0, 3);
            return {corners[i], inward[i], 90.0f};
        }
        case FillMethod::Radial180: {
            const Vector2 sides[] = {
                {centre.x, rect.yMax()}, {rect.xMin(), centre.y}, {centre.x, rect.yMin()}, {rect.xMax(), centre.y}};
            const float inward[] = {270.0f, 0.0f, 90.0f, 180.0f};
            int i = std::clamp(origin, 0, 3);
            return {sides[i], inward[i], 180.0f};
        }
        default: {
            const float starts[] = {90.0f, 0.0f, 270.0f, 180.0f};
            return {centre, starts[std::clamp(origin, 0, 3)], 360.0f};
        }
    }
}

}  // namespace

UiDrawList UiDrawListBuilder::Build(const SpriteLooks& looks) {
    UiDrawList list;
    UiFrameState state;
    state.looks = &looks;
    state.list = &list;
    // Layout has to be brought up to date before any rectangle is read, or the commands would
    // carry stale positions.
    Canvas::ForceUpdateCanvases();
    CollectControls(state);
    for (const Canvas* canvas : CollectSortingRoots()) {
        AddSubtree(canvas->GetGameObject(), true, state);
    }
    AddLabels(list);
    return list;
}

std::vector<std::vector<Vector2>> UiDrawListBuilder::MakeRadialFill(Rect rect, FillMethod method, int origin,
                                                                    bool clockwise, float amount) {
    amount = Mathf::Clamp01(amount);
    RadialSweep sweep = GetSweep(rect, method, origin);
    float start = sweep.inward;
    // A bottom-left quarter centred on 315 starts at 270 when clockwise and at 360 otherwise. With
    // amount 0.5 it covers 270 to 315 or 315 to 360.
    if (sweep.span < 360.0f) {
        // Partial sweeps start at one edge of their half or quarter: clockwise from the side before the inward
        // direction, the other way from the side after it.
        start = clockwise ? sweep.inward - sweep.span * 0.5f : sweep.inward + sweep.span * 0.5f;
    }
    float total = sweep.span * amount;
    std::vector<std::vector<Vector2>> pieces;
    // A full turn at amount 0.6 is 216 degrees, giving pieces of 90, 90 and 36. The small margin
    // stops rounding from adding a sliver at the end, and amount 0 gives no pieces.
    for (float done = 0.0f; done < total - 1e-4f; done += kQuarterTurn) {
        float size = std::min(kQuarterTurn, total - done);
        // MakeWedge wants the smaller angle first, so an anticlockwise piece begins at its far
        // end.
        float a = clockwise ? start + done : start - done - size;
        pieces.push_back(MakeWedge(rect, sweep.pivot, a, a + size));
    }
    return pieces;
}

// Removes known tags and keeps every other character, so "<b>Hi</b>" becomes "Hi" while "<player>"
// stays. Names are matched exactly, in small letters, up to any "=".
std::string UiDrawListBuilder::StripRichText(std::string_view text) {
    static constexpr std::string_view kTags[] = {"b", "i", "color", "size", "material", "quad"};
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view inside = text.substr(i + 1, close - i - 1);
                if (!inside.empty() && inside.front() == '/') {
                    inside.remove_prefix(1);
                }
                std::string_view tag = inside.substr(0, inside.find('='));
                bool known = std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags);
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        // An unmatched "<" is copied alone and the scan goes on with the next character. In "1 < 2
        // <b>x</b>" the first "<" pairs with the end of "<b>" and is kept, yet the real tag is
        // still found and removed.
        plain += text[i];
    }
    return plain;
}

}  // namespace engine
