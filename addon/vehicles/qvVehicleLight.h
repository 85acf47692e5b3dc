#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class LensFlare;
class Light;
}  // namespace engine
class qvMotorcycleInput;

// The common base of the motorcycle's lights: finds the motorcycle's input component above it, owns its light
// and an optional lens flare, and fades the flare in and out. A light with no input component above it stays
// dark.
class qvVehicleLight : public engine::Behaviour {
public:
    bool useImmediateOnOff = false;
    float fadeSpeed = 10.0f;  // flare fade per second
    float lightIntensity = 5.0f;
    float flareBrightness = 1.5f;
    engine::Ref<qvMotorcycleInput> vcInput;
    engine::Ref<engine::Light> vcLight;
    engine::Ref<engine::LensFlare> vcLensFlare;
    bool isActionEnabled = false;

    [[nodiscard]] virtual bool IsActionEnabled() const { return isActionEnabled; }
    // On a change, restarts the fade from the other end.
    virtual void SetIsActionEnabled(bool enabled);
    virtual void UpdateLensFlare(float deltaTime);

    static void Describe(engine::TypeTable<qvVehicleLight>& table);

protected:
    qvVehicleLight() = default;
    void Awake() override;
    void Start() override {}

    void SetLightIntensity(float intensity);
};
