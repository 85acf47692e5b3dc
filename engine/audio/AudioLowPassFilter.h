#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

template <typename T>
class TypeTable;

// Muffles the audio source on the same object (sounds heard under water) while enabled.
class AudioLowPassFilter final : public Behaviour {
public:
    float cutoffFrequency = 5000.0f;  // hertz, 10..22000
    float lowpassResonanceQ = 1.0f;

    static void Describe(TypeTable<AudioLowPassFilter>& table);
};

}  // namespace engine
