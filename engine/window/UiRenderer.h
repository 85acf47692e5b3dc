#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct UiDrawList;
struct WorldLabel;

// Draws the UI draw list and the world's labels with Dear ImGui's shape and text drawing (no ImGui windows):
// into the background draw list of the ImGui frame that the window has begun. Fonts are DejaVu Sans (regular
// and bold) baked at a few sizes and scaled to the size asked for; without the font files, ImGui's own font.
class UiRenderer final {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Adds the fonts to the current ImGui context's atlas: before the first ImGui frame. False (with the reason)
    // when it fell back to ImGui's own font.
    [[nodiscard]] bool TryLoadFonts(std::string& error);
    void Draw(const UiDrawList& list, const std::vector<WorldLabel>& labels);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine
