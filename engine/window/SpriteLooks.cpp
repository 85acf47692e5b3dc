/*
 * Reads a JSON table of sprite looks and answers which look a sprite name has. LoadFromFile passes
 * the file's text to TryParse, which checks each entry and stores it through Add, either under its
 * exact name or, with a trailing star, as a prefix. Find tries the exact names before the
 * prefixes. One bad entry rejects the whole table, so a caller does not get half of it.
 */
#include "engine/window/SpriteLooks.h"

#include "engine/core/Value.h"
#include "engine/data/JsonDocument.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

// An empty result has two meanings: the key is absent and the error is untouched, or the value is
// malformed and the error is filled. The caller tells them apart by the error.
std::optional<Color> ReadColor(const Value& entry, const char* key, std::string& error) {
    const Value* channelsValue = entry.Find(key);
    if (channelsValue == nullptr) {
        return std::nullopt;
    }
    if (!channelsValue->IsArray() || (channelsValue->Size() != 3 && channelsValue->Size() != 4)) {
        error = std::string("\"") + key + "\" takes three or four numbers";
        return std::nullopt;
    }
    // Alpha stays 1 when only three numbers are given: [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6, 1).
    // The size check above keeps the index within these four.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const Value::Array& items = channelsValue->AsArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].IsNumber()) {
            error = std::string("\"") + key + "\" takes three or four numbers";
            return std::nullopt;
        }
        channels[i] = static_cast<float>(items[i].AsDouble());
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<SpriteShape> ParseShape(const std::string& text) {
    if (text == "rect")
        return SpriteShape::Rect;
    if (text == "rounded")
        return SpriteShape::Rounded;
    if (text == "circle")
        return SpriteShape::Circle;
    if (text == "play")
        return SpriteShape::Play;
    return std::nullopt;
}

// Keys that are absent leave the look's defaults in place. The name is read first so that later
// messages can quote it.
bool ReadEntry(const Value& entry, std::string& name, SpriteLook& look, std::string& error) {
    const Value* nameValue = entry.IsObject() ? entry.Find("name") : nullptr;
    if (nameValue == nullptr || !nameValue->IsString()) {
        error = "an entry has no \"name\"";
        return false;
    }
    name = nameValue->AsString();
    if (const Value* shape = entry.Find("shape")) {
        // A shape that is not a string ends in the same message as an unknown word.
        std::optional<SpriteShape> parsed = shape->IsString() ? ParseShape(shape->AsString()) : std::nullopt;
        if (!parsed) {
            error = "'" + name + "': \"shape\" is one of rect, rounded, circle, play";
            return false;
        }
        look.shape = *parsed;
    }
    // Shared by both colour reads and checked once after them; if both are malformed, the message
    // for "bottomColor" is the one reported.
    std::string colorError;
    if (std::optional<Color> color = ReadColor(entry, "color", colorError)) {
        look.color = *color;
    }
    look.bottomColor = ReadColor(entry, "bottomColor", colorError);
    if (!colorError.empty()) {
        error = "'" + name + "': " + colorError;
        return false;
    }
    return true;
}

}  // namespace

// A file that cannot be opened gives an empty table and leaves the error alone, while bad content
// gives an empty table with the path in the error.
SpriteLooks SpriteLooks::LoadFromFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        return {};
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string parseError;
    std::optional<SpriteLooks> looks = TryParse(text.str(), parseError);
    if (!looks) {
        error = path.string() + ": " + parseError;
        return {};
    }
    return std::move(*looks);
}

std::optional<SpriteLooks> SpriteLooks::TryParse(std::string_view json, std::string& error) {
    std::string parseError;
    std::optional<Value> root = JsonDocument::TryParse(json, parseError);
    // Text that fails to parse leaves root empty and so ends in the same branch as a wrong
    // structure; the parser's message is then appended.
    const Value* sprites = root && root->IsObject() ? root->Find("sprites") : nullptr;
    if (sprites == nullptr || !sprites->IsArray()) {
        error = "expected an object with an array \"sprites\"";
        if (!parseError.empty()) {
            error += " (" + parseError + ")";
        }
        return std::nullopt;
    }
    SpriteLooks looks;
    for (const Value& entry : sprites->AsArray()) {
        std::string name;
        SpriteLook look;
        if (!ReadEntry(entry, name, look, error)) {
            return std::nullopt;
        }
        // Entries are added in file order, so a later one with the same name replaces the earlier.
        looks.Add(std::move(name), look);
    }
    return looks;
}

std::optional<SpriteLook> SpriteLooks::Find(std::string_view spriteName) const {
    if (auto it = exact_.find(spriteName); it != exact_.end()) {
        return it->second;
    }
    // The longest matching prefix wins, so "Male*" can be refined by "MaleSkinIcon*".
    std::optional<SpriteLook> best;
    // For "MaleSkinIcon3", "Male*" matches with length 4 and "MaleSkinIcon*" with 12, so the
    // second is returned whatever order they are visited in.
    std::size_t bestLength = 0;
    for (const auto& [prefix, look] : prefixes_) {
        // Testing for no best yet lets the empty prefix match, as its length 0 is not greater than
        // the starting 0.
        if (spriteName.starts_with(prefix) && (!best || prefix.size() > bestLength)) {
            best = look;
            bestLength = prefix.size();
        }
    }
    return best;
}

// Only a star at the end is special; elsewhere it is an ordinary character. The name "*" alone
// leaves an empty prefix, a fallback for names nothing else matches.
void SpriteLooks::Add(std::string name, SpriteLook look) {
    if (name.ends_with('*')) {
        name.pop_back();
        prefixes_[std::move(name)] = look;
        return;
    }
    exact_[std::move(name)] = look;
}

}  // namespace engine
