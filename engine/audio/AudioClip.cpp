/*
 * Makes audio clips, either directly through Create or by name through a loader that takes the
 * settings from the clip list. Both ways end in Create, which checks the length and hands the clip
 * to the asset store. RegisterLoader has to run before clips can be loaded by name.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/data/AssetList.h"
#include "engine/data/DataFileReader.h"

#include <cmath>
#include <memory>
#include <typeindex>

namespace engine {
namespace {

// Apart from "name", these are the fields ReadClipEntry reads; keep the two in step.
constexpr std::string_view kClipKeys[] = {"name", "length", "frequency", "channels"};
constexpr AssetListFormat kClipList{"AudioClip list", "audio/clips.json", "clips", kClipKeys};

// The initial values serve twice: for fields left out of a listed entry, and for a whole clip that
// is not listed.
struct ClipEntry {
    float length = AudioClip::kDefaultLengthSeconds;
    int frequency = AudioClip::kDefaultFrequency;
    int channels = AudioClip::kDefaultChannels;
};

using ClipList = AssetList<ClipEntry>;

// Each read passes the entry's current value as the fallback, so the defaults are written down
// only in ClipEntry.
ClipEntry ReadClipEntry(DataFileReader& reader, const Value& item, std::string_view label) {
    ClipEntry entry;
    entry.length = reader.ReadFloat(item, "length", entry.length, label);
    entry.frequency = reader.ReadInt(item, "frequency", entry.frequency, label);
    entry.channels = reader.ReadInt(item, "channels", entry.channels, label);
    return entry;
}

// A clip the list does not name (or any clip when there is no list) gets the defaults.
Object* LoadClip(const std::string& name, std::string& error) {
    const ClipList* list = ClipList::Find(kClipList.relativePath, error);
    if (list == nullptr) {
        return nullptr;
    }
    const ClipEntry* listed = list->FindEntry(name);
    ClipEntry entry = listed != nullptr ? *listed : ClipEntry{};
    return &AudioClip::Create(name, entry.length, entry.frequency, entry.channels);
}

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, int channels)
    : length_(lengthSeconds), frequency_(frequency), channels_(channels) {
    SetName(std::move(name));
}

AudioClip& AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
    // Written as a negated >= so that NaN, which fails every comparison, is also replaced by 0.
    if (!(lengthSeconds >= 0.0f)) {
        Debug::LogWarning("AudioClip.Create: '{}' needs a length of 0 s or more, got {}", name, lengthSeconds);
        lengthSeconds = 0.0f;
    }
    // The constructor is private so every clip has an owner; make_unique cannot reach it.
    std::unique_ptr<AudioClip> clip(new AudioClip(name, lengthSeconds, frequency, channels));
    // The constructor got a copy of name, so it is still intact here as the key.
    return Assets::Add<AudioClip>(name, std::move(clip));
}

// The first call ties the list format to its entry reader, the second ties the clip type to
// LoadClip, which looks the list up by the same path.
void AudioClip::RegisterLoader() {
    ClipList::RegisterLoader(kClipList, &ReadClipEntry);
    Assets::RegisterLoader(typeid(AudioClip), &LoadClip);
}

// Counts samples per channel: 1.5 s at 44100 gives 66150 for mono and stereo alike. The product is
// taken in double because a float cannot hold every whole number above 16777216, about 380 s at
// that rate.
int AudioClip::samples() const {
    return static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}

}  // namespace engine
