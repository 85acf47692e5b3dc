#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Value.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads the animation data files (animator controllers, clips): parses their JSON into a Value and reads typed
// members from it, collecting one error per bad item. Every line names the kind of file, the file and the item:
//     AnimatorController 'HeroAnimator.json': layers[0] 'Base Layer' state 'Punch': length must be ...
// Unknown keys are warnings (the item still loads); everything else is an error, and a file with errors
// must yield nothing.
class AnimationDataReader final {
public:
    AnimationDataReader(std::string_view kind, std::string sourceName);

    // The file's text; nullopt with `error` when it cannot be read.
    [[nodiscard]] static std::optional<std::string> TryReadFile(const std::filesystem::path& path, std::string& error);
    // The parsed document, or nullopt after recording the parse error (with its line and column).
    [[nodiscard]] std::optional<Value> Parse(std::string_view text);

    void AddError(std::string_view item, std::string_view message);
    void LogWarning(std::string_view item, std::string_view message) const;
    [[nodiscard]] bool HasErrors() const { return !errors_.empty(); }
    [[nodiscard]] const std::vector<std::string>& GetErrors() const { return errors_; }
    // Each error on its own line.
    void LogErrors() const;

    // A member's value; `fallback` when absent; an error (and the fallback) when of the wrong kind.
    [[nodiscard]] float ReadFloat(const Value& object, std::string_view key, float fallback, std::string_view item);
    [[nodiscard]] int ReadInt(const Value& object, std::string_view key, int fallback, std::string_view item);
    [[nodiscard]] bool ReadBool(const Value& object, std::string_view key, bool fallback, std::string_view item);
    [[nodiscard]] std::string ReadString(const Value& object, std::string_view key, std::string_view item);
    // An error when absent or empty.
    [[nodiscard]] std::string ReadRequiredString(const Value& object, std::string_view key, std::string_view item);
    // The member's array items; none (with an error unless absent) when it is not an array.
    [[nodiscard]] const Value::Array& ReadArray(const Value& object, std::string_view key, std::string_view item);
    // Requires an object; an error (and false) otherwise. Warns about keys outside `known`.
    bool CheckObject(const Value& value, std::initializer_list<std::string_view> known, std::string_view item);

    // [{"time": normalized 0..1, "function": "Name", "argument": int | float | string | bool}].
    [[nodiscard]] std::vector<AnimationEvent> ReadEvents(const Value& object, std::string_view item);

private:
    [[nodiscard]] std::string FormatLine(std::string_view item, std::string_view message) const;

    std::string kind_;
    std::string sourceName_;
    std::vector<std::string> errors_;
};

}  // namespace engine
