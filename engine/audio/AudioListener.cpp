/*
 * Forwards the static volume and pause calls to the running audio system, which holds both values;
 * the volume is clamped to 0..1 on the way in.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Mathf.h"

namespace engine {

float AudioListener::volume() {
    return AudioSystem::Get().GetListenerVolume();
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::Get().SetListenerVolume(Mathf::Clamp01(volume));
}

bool AudioListener::pause() {
    return AudioSystem::Get().IsListenerPaused();
}

void AudioListener::SetPause(bool paused) {
    AudioSystem::Get().SetListenerPaused(paused);
}

}  // namespace engine
