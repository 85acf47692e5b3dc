/*
 * Controls a group of particle systems through two parallel lists: the systems, and the emission
 * captured from each at the first enable. The scaling methods work from the captured values rather
 * than from the systems' present ones, so calls do not build on each other. OnEnable has to run
 * before the rate and emit methods have any effect, since they walk both lists together.
 * References are resolved on each call, and a system that no longer resolves is skipped.
 */
#include "addon/core/qvParticleEmitter.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

void qvParticleEmitter::OnEnable() {
    if (emissionCaptured_) {
        // Later enables keep the first capture. Capturing again could record rates left by
        // SetRateOverTime or Emit as if they were the authored ones.
        Emission::SwitchOffAll(particleSystems);
    } else {
        Emission::CaptureAll(*this, particleSystems, emissons);
        emissionCaptured_ = true;
    }
    // A source set in the scene on another object stays when this object has none of its own.
    if (AudioSource* own = GetComponent<AudioSource>()) {
        audioSource = Ref<AudioSource>(own);
    }
}

void qvParticleEmitter::PlayOneShot() {
    AudioSource* source = audioSource.Resolve();
    if (source == nullptr || audioClipList.empty()) {
        return;
    }
    // The index relies on the integer range leaving out its upper bound: three clips give 0, 1 or
    // 2. The empty list was ruled out above.
    source->clip = audioClipList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(audioClipList.size())))];
    // With the default range of 0.2 the pitch lies between 0.8 and 1.2.
    source->pitch = Random::Range(1.0f - randomPitchRange, 1.0f + randomPitchRange);
    source->Play();
}

void qvParticleEmitter::SetStartSpeed(float speed) {
    for (const Ref<ParticleSystem>& ref : particleSystems) {
        if (ParticleSystem* system = ref.Resolve()) {
            system->main().startSpeed = speed;
        }
    }
}

void qvParticleEmitter::SetStartSize(float size) {
    for (const Ref<ParticleSystem>& ref : particleSystems) {
        if (ParticleSystem* system = ref.Resolve()) {
            system->main().startSize = size;
        }
    }
}

void qvParticleEmitter::SetRateOverTime(float multiplier) {
    // Index i must mean the same system in both lists. Both lengths are tested because the lists
    // are public and could come to differ in size.
    for (std::size_t i = 0; i < particleSystems.size() && i < emissons.size(); ++i) {
        if (ParticleSystem* system = particleSystems[i].Resolve()) {
            // An authored rate of 10 with multiplier 0.5 gives 5, however many times this is
            // called.
            system->emission().SetRateOverTimeMultiplier(emissons[i].rateOverTimeMultiplier * multiplier);
        }
    }
}

void qvParticleEmitter::EmitMultiply(float multiplier) {
    for (std::size_t i = 0; i < particleSystems.size() && i < emissons.size(); ++i) {
        ParticleSystem* system = particleSystems[i].Resolve();
        if (system == nullptr) {
            continue;
        }
        // The switch is set before EmitScaled runs, and a multiplier of 0 skips the scaled
        // emission entirely.
        system->emission().enabled = multiplier != 0.0f;
        if (multiplier != 0.0f) {
            emissons[i].EmitScaled(*system, multiplier);
        }
    }
}

void qvParticleEmitter::Emit(float value) {
    for (std::size_t i = 0; i < particleSystems.size() && i < emissons.size(); ++i) {
        ParticleSystem* system = particleSystems[i].Resolve();
        if (system == nullptr) {
            continue;
        }
        system->emission().enabled = value != 0.0f;
        if (value == 0.0f) {
            continue;
        }
        if (emissons[i].bursts.empty()) {
            // The value is the rate itself here, not a factor on the authored rate: 20 sets 20
            // even if the authored rate was 5.
            system->emission().SetRateOverTimeMultiplier(value);
            continue;
        }
        // Every burst count this engine models is a constant or a pair of constants, so each burst emits.
        const int particles = Emission::TruncatedCount(value);
        // A value of 3.7 becomes 3, so a system with two bursts emits 6 particles. A value of 0.4
        // becomes 0 and emits none, although emission has been switched on.
        for (std::size_t burst = 0; burst < emissons[i].bursts.size() && particles > 0; ++burst) {
            system->Emit(particles);
        }
    }
    // Outside the loop, so the sound starts once per call and not once per system.
    PlayOneShot();
}

void qvParticleEmitter::Describe(TypeTable<qvParticleEmitter>& table) {
    table.Base<qvBehaviour>();
    table.Field("randomPitchRange", &qvParticleEmitter::randomPitchRange);
    table.Field("audioClipList", &qvParticleEmitter::audioClipList);
    table.Field("audioSource", &qvParticleEmitter::audioSource);
    table.Field("particleSystems", &qvParticleEmitter::particleSystems);
    table.Operation("PlayOneShot", &qvParticleEmitter::PlayOneShot);
    table.Operation("SetStartSpeed", &qvParticleEmitter::SetStartSpeed);
    table.Operation("SetStartSize", &qvParticleEmitter::SetStartSize);
    table.Operation("SetRateOverTime", &qvParticleEmitter::SetRateOverTime);
    table.Operation("EmitMultiply", &qvParticleEmitter::EmitMultiply);
    table.Operation("Emit", &qvParticleEmitter::Emit);
}
