#pragma once

#include "addon/core/Emission.h"
#include "addon/core/qvBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

// A one-off effect (explosion, splash, hit): plays every particle system on its object and below together
// with a sound, and can watch for the end to tidy itself away. When first enabled it finds the systems and
// keeps their authored emission; every enable switches emission off until Play.
class qvParticlePlayer : public qvBehaviour {
public:
    // Tidy the object away once the effect has finished (after Play).
    bool useAutoDestroy = false;
    // Tidying deactivates the object instead of destroying it, so a pool can reuse it.
    bool onlyDeactivate = true;
    std::vector<engine::Ref<engine::AudioClip>> audioClipList;
    // The effect has finished only once its sound has ended too.
    bool waitForAudio = true;
    // Raised once the effect has finished, before the object is tidied away.
    engine::Event<> OnFinishAction;
    // Replaced on enable by the systems on this object and its children.
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    int particleCount = 0;
    // The authored emission of each system, in the order of particleSystems. Spelling fixed by design.
    std::vector<Emission> emissons;
    engine::Ref<engine::AudioSource> audioSource;
    // Seconds between two looks at whether the effect is still alive.
    float delay100MS = 0.1f;
    // The running finish check, if any.
    engine::RoutineHandle coroutine;

    // The authored bursts or rates scaled by `multiplier`; emission is neither switched on nor off.
    virtual void Emit(float multiplier);
    // Waits while each system in turn is alive, then (with waitForAudio) while the sound plays; then raises
    // OnFinishAction and deactivates or destroys the object.
    virtual engine::Routine CheckIfAlive();
    // Emission off and every system stopped (live particles finish); the sound stops.
    virtual void Stop();
    // Emission on and every system played, the authored emission let out once, a random clip played, and with
    // useAutoDestroy the finish check (re)started.
    virtual void Play();

    static void Describe(engine::TypeTable<qvParticlePlayer>& table);

protected:
    void OnEnable() final;

private:
    [[nodiscard]] bool IsSystemAlive(std::size_t index) const;
    [[nodiscard]] bool IsAudioPlaying() const;
    void FinishEffect();

    bool emissionCaptured_ = false;  // the systems and their authored emission are taken at the first enable only
};
