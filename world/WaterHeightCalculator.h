#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// The height of a travelling sine wave over the plane y = 0: amplitude x sin(speed x t + frequency x (x, z) .
// direction), t the game time since start. Lives on a floating body (the jet ski), which asks it for the surface.
class WaterHeightCalculator final : public engine::Behaviour {
public:
    float waveAmplitude = 1.0f;                 // meters
    float waveFrequency = 1.0f;                 // radians per meter along waveDirection
    float waveSpeed = 1.0f;                     // radians per second
    engine::Vector2 waveDirection{1.0f, 0.0f};  // over world x and z

    // Meters above y = 0; position.y is not used.
    [[nodiscard]] float GetWaterHeightAtPosition(engine::Vector3 position) const;

    static void Describe(engine::TypeTable<WaterHeightCalculator>& table);
};
