/*
 * Computes the surface height on demand from the wave fields and the game clock, and keeps no
 * state between calls.
 */
#include "world/WaterHeightCalculator.h"

#include "engine/core/Time.h"

#include <cmath>

using namespace engine;

float WaterHeightCalculator::GetWaterHeightAtPosition(Vector3 position) const {
    // A direction that is not of unit length also scales the frequency: (2, 0) halves the
    // wavelength of (1, 0).
    const float along = position.x * waveDirection.x + position.z * waveDirection.y;
    return waveAmplitude * std::sin(waveSpeed * Time::time() + waveFrequency * along);
}

void WaterHeightCalculator::Describe(TypeTable<WaterHeightCalculator>& table) {
    table.Field("waveAmplitude", &WaterHeightCalculator::waveAmplitude);
    table.Field("waveFrequency", &WaterHeightCalculator::waveFrequency);
    table.Field("waveSpeed", &WaterHeightCalculator::waveSpeed);
    table.Field("waveDirection", &WaterHeightCalculator::waveDirection);
}
