/*
 * Plays a group of particle systems and a sound as one effect and can clean up its object
 * afterwards. OnEnable captures the systems and their emission, Play starts everything, and with
 * useAutoDestroy it also starts CheckIfAlive. That routine polls the systems and then the sound,
 * and hands over to FinishEffect, which raises the finish event before the object is deactivated
 * or destroyed. The coroutine handle links these steps, so that a new Play can replace a check
 * that is still running.
 */
#include "addon/core/qvParticlePlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

void qvParticlePlayer::OnEnable() {
    if (emissionCaptured_) {
        Emission::SwitchOffAll(particleSystems);
    } else {
        Emission::CaptureAll(*this, particleSystems, emissons);
        // Taken once with the capture, and used by CheckIfAlive as its number of systems to wait
        // for.
        particleCount = static_cast<int>(particleSystems.size());
        emissionCaptured_ = true;
    }
    // A source set in the scene on another object stays when this object has none of its own.
    if (AudioSource* own = GetComponent<AudioSource>()) {
        audioSource = Ref<AudioSource>(own);
    }
}

void qvParticlePlayer::Emit(float multiplier) {
    for (std::size_t i = 0; i < particleSystems.size() && i < emissons.size(); ++i) {
        if (ParticleSystem* system = particleSystems[i].Resolve()) {
            emissons[i].EmitScaled(*system, multiplier);
        }
    }
}

Routine qvParticlePlayer::CheckIfAlive() {
    // Waiting on the systems one after another lasts as long as the longest-lived one: with
    // lifetimes of 1 and 3 seconds, the second wait covers only the remaining 2.
    for (std::size_t i = 0; i < static_cast<std::size_t>(particleCount); ++i) {
        // The end is seen at the next poll, so the finish can come about one delay late.
        while (IsSystemAlive(i)) {
            co_await WaitSeconds(delay100MS);
        }
    }
    // Calling Stop also ends this wait, since it stops the source.
    while (waitForAudio && IsAudioPlaying()) {
        co_await WaitSeconds(delay100MS);
    }
    FinishEffect();
}

void qvParticlePlayer::Stop() {
    for (const Ref<ParticleSystem>& ref : particleSystems) {
        if (ParticleSystem* system = ref.Resolve()) {
            system->emission().enabled = false;
            system->Stop(ParticleScope::WithChildren);
        }
    }
    if (AudioSource* source = audioSource.Resolve()) {
        source->Stop();
    }
}

void qvParticlePlayer::Play() {
    for (const Ref<ParticleSystem>& ref : particleSystems) {
        if (ParticleSystem* system = ref.Resolve()) {
            system->emission().enabled = true;
            system->Play();
        }
    }
    // Emit does not touch the emission switch, so the loop above turns it on first. A multiplier
    // of 1 lets out the authored amount.
    Emit(1.0f);
    if (AudioSource* source = audioSource.Resolve()) {
        // With an empty list the source plays whatever clip it already holds.
        if (!audioClipList.empty()) {
            const int pick = Random::Range(0, static_cast<int>(audioClipList.size()));
            source->clip = audioClipList[static_cast<std::size_t>(pick)];
        }
        source->Play();
    }
    if (!useAutoDestroy) {
        return;
    }
    // Without this, a check from an earlier Play would keep running beside the new one, and both
    // could reach FinishEffect.
    if (coroutine.IsRunning()) {
        StopRoutine(coroutine);
    }
    coroutine = StartRoutine(CheckIfAlive());
}

bool qvParticlePlayer::IsSystemAlive(std::size_t index) const {
    // particleCount and the list are both public, so the count may exceed the list. An index past
    // the end counts as finished, as does a system that no longer resolves, so neither can hold up
    // the check.
    if (index >= particleSystems.size()) {
        return false;
    }
    const ParticleSystem* system = particleSystems[index].Resolve();
    return system != nullptr && system->IsAlive();
}

bool qvParticlePlayer::IsAudioPlaying() const {
    const AudioSource* source = audioSource.Resolve();
    return source != nullptr && source->isPlaying();
}

// Deactivating stops this very routine; the engine keeps a running routine's frame alive until it returns.
void qvParticlePlayer::FinishEffect() {
    // Cleared before the event, so a listener that calls Play does not find this check running and
    // stop the routine it is being called from.
    coroutine = {};
    OnFinishAction.Invoke();
    // A deactivated object keeps its capture. Enabling it again only switches emission off, so
    // Play must be called to restart the effect.
    if (onlyDeactivate) {
        GetGameObject().SetActive(false);
        return;
    }
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void qvParticlePlayer::Describe(TypeTable<qvParticlePlayer>& table) {
    table.Base<qvBehaviour>();
    table.Field("useAutoDestroy", &qvParticlePlayer::useAutoDestroy);
    table.Field("onlyDeactivate", &qvParticlePlayer::onlyDeactivate);
    table.Field("audioClipList", &qvParticlePlayer::audioClipList);
    table.Field("waitForAudio", &qvParticlePlayer::waitForAudio);
    table.Field("particleSystems", &qvParticlePlayer::particleSystems);
    table.Field("audioSource", &qvParticlePlayer::audioSource);
    table.Operation("Emit", &qvParticlePlayer::Emit);
    table.Operation("CheckIfAlive", &qvParticlePlayer::CheckIfAlive);
    table.Operation("Stop", &qvParticlePlayer::Stop);
    table.Operation("Play", &qvParticlePlayer::Play);
}
