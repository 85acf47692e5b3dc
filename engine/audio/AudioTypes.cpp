/*
 * Adds the audio components to the type registry by name; AudioClip, being an asset, registers a
 * loader instead.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeTable.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Add<AudioSource>("AudioSource");
    registry.Add<AudioListener>("AudioListener");
    registry.Add<AudioLowPassFilter>("AudioLowPassFilter");
    AudioClip::RegisterLoader();
}

}  // namespace engine
