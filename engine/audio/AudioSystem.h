#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class AudioSource;

// Advances every enabled audio source at the start of each frame, by that frame's real (unscaled) time, and
// holds the listener's volume and pause for the running engine. Audio follows real time, not Time.timeScale,
// as in the engine: a game paused with timeScale 0 keeps its music going; AudioListener::SetPause is what
// stops it. Stepping at the frame start means a source played during one frame has advanced by exactly the
// next frame's time when that frame's scripts read it. Made by the first source or listener call that needs it.
class AudioSystem final : public EngineSystem {
public:
    [[nodiscard]] static AudioSystem& Get();
    [[nodiscard]] static AudioSystem* TryGet();

    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);

    [[nodiscard]] float GetListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume) { listenerVolume_ = volume; }
    [[nodiscard]] bool IsListenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

    void OnFrameStart() override;

private:
    std::vector<Ref<AudioSource>> sources_;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
};

}  // namespace engine
