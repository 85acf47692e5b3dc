#pragma once

#include "engine/core/Value.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads one data file's parsed JSON (animator controllers, clips, asset lists, physic materials): typed members,
// collecting one error per bad item. Every line names the kind of file, the file, the item and the field, the
// way the scene loader names file, object and field:
//     AnimatorController 'HeroAnimator.json': layers[0] 'Base Layer' state 'Punch': "length" must be ...
// Unknown keys are warnings (the item still loads); everything else is an error. What an error means is the
// caller's to decide: a controller with errors yields nothing, an asset list keeps the defaults of bad fields.
class DataFileReader final {
public:
    DataFileReader(std::string_view kind, std::string sourceName);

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
    // An array of numbers, as many as `out` holds or, when `minimum` is smaller, at least `minimum` of them: false
    // when absent; false with an error (and `out` unchanged) when it is anything else.
    bool ReadNumbers(const Value& object, std::string_view key, std::span<float> out, std::size_t minimum,
                     std::string_view item);
    // Requires an object; an error (and false) otherwise. Warns about keys outside `known`.
    bool CheckObject(const Value& value, std::span<const std::string_view> known, std::string_view item);
    bool CheckObject(const Value& value, std::initializer_list<std::string_view> known, std::string_view item) {
        return CheckObject(value, std::span<const std::string_view>(known.begin(), known.size()), item);
    }

    // "item member", or just the member for the top level: the item label of a nested item.
    [[nodiscard]] static std::string JoinItem(std::string_view item, std::string_view member);

private:
    // The member when present and of the kind; nullptr when absent, and nullptr with an error when of another.
    [[nodiscard]] const Value* FindOfKind(const Value& object, std::string_view key, bool (Value::*isKind)() const,
                                          std::string_view kindWords, std::string_view item);
    [[nodiscard]] std::string FormatLine(std::string_view item, std::string_view message) const;

    std::string kind_;
    std::string sourceName_;
    std::vector<std::string> errors_;
};

}  // namespace engine
