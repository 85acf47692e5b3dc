/*
 * Builds an AnimationClip from JSON, read from a file or given as text. The text path does the
 * real work: it starts from a default clip, lets ReadClip overwrite the members found and gathers
 * faults in the reader. The reader is asked about errors only at the end, so one load can report
 * several faults before the clip is dropped. The registered asset loader goes through the file
 * path and hands the finished clip to the asset store.
 */
#include "engine/anim/AnimationClipLoader.h"

#include "engine/anim/AnimationEventReader.h"
#include "engine/core/Assets.h"
#include "engine/data/DataFileReader.h"
#include "engine/data/JsonDocument.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

void ReadClip(DataFileReader& reader, const Value& document, AnimationClip& clip) {
    if (!reader.CheckObject(document, {"length", "wrapMode", "frameRate", "events"}, "")) {
        return;
    }
    clip.length = reader.ReadFloat(document, "length", clip.length, "");
    // A NaN would pass the sign test, since its comparisons are false, and infinity is above 0, so
    // finiteness is tested first.
    if (!std::isfinite(clip.length) || clip.length <= 0.0f) {
        reader.AddError("", fmt::format("\"length\" must be a number of seconds above 0, found {}", clip.length));
    }
    clip.frameRate = reader.ReadFloat(document, "frameRate", clip.frameRate, "");
    std::string wrapName = reader.ReadString(document, "wrapMode", "");
    if (!wrapName.empty()) {
        std::optional<WrapMode> mode = ParseWrapMode(wrapName);
        if (!mode) {
            reader.AddError(
                "", fmt::format("wrap mode '{}' is not Default, Once, Loop, PingPong or ClampForever", wrapName));
        }
        clip.wrapMode = mode.value_or(WrapMode::Default);
    }
    for (AnimationEvent& event : ReadAnimationEvents(reader, document, "")) {
        clip.AddEvent(std::move(event));
    }
}

}  // namespace

std::unique_ptr<AnimationClip> AnimationClipLoader::LoadFile(const std::filesystem::path& path, std::string& error) {
    std::optional<std::string> text = JsonDocument::TryReadText(path, error);
    if (!text) {
        return nullptr;
    }
    return LoadText(*text, path.filename().string(), error);
}

std::unique_ptr<AnimationClip> AnimationClipLoader::LoadText(std::string_view text, std::string_view sourceName,
                                                             std::string& error) {
    DataFileReader reader("AnimationClip", std::string(sourceName));
    auto clip = std::make_unique<AnimationClip>();
    std::filesystem::path path(sourceName);
    // Only a ".json" ending is cut: "Clap.json" names the clip "Clap", while "Boss.v2" stays
    // whole.
    clip->SetName(path.extension() == ".json" ? path.stem().string() : std::string(sourceName));
    if (std::optional<Value> document = reader.Parse(text)) {
        ReadClip(reader, *document, *clip);
    }
    if (reader.HasErrors()) {
        reader.LogErrors();
        error =
            fmt::format("'{}' is not a valid animation clip ({} errors logged)", sourceName, reader.GetErrors().size());
        return nullptr;
    }
    return clip;
}

void AnimationClipLoader::RegisterAssetLoader() {
    Assets::RegisterLoader(typeid(AnimationClip), [](const std::string& name, std::string& error) -> Object* {
        std::unique_ptr<AnimationClip> clip = LoadFile(Assets::GetRoot() / "animations" / (name + ".json"), error);
        if (clip == nullptr) {
            return nullptr;
        }
        // LoadFile named the clip after the file's stem alone; a requested name with a folder,
        // such as "hero/Clap", is restored here.
        clip->SetName(name);
        return &Assets::Own(std::move(clip));
    });
}

}  // namespace engine
