/*
 * Keeps one record of sky, fog and ambient light values and serves its fields through static
 * getters and setters. Every accessor goes through GetSettings, which picks the record afresh on
 * each call: the running engine's own, or a shared fallback when no engine runs. Values written
 * before an engine starts stay in the fallback and are not carried over into the engine's record.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {
namespace {

// The initial values are what the getters return until a setter has run.
struct Settings {
    Ref<Material> skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
};

// Holds the settings for the life of one engine; it takes part in no frame phase.
class RenderSettingsStore final : public EngineSystem {
public:
    Settings settings;
};

// Outside a running engine (start-up code, tools) the settings live here instead.
Settings& GetSettings() {
    // The returned reference points into the current engine's store, so use it at once and do not
    // keep it past that engine's life.
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) {
        // Built on first use and kept until the process ends, so all code running without an
        // engine shares it.
        static Settings detached;
        return detached;
    }
    if (auto* store = engine->GetSystem<RenderSettingsStore>()) {
        return store->settings;
    }
    // The first access in an engine lands here, so even a getter can add the system. The engine
    // takes ownership, and later calls find the store through GetSystem.
    return engine->AddSystem(std::make_unique<RenderSettingsStore>()).settings;
}

}  // namespace

Ref<Material> RenderSettings::skybox() {
    return GetSettings().skybox;
}
void RenderSettings::SetSkybox(Ref<Material> material) {
    GetSettings().skybox = material;
}

bool RenderSettings::fog() {
    return GetSettings().fog;
}
void RenderSettings::SetFog(bool enabled) {
    GetSettings().fog = enabled;
}
Color RenderSettings::fogColor() {
    return GetSettings().fogColor;
}
void RenderSettings::SetFogColor(Color color) {
    GetSettings().fogColor = color;
}
float RenderSettings::fogDensity() {
    return GetSettings().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    GetSettings().fogDensity = density;
}
FogMode RenderSettings::fogMode() {
    return GetSettings().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    GetSettings().fogMode = mode;
}
float RenderSettings::fogStartDistance() {
    return GetSettings().fogStartDistance;
}
void RenderSettings::SetFogStartDistance(float distance) {
    GetSettings().fogStartDistance = distance;
}
float RenderSettings::fogEndDistance() {
    return GetSettings().fogEndDistance;
}
void RenderSettings::SetFogEndDistance(float distance) {
    GetSettings().fogEndDistance = distance;
}

Color RenderSettings::ambientLight() {
    return GetSettings().ambientLight;
}
void RenderSettings::SetAmbientLight(Color color) {
    GetSettings().ambientLight = color;
}
float RenderSettings::ambientIntensity() {
    return GetSettings().ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float intensity) {
    GetSettings().ambientIntensity = intensity;
}

}  // namespace engine
