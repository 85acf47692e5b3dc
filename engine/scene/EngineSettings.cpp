/*
 * Reads the layer settings and gives the engine's layers their names. The overall shape is checked
 * before any name changes; after that, entries are judged one by one.
 */
#include "engine/scene/EngineSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/scene/Settings.h"

#include <charconv>
#include <optional>
#include <string>

namespace engine {
namespace {

// The whole key must be a number in range: "12" gives 12, while "12a", "-1" and an empty key give
// nothing.
std::optional<int> ParseLayerIndex(const std::string& key) {
    int layer = -1;
    auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), layer);
    if (failure != std::errc() || end != key.data() + key.size() || layer < 0 || layer >= LayerMask::kLayerCount) {
        return std::nullopt;
    }
    return layer;
}

void ApplyLayerNames(const Value& settings) {
    const Value* layers = settings.Find("layers");
    if (layers == nullptr || !layers->IsObject()) {
        Debug::LogError("Settings: settings/layers.json needs a \"layers\" object of index to name");
        return;
    }
    // Runs only once the file's shape is known to be right, so a malformed file leaves the present
    // names alone.
    LayerMask::ResetLayerNames();
    for (const auto& [key, name] : layers->AsMembers()) {
        std::optional<int> layer = ParseLayerIndex(key);
        if (!layer) {
            Debug::LogError("Settings: settings/layers.json: '{}' is not a layer index 0..31", key);
            continue;
        }
        if (!name.IsString()) {
            Debug::LogError("Settings: settings/layers.json: layer {} needs a name string, found {}", *layer,
                            name.GetKindName());
            continue;
        }
        LayerMask::SetLayerName(*layer, name.AsString());
    }
}

}  // namespace

void LoadEngineSettings() {
    // When no settings come back, the layer names stay as they are.
    if (std::optional<Value> layers = Settings::Load("layers")) {
        ApplyLayerNames(*layers);
    }
}

}  // namespace engine
