#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

// A sound by name and length. Headless runs play nothing, so a clip is what the game and tests need to know
// about a sound: how long it lasts. An asset: the asset store owns it.
//
// Named clips load from assets/audio/clips.json ({"clips": [{"name": "EngineStart", "length": 1.5,
// "frequency": 44100, "channels": 2}]}; frequency and channels may be left out). A name the list does not hold,
// or any name when there is no list, gives a clip of kDefaultLengthSeconds, so scene data can name sounds
// before anyone measures them. A bad value in the list is an error line naming the list, the entry and the field,
// and leaves that setting at its default. A list that exists but cannot be read is an error for every clip asked
// for.
class AudioClip final : public Object {
public:
    static constexpr float kDefaultLengthSeconds = 1.0f;
    static constexpr int kDefaultFrequency = 44100;
    static constexpr int kDefaultChannels = 2;

    // Makes a clip in code (tests, generated sounds), owned by the asset store and found by its name from then
    // on. A negative length is refused with a warning and taken as 0.
    [[nodiscard]] static AudioClip& Create(std::string name, float lengthSeconds, int frequency = kDefaultFrequency,
                                           int channels = kDefaultChannels);
    // Registers the loader that makes named clips for scene data.
    static void RegisterLoader();

    [[nodiscard]] float length() const { return length_; }      // seconds at pitch 1
    [[nodiscard]] int frequency() const { return frequency_; }  // samples per second
    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] int samples() const;

private:
    AudioClip(std::string name, float lengthSeconds, int frequency, int channels);

    float length_ = kDefaultLengthSeconds;
    int frequency_ = kDefaultFrequency;
    int channels_ = kDefaultChannels;
};

}  // namespace engine
