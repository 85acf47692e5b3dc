#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <string>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The engine sound of the add-on's vehicles: four looping layers (idle, low, mid, high) mixed by the engine's
// RPM proportion, a looping reverse layer, and one-shots (start, stop, brake, gear shift) on a flat source.
// Lives on the vehicle's object; the motorcycle starts and stops it with its engine and feeds it every update.
class qvEngineSound : public qvBehaviour {
public:
    enum class AudioSourceType {
        EngineStart = 0,
        EngineStop = 1,
        IdleSound = 2,
        LowSound = 3,
        MidSound = 4,
        HighSound = 5,
        ReverseSound = 6,
        Brake = 7,
        GearShifting = 8,
    };

    std::string audioMixerGroup;  // the engine sources' mixer group, by name
    float inSidevolume = 0.5f;    // spelling fixed by design
    float outSidevolume = 1.0f;   // spelling fixed by design
    engine::Ref<engine::AudioClip> acEngineStart;
    engine::Ref<engine::AudioClip> acEngineStop;
    engine::Ref<engine::AudioClip> acBrake;
    engine::Ref<engine::AudioClip> acGearShift;
    engine::Ref<engine::AudioSource> idleAudioSource;
    engine::Ref<engine::AudioSource> lowAudioSource;
    engine::Ref<engine::AudioSource> midAudioSource;
    engine::Ref<engine::AudioSource> highAudioSource;
    engine::Ref<engine::AudioSource> reverseAudioSource;
    engine::Ref<engine::AudioSource> nonSpatialSource;
    bool isReversing = false;
    // The last mix: layer volume factor and pitch, then the three layer weights with the master volume applied.
    float volumeLevel = 0.0f;
    float pitchLevel = 0.0f;
    float lowRPM = 0.0f;
    float midRPM = 0.0f;
    float highRPM = 0.0f;

    // Plays each of the four RPM layers that is not already playing.
    virtual void StartEngineSound();
    virtual void StopEngineSound();
    // Mixes the layers for `rpmProportion` (0..1), heard from inside or outside the vehicle.
    virtual void UpdateSound(float rpmProportion, bool isInside);
    // Only the reverse layer: on or off.
    virtual void PlaySound(AudioSourceType audioSourceType, bool play);
    // The start, stop, brake and gear-shift clips, once each, on the flat source; other types play nothing.
    virtual void PlayOneShot(AudioSourceType audioSourceType);

    static void Describe(engine::TypeTable<qvEngineSound>& table);

private:
    // The four RPM layers, in mixing order; an unset one is reported once per sound.
    [[nodiscard]] engine::AudioSource* RequireLayer(const engine::Ref<engine::AudioSource>& layer, const char* name);

    bool reportedMissingLayer_ = false;
};
