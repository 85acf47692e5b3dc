#include "addon/core/qvAudioClipListSO.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

using namespace engine;

namespace {

engine::Object* LoadClipList(const std::string& name, std::string& error) {
    const std::filesystem::path path = Assets::GetRoot() / "AudioClipLists" / (name + ".json");
    std::ifstream file(path);
    if (!file) {
        error = "no file " + path.string();
        return nullptr;
    }
    const nlohmann::json data = nlohmann::json::parse(file, nullptr, false);
    if (data.is_discarded() || !data.is_object() || !data.contains("list") || !data["list"].is_array()) {
        error = path.string() + " is not a JSON object with a \"list\" array of clip names";
        return nullptr;
    }
    auto clips = std::make_unique<qvAudioClipListSO>(name);
    for (const nlohmann::json& entry : data["list"]) {
        if (!entry.is_string()) {
            error = path.string() + ": every entry of \"list\" must be a clip name";
            return nullptr;
        }
        std::string clipError;
        Object* clip = Assets::Find(typeid(AudioClip), entry.get<std::string>(), clipError);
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
