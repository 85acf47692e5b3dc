#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {

class Material;

// Values as the engine stores them in scene data.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's sky, fog and ambient light. Each running engine has its own settings, starting from the
// engine's defaults, so a new engine (a test, a fresh start) never sees an old one's sky; the scene loader
// and the game write them, the window reads them.
class RenderSettings final {
public:
    [[nodiscard]] static Ref<Material> skybox();
    static void SetSkybox(Ref<Material> material);

    [[nodiscard]] static bool fog();
    static void SetFog(bool enabled);
    [[nodiscard]] static Color fogColor();
    static void SetFogColor(Color color);
    [[nodiscard]] static float fogDensity();  // for the exponential modes
    static void SetFogDensity(float density);
    [[nodiscard]] static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    [[nodiscard]] static float fogStartDistance();  // meters, linear mode
    static void SetFogStartDistance(float distance);
    [[nodiscard]] static float fogEndDistance();  // meters, linear mode
    static void SetFogEndDistance(float distance);

    [[nodiscard]] static Color ambientLight();
    static void SetAmbientLight(Color color);
    [[nodiscard]] static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);
};

}  // namespace engine
