/*
 * Records how particle systems were set up to emit, silences them, and later emits scaled amounts
 * from that record. CaptureAll fills two lists in step, so the emission at an index belongs to the
 * system at the same index, and EmitScaled must be given that matching system. Scaling reads the
 * stored numbers rather than the live rates, which it may have overwritten itself on an earlier
 * call.
 */
#include "addon/core/Emission.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;

void Emission::CaptureAll(const Component& owner, std::vector<Ref<ParticleSystem>>& systems,
                          std::vector<Emission>& emissions) {
    systems.clear();
    emissions.clear();
    for (ParticleSystem* system : owner.GetComponentsInChildren<ParticleSystem>()) {
        systems.emplace_back(system);
        emissions.push_back(Capture(*system));
        system->emission().enabled = false;
    }
}

void Emission::SwitchOffAll(const std::vector<Ref<ParticleSystem>>& systems) {
    for (const Ref<ParticleSystem>& ref : systems) {
        // A reference that no longer resolves is skipped, and its slot stays so the indexes still
        // line up with the captured emissions.
        if (ParticleSystem* system = ref.Resolve()) {
            system->emission().enabled = false;
        }
    }
}

Emission Emission::Capture(const ParticleSystem& system) {
    const ParticleSystem::EmissionModule& module = system.emission();
    Emission emission;
    emission.rateOverTimeMultiplier = module.rateOverTimeMultiplier();
    emission.rateOverDistanceMultiplier = module.rateOverDistanceMultiplier();
    for (const ParticleSystem::Burst& burst : module.GetBursts()) {
        emission.bursts.push_back({burst.count.constant(), burst.count.constantMin, burst.count.constantMax});
    }
    return emission;
}

void Emission::EmitScaled(ParticleSystem& system, float multiplier) const {
    ParticleSystem::EmissionModule& module = system.emission();
    // A system with bursts never has its rates touched, even if it was authored with both.
    if (bursts.empty()) {
        module.SetRateOverTimeMultiplier(rateOverTimeMultiplier * multiplier);
        module.SetRateOverDistanceMultiplier(rateOverDistanceMultiplier * multiplier);
        return;
    }
    const std::vector<ParticleSystem::Burst>& live = module.GetBursts();
    // The live burst list can differ in length from the captured one, so only indexes present in
    // both are used.
    const std::size_t count = std::min(bursts.size(), live.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Burst& authored = bursts[i];
        // The mode comes from the live burst but the numbers come from the capture.
        const float base = live[i].count.mode == MinMaxCurveMode::TwoConstants
                               ? Random::Range(authored.burstConstantMin, authored.burstConstantMax)
                               : authored.burstConstant;
        // A base of 10 at multiplier 0.25 gives 2.5 and emits 2; a base of 3 at 0.3 gives 0.9 and
        // emits nothing.
        const int particles = TruncatedCount(base * multiplier);
        if (particles > 0) {
            system.Emit(particles);
        }
    }
}

int Emission::TruncatedCount(float value) {
    // Half of int max stays convertible after rounding to float, whereas int max itself would
    // round up to 2^31 and overflow the cast.
    constexpr auto kLargest = static_cast<float>(std::numeric_limits<int>::max() / 2);
    if (!(value > 0.0f)) {
        return 0;
    }
    return static_cast<int>(std::trunc(std::min(value, kLargest)));
}
