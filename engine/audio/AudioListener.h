#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the scene, on the camera. The volume and pause are the running engine's and apply to every
// source, whether or not a listener component exists.
class AudioListener final : public Behaviour {
public:
    // 0..1, clamped; multiplies every source's volume.
    [[nodiscard]] static float volume();
    static void SetVolume(float volume);
    // While paused, sources hold their place (except those with ignoreListenerPause).
    [[nodiscard]] static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
