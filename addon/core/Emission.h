#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Component;
class ParticleSystem;
}  // namespace engine

// A particle system's emission as the scene authored it, taken when an effect component is enabled, so that
// later scaling is always relative to the authored values and never compounds.
struct Emission {
    struct Burst {
        float burstConstant = 0.0f;     // the count of a constant burst
        float burstConstantMin = 0.0f;  // the range of a two-constant burst
        float burstConstantMax = 0.0f;
    };

    float rateOverTimeMultiplier = 0.0f;
    float rateOverDistanceMultiplier = 0.0f;
    std::vector<Burst> bursts;

    [[nodiscard]] static Emission Capture(const engine::ParticleSystem& system);

    // The enable step both effect bases share: every particle system of the owner's object and its children,
    // each one's authored emission captured, and each one's emission switched off.
    static void CaptureAll(const engine::Component& owner, std::vector<engine::Ref<engine::ParticleSystem>>& systems,
                           std::vector<Emission>& emissions);
    // A later enable step: the systems captured the first time are switched off again. Capturing again would
    // take the last scaled values as the authored ones, and scaling would compound.
    static void SwitchOffAll(const std::vector<engine::Ref<engine::ParticleSystem>>& systems);

    // Scales the authored emission of `system` (the one this was captured from) without switching it on or
    // off: with bursts, lets out each burst's authored count times `multiplier` at once (a two-constant burst
    // draws its count between the two first), truncated; without bursts, sets both rates to the authored
    // rates times `multiplier`.
    void EmitScaled(engine::ParticleSystem& system, float multiplier) const;

    // A particle count from a float, truncated towards zero; negative, not-a-number and huge values are kept
    // inside 0..int max instead of overflowing.
    [[nodiscard]] static int TruncatedCount(float value);
};
