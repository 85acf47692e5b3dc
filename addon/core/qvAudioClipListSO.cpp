/*
 * Loads a named clip list from its JSON file and turns each clip name in it into a reference to
 * the clip asset. RegisterLoader hands LoadClipList to the asset system, so it has to run before a
 * list is first looked up. Loading is all or nothing: one bad entry refuses the whole list, with
 * the reason in `error`.
 */
#include "addon/core/qvAudioClipListSO.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Value.h"
#include "engine/data/JsonDocument.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

using namespace engine;

namespace {

engine::Object* LoadClipList(const std::string& name, std::string& error) {
    const std::filesystem::path path = Assets::GetRoot() / "AudioClipLists" / (name + ".json");
    // With an error_code the file check returns false on a failure instead of throwing.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path, missing)) {
        error = "no file " + path.string();
        return nullptr;
    }
    std::string parseError;
    const std::optional<Value> data = JsonDocument::TryReadFile(path, parseError);
    // A parse failure, a value that is no object and a missing "list" all end as a null pointer
    // here, so one message covers them.
    const Value* list = data && data->IsObject() ? data->Find("list") : nullptr;
    if (list == nullptr || !list->IsArray()) {
        error = path.string() + " is not a JSON object with a \"list\" array of clip names";
        if (!parseError.empty()) {
            error += " (" + parseError + ")";
        }
        return nullptr;
    }
    // The unique_ptr frees the half-built list on the early returns below; ownership passes to the
    // asset system only at the end.
    auto clips = std::make_unique<qvAudioClipListSO>(name);
    for (const Value& entry : list->AsArray()) {
        if (!entry.IsString()) {
            error = path.string() + ": every entry of \"list\" must be a clip name";
            return nullptr;
        }
        std::string clipError;
        Object* clip = Assets::Find(typeid(AudioClip), entry.AsString(), clipError);
        if (clip == nullptr) {
            error = path.string() + ": " + clipError;
            return nullptr;
        }
        clips->list.emplace_back(dynamic_cast<AudioClip*>(clip));
    }
    return &Assets::Own(std::move(clips));
}

}  // namespace

qvAudioClipListSO::qvAudioClipListSO(std::string name) {
    SetName(std::move(name));
}

void qvAudioClipListSO::RegisterLoader() {
    Assets::RegisterLoader(typeid(qvAudioClipListSO), &LoadClipList);
}
