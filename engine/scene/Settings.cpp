/*
 * Turns a settings name into a path under the asset root and parses that file, logging an absent
 * file as a warning and an unparsable one as an error.
 */
#include "engine/scene/Settings.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/data/JsonDocument.h"

#include <string>

namespace engine {

std::optional<Value> Settings::Load(std::string_view name) {
    std::filesystem::path path = GetPath(name);
    if (!std::filesystem::exists(path)) {
        Debug::LogWarning("Settings: '{}' not found at {}", name, path.string());
        return std::nullopt;
    }
    std::string error;
    std::optional<Value> settings = JsonDocument::TryReadFile(path, error);
    if (!settings) {
        Debug::LogError("Settings: settings/{}.json is not valid JSON: {}", name, error);
    }
    // Empty after a failed parse, so only the log tells it from a missing file.
    return settings;
}

std::filesystem::path Settings::GetPath(std::string_view name) {
    return Assets::GetRoot() / "settings" / (std::string(name) + ".json");
}

}  // namespace engine
