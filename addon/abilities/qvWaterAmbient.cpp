/*
 * Sets the volumes of an above-water and an under-water audio source from this object's height
 * relative to the swimmer's water surface. Awake looks up the low-pass filter and leaves the
 * component unavailable; Init stores the swimmer and makes it available only when both sources and
 * the swimmer are set. From then on Update measures the depth, adjusts the volumes while the hero
 * is in water, and uses isOnAction to tell entering and leaving the water from staying in it.
 */
#include "addon/abilities/qvWaterAmbient.h"

#include "addon/abilities/qvSwimming.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

using namespace engine;

void qvWaterAmbient::Awake() {
    const AudioSource* above = aboveWaterAudioSource.Resolve();
    if (above != nullptr && underWaterAudioSource) {
        aboveWaterAudioLowPassFilter = above->GetGameObject().GetComponent<AudioLowPassFilter>();
    } else if (debugMode) {
        Debug::LogError("[qvWaterAmbient]AudioSource has not been assigned");
    }
    SetIsAvailable(false);
}

void qvWaterAmbient::Init(Ref<qvSwimming> swimmer) {
    swimming = swimmer;
    SetIsAvailable(aboveWaterAudioSource && underWaterAudioSource && swimming);
    // Only Always is started here. For InWater, Update starts the sound when the hero enters the
    // water.
    if (aboveWaterAmbientType != AboveWaterAmbientType::Always) {
        return;
    }
    if (AudioSource* above = aboveWaterAudioSource.Resolve()) {
        above->volume = IsAvailable() ? maxAboveWaterVolume : 0.0f;
        if (IsAvailable()) {
            above->Play();
        } else {
            above->Stop();
        }
    }
}

void qvWaterAmbient::Update() {
    if (!IsAvailable()) {
        return;
    }
    const qvSwimming* swimmer = swimming.Resolve();
    AudioSource* above = aboveWaterAudioSource.Resolve();
    AudioSource* under = underWaterAudioSource.Resolve();
    if (swimmer == nullptr || above == nullptr || under == nullptr) {
        return;
    }
    bool inWater = swimmer->IsInWaterByType();
    distanceToWaterSurface = GetTransform().GetPosition().y - swimmer->GetWaterSurfaceLevel();
    // The zero test keeps the division below from dividing by zero. With a maximum depth of 5, a
    // camera 2 metres under gives 2 / 5 = 0.4: an above-water maximum of 0.3 then plays at 0.18
    // and an under-water maximum of 1 at 0.4.
    if (distanceToWaterSurface >= 0.0f || maxUnderWaterAmbientDepth == 0.0f) {
        underWaterProportion = 0.0f;
    } else {
        underWaterProportion = Mathf::Clamp01(-distanceToWaterSurface / maxUnderWaterAmbientDepth);
    }
    // Out of water the surface level reads 0, so a camera below y = 0 (a cellar, a tunnel) must not count as
    // under water: the filter follows the camera's depth only while the hero is in water.
    if (AudioLowPassFilter* filter = aboveWaterAudioLowPassFilter.Resolve()) {
        filter->SetEnabled(inWater && distanceToWaterSurface < 0.0f);
    }
    if (inWater) {
        if (aboveWaterAmbientType == AboveWaterAmbientType::InWater) {
            above->volume = maxAboveWaterVolume * (1.0f - underWaterProportion);
            // isOnAction is still false on the first update in water, so Play is called on entry
            // and later updates only change the volume. The flag is set after both sources have
            // checked it.
            if (!isOnAction) {
                above->Play();
            }
        }
        if (useUnderWaterAmbient) {
            under->volume = underWaterProportion * maxUnderWaterVolume;
            if (!isOnAction) {
                under->Play();
            }
        }
        isOnAction = true;
        return;
    }
    if (isOnAction) {
        isOnAction = false;
        // An Always sound is not stopped here and plays on out of water.
        if (aboveWaterAmbientType == AboveWaterAmbientType::InWater) {
            above->volume = 0.0f;
            above->Stop();
        }
        under->volume = 0.0f;
        under->Stop();
    }
}

void qvWaterAmbient::Describe(TypeTable<qvWaterAmbient>& table) {
    table.Base<qvBehaviour>();
    table.Field("aboveWaterAmbientType", &qvWaterAmbient::aboveWaterAmbientType);
    table.Field("aboveWaterAudioSource", &qvWaterAmbient::aboveWaterAudioSource);
    table.Field("maxAboveWaterVolume", &qvWaterAmbient::maxAboveWaterVolume);
    table.Field("useUnderWaterAmbient", &qvWaterAmbient::useUnderWaterAmbient);
    table.Field("underWaterAudioSource", &qvWaterAmbient::underWaterAudioSource);
    table.Field("maxUnderWaterAmbientDepth", &qvWaterAmbient::maxUnderWaterAmbientDepth);
    table.Field("maxUnderWaterVolume", &qvWaterAmbient::maxUnderWaterVolume);
    table.Field("debugMode", &qvWaterAmbient::debugMode);
}
