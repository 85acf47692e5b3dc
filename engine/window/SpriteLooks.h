#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The outline a sprite stands in for. There are no pictures, so a sprite draws as a shape in its colours.
enum class SpriteShape { Rect, Rounded, Circle, Play };

// How one named sprite looks: a shape filled with `color` (times the image's colour), fading to `bottomColor`
// at the bottom when it has one.
struct SpriteLook {
    SpriteShape shape = SpriteShape::Rect;
    Color color = Color::white;
    std::optional<Color> bottomColor;
};

// The window's table of sprite looks, read from sprites/sprites.json under the assets folder:
//     {"sprites": [{"name": "VideoIcon", "shape": "play", "color": [1, 0.8, 0.1, 1]},
//                  {"name": "MenuBackground", "color": [...], "bottomColor": [...]}]}
// A name ending in "*" matches every sprite name that starts with the rest. Sprites the table does not list
// draw as plain rectangles.
class SpriteLooks final {
public:
    static constexpr std::string_view kFilePath = "sprites/sprites.json";

    // An empty table when the file is missing; a file that cannot be read is reported in `error` and gives an
    // empty table as well, so a bad file only costs the looks.
    [[nodiscard]] static SpriteLooks LoadFromFile(const std::filesystem::path& path, std::string& error);
    [[nodiscard]] static std::optional<SpriteLooks> TryParse(std::string_view json, std::string& error);

    [[nodiscard]] std::optional<SpriteLook> Find(std::string_view spriteName) const;
    void Add(std::string name, SpriteLook look);

private:
    std::map<std::string, SpriteLook, std::less<>> exact_;
    std::map<std::string, SpriteLook, std::less<>> prefixes_;
};

}  // namespace engine
