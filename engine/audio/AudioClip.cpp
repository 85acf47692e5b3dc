#include "engine/audio/AudioClip.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <typeindex>

namespace engine {
namespace {

constexpr const char* kClipListPath = "audio/clips.json";

struct ClipEntry {
    float length = AudioClip::kDefaultLengthSeconds;
    int frequency = AudioClip::kDefaultFrequency;
    int channels = AudioClip::kDefaultChannels;
};

// nlohmann's value() throws on a member of the wrong kind; a bad entry should only fall back to the default.
template <typename T>
T NumberOr(const nlohmann::json& item, const char* key, T fallback) {
    auto it = item.find(key);
    return it != item.end() && it->is_number() ? it->get<T>() : fallback;
}

bool HasName(const nlohmann::json& item, const std::string& name) {
    auto it = item.find("name");
    return it != item.end() && it->is_string() && it->get_ref<const std::string&>() == name;
}

// The list's entry for `name`; the defaults when there is no list or it does not name the clip; nothing (with
// `error` filled) when the list cannot be read.
std::optional<ClipEntry> FindClipEntry(const std::string& name, std::string& error) {
    std::filesystem::path path = Assets::GetRoot() / kClipListPath;
    std::ifstream file(path);
    if (!file) {
        return ClipEntry{};
    }
    nlohmann::json list = nlohmann::json::parse(file, nullptr, false);
    if (list.is_discarded() || !list.is_object() || !list.contains("clips") || !list["clips"].is_array()) {
        error = "the clip list " + path.string() + " is not a JSON object with a \"clips\" array";
        return std::nullopt;
    }
    for (const nlohmann::json& item : list["clips"]) {
        if (!item.is_object() || !HasName(item, name)) {
            continue;
        }
        ClipEntry entry;
        entry.length = NumberOr(item, "length", entry.length);
        entry.frequency = NumberOr(item, "frequency", entry.frequency);
        entry.channels = NumberOr(item, "channels", entry.channels);
        return entry;
    }
    return ClipEntry{};
}

Object* LoadClip(const std::string& name, std::string& error) {
    std::optional<ClipEntry> entry = FindClipEntry(name, error);
    if (!entry) {
        return nullptr;
    }
    return &AudioClip::Create(name, entry->length, entry->frequency, entry->channels);
}

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, int channels)
    : length_(lengthSeconds), frequency_(frequency), channels_(channels) {
    SetName(std::move(name));
}

AudioClip& AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
    if (!(lengthSeconds >= 0.0f)) {
        Debug::LogWarning("AudioClip.Create: '{}' needs a length of 0 s or more, got {}", name, lengthSeconds);
        lengthSeconds = 0.0f;
    }
    // The constructor is private so every clip has an owner; make_unique cannot reach it.
    std::unique_ptr<AudioClip> clip(new AudioClip(name, lengthSeconds, frequency, channels));
    return Assets::Add<AudioClip>(name, std::move(clip));
}

void AudioClip::RegisterLoader() {
    Assets::RegisterLoader(typeid(AudioClip), &LoadClip);
}

int AudioClip::samples() const {
    return static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}

}  // namespace engine
