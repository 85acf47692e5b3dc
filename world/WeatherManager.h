#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Light;
class Material;
class ParticleSystem;
}  // namespace engine

// Switches the scene between day, night and rain: the skybox, the sun light's colour and intensity, and the rain
// effect. Lives on a weather object of the gameplay scene; its controls call the two operations.
class WeatherManager final : public engine::Behaviour {
public:
    enum Mode { Day = 0, Night = 1, Rain = 2 };

    engine::Ref<engine::Light> directionalLight;
    engine::Ref<engine::ParticleSystem> rainEffect;
    engine::Ref<engine::Material> daySkybox;
    engine::Ref<engine::Material> nightSkybox;
    engine::Ref<engine::Material> rainSkybox;
    engine::Color dayColor{1.0f, 1.0f, 1.0f, 1.0f};
    float dayIntensity = 1.5f;
    engine::Color dayAmbientColor{1.0f, 1.0f, 1.0f, 1.0f};  // declared; not applied
    engine::Color nightColor{0.1f, 0.1f, 0.3f, 1.0f};
    float nightIntensity = 0.2f;
    engine::Color nightAmbientColor{0.1f, 0.1f, 0.3f, 1.0f};  // declared; not applied
    engine::Color rainColor{0.8f, 0.8f, 0.9f, 1.0f};
    float rainIntensity = 0.7f;
    engine::Color rainAmbientColor{0.8f, 0.8f, 0.9f, 1.0f};  // declared; not applied
    bool isRaining = false;  // the state ToggleRain flips; ChangeWeather leaves it alone

    // 0 day, 1 night, 2 rain; any other value does nothing.
    void ChangeWeather(int mode);
    // Rain after dry weather, day after rain, by isRaining alone.
    void ToggleRain();

    static void Describe(engine::TypeTable<WeatherManager>& table);

private:
    void Apply(const engine::Ref<engine::Material>& skybox, engine::Color color, float intensity, bool raining);
};
