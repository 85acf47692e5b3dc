#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

#include <string>

namespace engine {

template <typename T>
class TypeTable;

// Values as the engine stores them in scene data.
enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };

// A light source (the sun, head lights, brake lights). State for the window to draw; nothing here lights
// anything headless.
class Light final : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;      // meters; point and spot lights
    float spotAngle = 30.0f;  // degrees, the full cone
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    LightRenderMode renderMode = LightRenderMode::Auto;
    int cullingMask = -1;  // layers lit, one bit per layer
    std::string flare;     // the flare drawn with the light, by name; empty for none

    static void Describe(TypeTable<Light>& table);
};

}  // namespace engine
