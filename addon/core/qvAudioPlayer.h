#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The base of the add-on's sound players: plays clips on one audio source at a slightly random pitch. Derived
// players say what Play() plays. Lives beside (or points at) the audio source.
class qvAudioPlayer : public qvBehaviour {
public:
    engine::Ref<engine::AudioSource> Source;
    float volume = 1.0f;
    float pitchRange = 0.2f;  // the pitch is 1 plus or minus up to this
    bool loop = false;

    virtual void Play() = 0;
    // With the stored loop and volume, at a random pitch within pitchRange.
    virtual void Play(engine::Ref<engine::AudioClip> clip);
    // At a random pitch within `range`, at `clipVolume`, with the stored loop.
    virtual void Play(engine::Ref<engine::AudioClip> clip, float range, float clipVolume);
    // Sets the source's clip, pitch, loop and volume and starts it.
    virtual void Play(engine::Ref<engine::AudioClip> clip, float pitch, bool clipLoop, float clipVolume);
    virtual void StopAudio();
    // False without a source.
    [[nodiscard]] bool IsPlaying() const;

    [[nodiscard]] static float RandomPitch(float range);

    static void Describe(engine::TypeTable<qvAudioPlayer>& table);

protected:
    qvAudioPlayer() = default;

private:
    // Play() through the reflection table: the pure virtual cannot be named there.
    void PlayByName() { Play(); }
};
