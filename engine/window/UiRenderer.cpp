/*
 * Paints a finished UiDrawList and a set of world labels through ImGui's background draw list,
 * which lies behind ImGui's own windows. TryLoadFonts fills the font table in the shared atlas and
 * has to run before Draw, because Pick has only null pointers to give until then. Draw puts the
 * world labels down first and then plays the commands strictly in list order, so the UI covers the
 * labels. Text is broken into lines, measured and aligned here, since commands carry just a
 * rectangle and a style.
 */
#include "engine/window/UiRenderer.h"

#include "engine/window/SceneDrawList.h"
#include "engine/window/UiDrawList.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

// Must stay in ascending order, because Pick takes the first size that is large enough.
constexpr std::array<float, 6> kBakedSizes = {14.0f, 20.0f, 28.0f, 40.0f, 56.0f, 80.0f};
constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Texts laid out for a bigger screen can come out too small to read in a small window; none draws below this.
constexpr float kSmallestReadablePixels = 10.0f;
// Latin-1: the game's texts are ASCII, with the odd accented letter or symbol.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0};

// Channels outside 0 to 1 are clamped before they are packed into 8 bits each.
ImU32 ToImColor(Color color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                                                 std::clamp(color.b, 0.0f, 1.0f), std::clamp(color.a, 0.0f, 1.0f)));
}

ImVec2 ToImVec(Vector2 point) {
    return {point.x, point.y};
}

// The share of the spare width that goes to the left of a line. An 80 pixel line in a 200 pixel
// rectangle moves 0, 60 or 120 pixels to the right. VerticalShare does the same for the height
// above the whole block.
float HorizontalShare(TextAnchor alignment) {
    switch (alignment) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

float VerticalShare(TextAnchor alignment) {
    switch (alignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

// Points into the text being laid out and owns nothing, so that string must stay unchanged while
// its lines are in use. `end` is one past the last character.
struct TextLine {
    const char* begin = nullptr;
    const char* end = nullptr;
};

// Lines as the text breaks them, and, when wrapping, where they pass the rectangle's width.
std::vector<TextLine> BreakLines(ImFont& font, float size, std::string_view text, float wrapWidth) {
    std::vector<TextLine> lines;
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    while (cursor < end) {
        const char* lineEnd = std::find(cursor, end, '\n');
        if (wrapWidth > 0.0f && cursor != lineEnd) {
            // The first argument is the scale from the baked size to the drawn one, so the wrap
            // width is in window pixels.
            const char* wrap = font.CalcWordWrapPositionA(size / font.FontSize, cursor, lineEnd, wrapWidth);
            // A break that makes no progress is ignored and the line runs on to its newline;
            // accepting it would repeat the same position forever.
            if (wrap > cursor && wrap < lineEnd) {
                lineEnd = wrap;
            }
        }
        lines.push_back({cursor, lineEnd});
        cursor = lineEnd;
        // Skips the spaces at a break and at most one newline, so "a\n\nb" keeps its empty middle
        // line. Spaces after the newline remain as indentation.
        while (cursor < end && (*cursor == ' ' || *cursor == '\n')) {
            bool newline = *cursor == '\n';
            ++cursor;
            if (newline) {
                break;
            }
        }
    }
    return lines;
}

}  // namespace

// The atlas owns the fonts; these are borrowed pointers. Once `fallback` is set it answers each
// request, whatever the size or style.
struct UiRenderer::Fonts {
    std::array<ImFont*, kBakedSizes.size()> regular{};
    std::array<ImFont*, kBakedSizes.size()> bold{};
    ImFont* fallback = nullptr;

    // The smallest baked font at least as large as asked, so scaling only ever shrinks glyphs.
    [[nodiscard]] ImFont* Pick(float size, FontStyle style) const {
        if (fallback != nullptr) {
            return fallback;
        }
        bool wantsBold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        const auto& set = wantsBold ? bold : regular;
        for (std::size_t i = 0; i < kBakedSizes.size(); ++i) {
            // A request for 24 pixels takes the 28 pixel font.
            if (kBakedSizes[i] >= size) {
                return set[i];
            }
        }
        // Above 80 pixels there is no larger font, so the biggest one is used and scaled up.
        return set.back();
    }
};

UiRenderer::UiRenderer() : fonts_(std::make_unique<Fonts>()) {}
// Defined here, below Fonts, because the unique_ptr needs the complete type to delete it.
UiRenderer::~UiRenderer() = default;

// Needs a current ImGui context. A false result still leaves a usable font: ImGui's default one
// becomes the fallback and `error` tells why.
bool UiRenderer::TryLoadFonts(std::string& error) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    std::error_code ignored;
    // With an error code, a path that cannot be checked counts as missing instead of throwing.
    if (!std::filesystem::exists(kRegularFontFile, ignored) || !std::filesystem::exists(kBoldFontFile, ignored)) {
        error = std::string("no DejaVu Sans font at ") + kRegularFontFile;
        fonts_->fallback = atlas.AddFontDefault();
        return false;
    }
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    for (std::size_t i = 0; i < kBakedSizes.size(); ++i) {
        fonts_->regular[i] = atlas.AddFontFromFileTTF(kRegularFontFile, kBakedSizes[i], &config, kGlyphRanges);
        fonts_->bold[i] = atlas.AddFontFromFileTTF(kBoldFontFile, kBakedSizes[i], &config, kGlyphRanges);
        if (fonts_->regular[i] == nullptr || fonts_->bold[i] == nullptr) {
            error = "the DejaVu Sans fonts could not be read";
            // Clearing the atlas destroys the fonts loaded so far, leaving stale pointers in both
            // arrays. The fallback set next keeps Pick from reaching them.
            atlas.Clear();
            fonts_->fallback = atlas.AddFontDefault();
            return false;
        }
    }
    return true;
}

namespace {

void DrawShape(ImDrawList& draw, const UiDrawCommand& command) {
    ImVec2 min(command.rect.xMin(), command.rect.yMin());
    ImVec2 max(command.rect.xMax(), command.rect.yMax());
    ImU32 top = ToImColor(command.color);
    ImU32 bottom = ToImColor(command.bottomColor);
    // Corner radius and circle size follow the shorter side, so the shape stays within its
    // rectangle: one of 200 by 50 gets 9 pixel corners or a circle of radius 25.
    float shortSide = std::min(command.rect.width, command.rect.height);
    switch (command.shape) {
        case SpriteShape::Rect:
            if (top == bottom) {
                draw.AddRectFilled(min, max, top);
            } else {
                // ImGui takes the corner colours clockwise from the upper left, hence two tops and
                // then two bottoms.
                draw.AddRectFilledMultiColor(min, max, top, top, bottom, bottom);
            }
            break;
        case SpriteShape::Rounded: draw.AddRectFilled(min, max, top, shortSide * 0.18f); break;
        case SpriteShape::Circle:
            draw.AddCircleFilled(ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f), shortSide * 0.5f, top, 40);
            break;
        case SpriteShape::Play: {
            ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
            float radius = shortSide * 0.5f;
            draw.AddCircleFilled(centre, radius, top, 40);
            float r = radius * 0.45f;
            // Here the bottom colour is a second colour for the triangle, not a fade. On a disc of
            // radius 50 it reaches 13.5 pixels left and 22.5 right of the centre, which keeps its
            // weight near the middle.
            draw.AddTriangleFilled(ImVec2(centre.x - r * 0.6f, centre.y - r), ImVec2(centre.x + r, centre.y),
                                   ImVec2(centre.x - r * 0.6f, centre.y + r), bottom);
            break;
        }
    }
}

void DrawPolygon(ImDrawList& draw, const UiDrawCommand& command) {
    std::vector<ImVec2> points;
    points.reserve(command.points.size());
    for (Vector2 point : command.points) {
        points.push_back(ToImVec(point));
    }
    // ImGui expects a convex outline, clockwise for its smoothed edges. MakeWedge lists its points
    // by growing window angle, which gives that order.
    draw.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), ToImColor(command.color));
}

void DrawTextIn(ImDrawList& draw, ImFont& font, const UiDrawCommand& command) {
    // Tested before the size is raised, so a text scaled down to nothing disappears, while one of
    // 4 pixels is drawn at 10.
    if (command.fontPixels < 1.0f || command.color.a <= 0.0f) {
        return;
    }
    float size = std::max(command.fontPixels, kSmallestReadablePixels);
    float wrapWidth = command.wrap ? command.rect.width : 0.0f;
    std::vector<TextLine> lines = BreakLines(font, size, command.text, wrapWidth);
    float lineHeight = size * command.lineSpacing;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    // A block taller than its rectangle makes the spare height negative: three 20 pixel lines
    // centred in 40 pixels start 10 above the top and end 10 below the bottom.
    float y = command.rect.yMin() + (command.rect.height - blockHeight) * VerticalShare(command.alignment);
    ImU32 color = ToImColor(command.color);
    for (const TextLine& line : lines) {
        float width = font.CalcTextSizeA(size, FLT_MAX, 0.0f, line.begin, line.end).x;
        float x = command.rect.xMin() + (command.rect.width - width) * HorizontalShare(command.alignment);
        draw.AddText(&font, size, ImVec2(x, y), color, line.begin, line.end);
        y += lineHeight;
    }
}

}  // namespace

// Has to be called during an ImGui frame, as the background draw list belongs to the current one.
void UiRenderer::Draw(const UiDrawList& list, const std::vector<WorldLabel>& labels) {
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    for (const WorldLabel& label : labels) {
        ImFont& font = *fonts_->Pick(label.pixelSize, FontStyle::Bold);
        ImVec2 size = font.CalcTextSizeA(label.pixelSize, FLT_MAX, 0.0f, label.text.c_str());
        // World labels are centred on their screen point, both across and down.
        ImVec2 at(label.screenPoint.x - size.x * 0.5f, label.screenPoint.y - size.y * 0.5f);
        draw.AddText(&font, label.pixelSize, at, ToImColor(label.color), label.text.c_str());
    }
    for (const UiDrawCommand& command : list.commands) {
        switch (command.kind) {
            case UiDrawKind::Shape: DrawShape(draw, command); break;
            case UiDrawKind::Polygon: DrawPolygon(draw, command); break;
            case UiDrawKind::Text:
                DrawTextIn(draw,
                           *fonts_->Pick(std::max(command.fontPixels, kSmallestReadablePixels), command.fontStyle),
                           command);
                break;
            case UiDrawKind::PushClip:
                // The last argument intersects the new clip with the current one, so a scroll view
                // inside another cannot draw outside the outer one. Each push needs its matching
                // pop later in the list.
                draw.PushClipRect(ImVec2(command.rect.xMin(), command.rect.yMin()),
                                  ImVec2(command.rect.xMax(), command.rect.yMax()), true);
                break;
            case UiDrawKind::PopClip: draw.PopClipRect(); break;
        }
    }
}

}  // namespace engine
