/*
 * Reads a named JSON file under the assets root and converts it recursively into the engine's
 * Value tree. Load accepts only an object at the top level, while nested values may be of other
 * kinds.
 */
#include "packages/SettingsFile.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

using namespace engine;

namespace {

Value FromJson(const nlohmann::json& json) {
    if (json.is_boolean()) {
        return Value(json.get<bool>());
    }
    // Integers must be tested before is_number, which is true for them too: 3 stays an integer,
    // while 3.0 becomes a double.
    if (json.is_number_integer()) {
        return Value(json.get<std::int64_t>());
    }
    if (json.is_number()) {
        return Value(json.get<double>());
    }
    if (json.is_string()) {
        return Value(json.get<std::string>());
    }
    if (json.is_array()) {
        Value::Array items;
        for (const nlohmann::json& item : json) {
            items.push_back(FromJson(item));
        }
        return Value(std::move(items));
    }
    if (json.is_object()) {
        Value members = Value::MakeObject();
        for (const auto& [key, item] : json.items()) {
            members.Set(key, FromJson(item));
        }
        return members;
    }
    // A JSON null ends up here as a default Value.
    return Value();
}

}  // namespace

std::optional<Value> SettingsFile::Load(std::string_view name) {
    std::filesystem::path path = Assets::GetRoot() / "settings" / (std::string(name) + ".json");
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // test catches.
    nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Debug::LogError("Settings: '{}' is not a JSON object; using the built-in values", path.string());
        return std::nullopt;
    }
    return FromJson(json);
}
