/*
 * Turns a weather mode into one look for the scene. ChangeWeather picks the set of fields for the
 * mode, and Apply pushes that set to the render settings, the sun and the rain particles.
 * ToggleRain goes through the same path, steered by its own flag.
 */
#include "world/WeatherManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

void WeatherManager::ChangeWeather(int mode) {
    switch (mode) {
        case Day: Apply(daySkybox, dayColor, dayIntensity, false); break;
        case Night: Apply(nightSkybox, nightColor, nightIntensity, false); break;
        case Rain: Apply(rainSkybox, rainColor, rainIntensity, true); break;
        default: break;
    }
}

void WeatherManager::ToggleRain() {
    // The old value chooses the mode because the flag flips first: false selects Rain, true
    // selects Day, even if it was night before the rain.
    const bool wasRaining = isRaining;
    isRaining = !isRaining;
    ChangeWeather(wasRaining ? Day : Rain);
}

// Rain already falling keeps falling: switching to rain twice does not restart it.
void WeatherManager::Apply(const Ref<Material>& skybox, Color color, float intensity, bool raining) {
    // Set before the lookups, so the sky changes even when no sun or rain effect is bound.
    RenderSettings::SetSkybox(skybox);
    // An unresolved light skips the sun alone; the rain below is still handled.
    if (Light* sun = directionalLight.Resolve()) {
        sun->color = color;
        sun->intensity = intensity;
    }
    ParticleSystem* rain = rainEffect.Resolve();
    if (rain == nullptr) {
        return;
    }
    if (raining && !rain->isPlaying()) {
        rain->Play();
    } else if (!raining && rain->isPlaying()) {
        rain->Stop();
    }
}

// Each string is given apart from its member pointer, so renaming a member in C++ leaves the
// published name as it was.
void WeatherManager::Describe(TypeTable<WeatherManager>& table) {
    table.Field("directionalLight", &WeatherManager::directionalLight);
    table.Field("rainEffect", &WeatherManager::rainEffect);
    table.Field("daySkybox", &WeatherManager::daySkybox);
    table.Field("nightSkybox", &WeatherManager::nightSkybox);
    table.Field("rainSkybox", &WeatherManager::rainSkybox);
    table.Field("dayColor", &WeatherManager::dayColor);
    table.Field("dayIntensity", &WeatherManager::dayIntensity);
    table.Field("dayAmbientColor", &WeatherManager::dayAmbientColor);
    table.Field("nightColor", &WeatherManager::nightColor);
    table.Field("nightIntensity", &WeatherManager::nightIntensity);
    table.Field("nightAmbientColor", &WeatherManager::nightAmbientColor);
    table.Field("rainColor", &WeatherManager::rainColor);
    table.Field("rainIntensity", &WeatherManager::rainIntensity);
    table.Field("rainAmbientColor", &WeatherManager::rainAmbientColor);
    table.Field("isRaining", &WeatherManager::isRaining);
    table.Operation("ChangeWeather", &WeatherManager::ChangeWeather);
    table.Operation("ToggleRain", &WeatherManager::ToggleRain);
}
