/*
 * Drives one audio source on behalf of the derived players. The shorter Play overloads fill in
 * what the caller leaves out and end in the four-argument one, which alone sets up and starts the
 * source. Each use resolves the source again and does nothing when there is none.
 */
#include "addon/core/qvAudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

using namespace engine;

float qvAudioPlayer::RandomPitch(float range) {
    // The default range of 0.2 gives a pitch between 0.8 and 1.2.
    return Random::Range(1.0f - range, 1.0f + range);
}

void qvAudioPlayer::Play(Ref<AudioClip> clip) {
    Play(clip, RandomPitch(pitchRange), loop, volume);
}

void qvAudioPlayer::Play(Ref<AudioClip> clip, float range, float clipVolume) {
    Play(clip, RandomPitch(range), loop, clipVolume);
}

void qvAudioPlayer::Play(Ref<AudioClip> clip, float pitch, bool clipLoop, float clipVolume) {
    AudioSource* source = Source.Resolve();
    if (source == nullptr) {
        return;
    }
    // The settings go in before the start, so the clip begins with them; they stay on the source
    // afterwards.
    source->clip = clip;
    source->pitch = pitch;
    source->loop = clipLoop;
    source->volume = clipVolume;
    source->Play();
}

void qvAudioPlayer::StopAudio() {
    if (AudioSource* source = Source.Resolve()) {
        source->Stop();
    }
}

bool qvAudioPlayer::IsPlaying() const {
    const AudioSource* source = Source.Resolve();
    return source != nullptr && source->isPlaying();
}

void qvAudioPlayer::Describe(TypeTable<qvAudioPlayer>& table) {
    table.Base<qvBehaviour>();
    table.Field("Source", &qvAudioPlayer::Source);
    table.Field("volume", &qvAudioPlayer::volume);
    table.Field("pitchRange", &qvAudioPlayer::pitchRange);
    table.Field("loop", &qvAudioPlayer::loop);
    table.Operation("Play", &qvAudioPlayer::PlayByName);
    table.Operation("StopAudio", &qvAudioPlayer::StopAudio);
}
