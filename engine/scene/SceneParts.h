#pragma once

#include "engine/core/Value.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// A scene may be written as several files: the scene file lists its parts ("parts": ["GamePlay.Stones", ...]), or
// takes every <Scene>.<Part>.json beside it in name order ("parts": "*"), each part holding more objects,
// additions and patches:
//
//   {"objects": [OBJECT, ...],
//    "additions": [{"object": ID, "components": [COMPONENT, ...], "children": [OBJECT, ...]}, ...],
//    "patches": [{"component": ID, "fields": {...}}, ...]}
//
// An addition hangs more components and child objects on an object of the scene or of any part (a feature's
// components on the hero, its limbs' bodies on the hero's bones).
// Ids are one space across the scene and its parts, so a part refers to the scene's objects and the scene's
// fields to a part's. A patch sets fields on a component of the scene or of any part; setting a field that is
// already set is an error, so two parts never fight over one value. All objects are folded in first, then all
// additions, then all patches, so the order of the parts does not matter. Parts keep merges of separate features
// apart: each feature brings its own file.
class SceneParts final {
public:
    // The scene with its parts folded in, ready for validation; the scene without "parts" comes back unchanged.
    // nullopt, with an error line naming the part file, when a part is missing, malformed or patches what is not
    // there.
    [[nodiscard]] static std::optional<Value> TryCompose(Value scene, const std::filesystem::path& scenesFolder,
                                                         std::string_view fileName);
};

}  // namespace engine
