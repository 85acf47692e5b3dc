#pragma once

#include "addon/core/Emission.h"
#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

// Drives every particle system on its object and below as one effect whose strength game code sets each
// frame (exhaust, sparks, wake), with an optional one-shot sound. When first enabled it finds the systems and
// keeps their authored emission; every enable switches emission off until someone asks for it.
//
// The systems' main modules are reached through `particleSystems` rather than kept in a list of their own:
// a module lives inside its system, and we do not hold pointers into other components across frames.
class qvParticleEmitter : public qvBehaviour {
public:
    // The one-shot sound's pitch is 1 plus or minus up to this.
    float randomPitchRange = 0.2f;
    std::vector<engine::Ref<engine::AudioClip>> audioClipList;
    engine::Ref<engine::AudioSource> audioSource;
    // Replaced on enable by the systems on this object and its children.
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    // The authored emission of each system, in the order of particleSystems. Spelling fixed by design.
    std::vector<Emission> emissons;

    // A random clip of audioClipList at a random pitch on audioSource; nothing without either.
    virtual void PlayOneShot();
    // Every system's start speed (meters per second) becomes this constant.
    virtual void SetStartSpeed(float speed);
    // Every system's start size (meters) becomes this constant.
    virtual void SetStartSize(float size);
    // Every system's rate over time becomes its authored rate times `multiplier`.
    virtual void SetRateOverTime(float multiplier);
    // 0 switches emission off; otherwise emission on and the authored bursts or rates scaled by `multiplier`.
    virtual void EmitMultiply(float multiplier);
    // 0 switches emission off; otherwise emission on, and then a system with bursts lets out `value`
    // particles (truncated) per burst at once, and one without sets its rate over time to `value`. Then the
    // one-shot sound.
    virtual void Emit(float value);

    static void Describe(engine::TypeTable<qvParticleEmitter>& table);

protected:
    void OnEnable() override;

private:
    bool emissionCaptured_ = false;  // the systems and their authored emission are taken at the first enable only
};
