#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class AudioLowPassFilter;
class AudioSource;
}  // namespace engine
class qvSwimming;

// The water atmosphere heard from the camera: an above-water sound that fades out as the camera sinks, an
// under-water sound that fades in, and a low-pass filter on the above-water sound while the camera is under the
// surface. Lives on the main camera or a child of it; the swimmer hands itself over at its start-up.
class qvWaterAmbient : public qvBehaviour {
public:
    // None: the above-water sound is never touched; InWater: faded while the hero is in water; Always: played
    // at full volume from Init on.
    enum class AboveWaterAmbientType { None = 0, InWater = 1, Always = 2 };

    AboveWaterAmbientType aboveWaterAmbientType = AboveWaterAmbientType::InWater;
    engine::Ref<engine::AudioSource> aboveWaterAudioSource;
    float maxAboveWaterVolume = 0.3f;
    bool useUnderWaterAmbient = true;
    engine::Ref<engine::AudioSource> underWaterAudioSource;
    float maxUnderWaterAmbientDepth = 5.0f;  // metres of camera depth at which the under-water mix is complete
    float maxUnderWaterVolume = 1.0f;
    bool debugMode = false;

    // Run-time state.
    bool isAvailable = false;
    bool isOnAction = false;              // the ambient is running
    float distanceToWaterSurface = 0.0f;  // metres: camera height minus the surface level
    float underWaterProportion = 0.0f;    // 0 at and above the surface, 1 at maxUnderWaterAmbientDepth and deeper

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    // Takes the swimmer whose water the ambient follows.
    virtual void Init(engine::Ref<qvSwimming> swimming);

    static void Describe(engine::TypeTable<qvWaterAmbient>& table);

protected:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::AudioLowPassFilter> aboveWaterAudioLowPassFilter;
    engine::Ref<qvSwimming> swimming;
};
