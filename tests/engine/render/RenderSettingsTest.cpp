/*
 * Checks the default render settings and that they belong to an engine, although they are reached
 * through static functions. The test changes the fixture engine's settings, starts a second engine
 * inside a block, and looks at the first one's values again afterwards.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using RenderSettingsTest = testing_support::EngineFixture;

TEST_F(RenderSettingsTest, EachEngineStartsFromTheDefaultSky) {
    EXPECT_FALSE(RenderSettings::skybox());
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
    EXPECT_EQ(RenderSettings::ambientIntensity(), 1.0f);

    Material& night = Material::Create("NightSky");
    RenderSettings::SetSkybox(Ref<Material>(night));
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::gray);
    RenderSettings::SetFogDensity(0.05f);
    RenderSettings::SetAmbientLight(Color(0.1f, 0.1f, 0.3f));
    // Compares addresses, so the setting must refer to this very material and not to a copy.
    EXPECT_EQ(RenderSettings::skybox().Resolve(), &night);

    {
        // While this engine lives, the static accessors read its settings. It ends with the block,
        // and the checks below see the first engine's values again.
        Engine fresh;
        EXPECT_FALSE(RenderSettings::skybox());
        EXPECT_FALSE(RenderSettings::fog());
        EXPECT_EQ(RenderSettings::fogDensity(), 0.01f);
    }

    // (An engine shutting down frees every asset, so the sky material itself is gone now.)
    EXPECT_TRUE(RenderSettings::fog()) << "the first engine's settings are its own";
    EXPECT_EQ(RenderSettings::fogColor(), Color::gray);
    EXPECT_EQ(RenderSettings::fogDensity(), 0.05f);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.1f, 0.1f, 0.3f));
}

}  // namespace
