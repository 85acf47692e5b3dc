/*
 * Sets up a light and its optional lens flare dark, then lets callers switch them through
 * SetIsActionEnabled and fade the flare through UpdateLensFlare. The switch puts the flare at the
 * opposite end of its range, and repeated updates bring it to the value that isActionEnabled
 * selects.
 */
#include "addon/vehicles/qvVehicleLight.h"

#include "addon/vehicles/qvMotorcycleInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"

using namespace engine;

void qvVehicleLight::Awake() {
    // The light is set up dark before anything else, so one without a motorcycle above it stays dark.
    vcLight = Ref<Light>(GetComponent<Light>());
    if (Light* light = vcLight.Resolve()) {
        light->intensity = 0.0f;
        light->renderMode = LightRenderMode::ForceVertex;
        // The flare is looked up only when there is a light, so without one UpdateLensFlare
        // returns early.
        vcLensFlare = Ref<LensFlare>(GetComponent<LensFlare>());
        if (LensFlare* flare = vcLensFlare.Resolve()) {
            light->flare.clear();
            flare->color = light->color;
            flare->brightness = 0.0f;
            flare->fadeSpeed = fadeSpeed;
        }
    }
    vcInput = Ref<qvMotorcycleInput>(GetComponentInParent<qvMotorcycleInput>(true));
}

void qvVehicleLight::SetLightIntensity(float intensity) {
    if (Light* light = vcLight.Resolve()) {
        light->intensity = intensity;
    }
}

void qvVehicleLight::SetIsActionEnabled(bool enabled) {
    // Repeating the current value must not restart the flare's fade.
    if (enabled == isActionEnabled) {
        return;
    }
    isActionEnabled = enabled;
    SetLightIntensity(enabled ? 0.0f : lightIntensity);
    if (LensFlare* flare = vcLensFlare.Resolve()) {
        flare->brightness = enabled ? 0.0f : flareBrightness;
    }
}

void qvVehicleLight::UpdateLensFlare(float deltaTime) {
    LensFlare* flare = vcLensFlare.Resolve();
    if (flare == nullptr) {
        return;
    }
    // Each update covers a share of the remaining gap: with fadeSpeed 10 and a 0.02 s step the
    // share is 0.2, so a flare heading for 1.5 goes from 0 to 0.3, then 0.54.
    const float target = isActionEnabled ? flareBrightness : 0.0f;
    flare->brightness =
        useImmediateOnOff ? target : Mathf::Lerp(flare->brightness, target, Mathf::Clamp01(fadeSpeed * deltaTime));
}

void qvVehicleLight::Describe(TypeTable<qvVehicleLight>& table) {
    table.Field("useImmediateOnOff", &qvVehicleLight::useImmediateOnOff);
    table.Field("fadeSpeed", &qvVehicleLight::fadeSpeed);
    table.Field("lightIntensity", &qvVehicleLight::lightIntensity);
    table.Field("flareBrightness", &qvVehicleLight::flareBrightness);
}
