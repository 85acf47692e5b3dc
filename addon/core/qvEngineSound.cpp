/*
 * Mixes looping engine layers from an RPM proportion and plays the vehicle's one-shot clips.
 * StartEngineSound sets the four RPM layers playing; UpdateSound only changes their volume and
 * pitch, so it does not start a stopped layer. PlaySound switches the reverse layer separately. A
 * missing RPM layer is logged once, while a missing reverse or one-shot source is passed over
 * silently.
 */
#include "addon/core/qvEngineSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"

using namespace engine;

namespace {

// Leaves a playing source alone, so repeated calls do not restart its loop.
void PlayIfStopped(const Ref<AudioSource>& ref) {
    if (AudioSource* source = ref.Resolve(); source != nullptr && !source->isPlaying()) {
        source->Play();
    }
}

void StopIfPlaying(const Ref<AudioSource>& ref) {
    if (AudioSource* source = ref.Resolve(); source != nullptr && source->isPlaying()) {
        source->Stop();
    }
}

}  // namespace

void qvEngineSound::StartEngineSound() {
    PlayIfStopped(idleAudioSource);
    PlayIfStopped(lowAudioSource);
    PlayIfStopped(midAudioSource);
    PlayIfStopped(highAudioSource);
}

void qvEngineSound::StopEngineSound() {
    // The reverse layer is not in this list; PlaySound switches it.
    for (const Ref<AudioSource>* layer : {&idleAudioSource, &lowAudioSource, &midAudioSource, &highAudioSource}) {
        if (AudioSource* source = layer->Resolve()) {
            source->Stop();
        }
    }
}

AudioSource* qvEngineSound::RequireLayer(const Ref<AudioSource>& layer, const char* name) {
    AudioSource* source = layer.Resolve();
    // One flag serves all four layers, so after the first report another missing layer is not
    // logged.
    if (source == nullptr && !reportedMissingLayer_) {
        reportedMissingLayer_ = true;
        Debug::LogError("qvEngineSound.UpdateSound: '{}' has no {}; its engine sound is not mixed",
                        GetGameObject().GetName(), name);
    }
    return source;
}

void qvEngineSound::UpdateSound(float rpmProportion, bool isInside) {
    // Clamping bounds both factors: volumeLevel runs from 0.5 to 1.2 and pitchLevel from 0.8 to
    // 1.5. At 0.8 they are 1.06 and 1.36.
    const float p = Mathf::Clamp01(rpmProportion);
    volumeLevel = 0.5f + 0.7f * p;
    pitchLevel = 0.8f + 0.7f * p;

    float low = 0.0f;
    float mid = 0.0f;
    if (rpmProportion < 0.5f) {
        low = Mathf::Clamp01(0.5f * rpmProportion);
        mid = Mathf::Clamp01(1.5f * low - 0.5f);
    } else {
        // At 0.8 low is 0.4 and mid is 0.6; both recede as the high layer takes over.
        low = Mathf::Clamp01(1.0f - 0.75f * p);
        mid = Mathf::Clamp01(1.0f - 0.5f * p);
    }
    // Silent up to half RPM, then rising in a straight line: 0.6 at 0.8 and 1 at full.
    const float high = Mathf::Clamp01(2.0f * p - 1.0f);

    const float volume = isInside ? inSidevolume : outSidevolume;
    lowRPM = low * volume;
    midRPM = mid * volume;
    highRPM = high * volume;

    const std::pair<const Ref<AudioSource>*, float> layers[] = {
        {&lowAudioSource, lowRPM}, {&midAudioSource, midRPM}, {&highAudioSource, highRPM}};
    // Must keep the order of layers, since one index pairs each source with the name logged for
    // it.
    const char* names[] = {"lowAudioSource", "midAudioSource", "highAudioSource"};
    for (std::size_t i = 0; i < 3; ++i) {
        AudioSource* source = RequireLayer(*layers[i].first, names[i]);
        if (source == nullptr) {
            // The first missing layer ends the mix: the sources after it, idle included, keep
            // their previous volume and pitch, though lowRPM, midRPM and highRPM already hold the
            // new weights.
            return;
        }
        // Heard from outside at 0.8 with outSidevolume 1, the high layer gets 1.06 * 0.6 = 0.636.
        source->volume = volumeLevel * layers[i].second;
        source->pitch = pitchLevel;
    }
    // Idle is scaled by the inside or outside volume but not by volumeLevel: with a volume of 1 it
    // falls from 1 at rest to 0.2 at 0.8.
    AudioSource* idle = RequireLayer(idleAudioSource, "idleAudioSource");
    if (idle == nullptr) {
        return;
    }
    // The idle layer fades out as the engine revs up.
    idle->volume = volume + (0.0f - volume) * p;
    idle->pitch = pitchLevel;
}

void qvEngineSound::PlaySound(AudioSourceType audioSourceType, bool play) {
    if (audioSourceType != AudioSourceType::ReverseSound) {
        return;
    }
    if (play) {
        PlayIfStopped(reverseAudioSource);
    } else {
        StopIfPlaying(reverseAudioSource);
    }
}

void qvEngineSound::PlayOneShot(AudioSourceType audioSourceType) {
    const Ref<AudioClip>* clip = nullptr;
    switch (audioSourceType) {
        case AudioSourceType::EngineStart: clip = &acEngineStart; break;
        case AudioSourceType::EngineStop: clip = &acEngineStop; break;
        case AudioSourceType::Brake: clip = &acBrake; break;
        case AudioSourceType::GearShifting: clip = &acGearShift; break;
        // Returning here for the other types means clip is never null below.
        default: return;
    }
    AudioSource* source = nonSpatialSource.Resolve();
    if (source == nullptr || !clip->IsValid()) {
        return;
    }
    source->PlayOneShot(*clip);
}

void qvEngineSound::Describe(TypeTable<qvEngineSound>& table) {
    table.Base<qvBehaviour>();
    table.Field("audioMixerGroup", &qvEngineSound::audioMixerGroup);
    table.Field("inSidevolume", &qvEngineSound::inSidevolume);
    table.Field("outSidevolume", &qvEngineSound::outSidevolume);
    table.Field("acEngineStart", &qvEngineSound::acEngineStart);
    table.Field("acEngineStop", &qvEngineSound::acEngineStop);
    table.Field("acBrake", &qvEngineSound::acBrake);
    table.Field("acGearShift", &qvEngineSound::acGearShift);
    table.Field("idleAudioSource", &qvEngineSound::idleAudioSource);
    table.Field("lowAudioSource", &qvEngineSound::lowAudioSource);
    table.Field("midAudioSource", &qvEngineSound::midAudioSource);
    table.Field("highAudioSource", &qvEngineSound::highAudioSource);
    table.Field("reverseAudioSource", &qvEngineSound::reverseAudioSource);
    table.Field("nonSpatialSource", &qvEngineSound::nonSpatialSource);
    table.Field("isReversing", &qvEngineSound::isReversing);
    table.Field("volumeLevel", &qvEngineSound::volumeLevel);
    table.Field("pitchLevel", &qvEngineSound::pitchLevel);
    table.Field("lowRPM", &qvEngineSound::lowRPM);
    table.Field("midRPM", &qvEngineSound::midRPM);
    table.Field("highRPM", &qvEngineSound::highRPM);
    table.Operation("StartEngineSound", &qvEngineSound::StartEngineSound);
    table.Operation("StopEngineSound", &qvEngineSound::StopEngineSound);
}
