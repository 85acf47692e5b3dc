#pragma once

#include "engine/anim/AnimationClip.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Reads clip files, `assets/animations/<Name>.json`:
//     {"length": 1.2, "wrapMode": "Once" | "Loop" | "PingPong" | "ClampForever" | "Default", "frameRate": 30,
//      "events": [{"time": 0.5, "function": "Hit", "argument": 2}]}
// All keys are optional (length 1 s, wrap mode Default, no events); event times are normalized. A bad file
// yields no clip, with every error logged on its own line naming the file and the item.
class AnimationClipLoader final {
public:
    // nullptr with `error` set: a missing file only sets `error`; a bad one also logs its error lines.
    [[nodiscard]] static std::unique_ptr<AnimationClip> LoadFile(const std::filesystem::path& path, std::string& error);
    [[nodiscard]] static std::unique_ptr<AnimationClip> LoadText(std::string_view text, std::string_view sourceName,
                                                                 std::string& error);
    // The asset store's loader for AnimationClip: `Assets::Find<AnimationClip>("Clap")`.
    static void RegisterAssetLoader();
};

}  // namespace engine
