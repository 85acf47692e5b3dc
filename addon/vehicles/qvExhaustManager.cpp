/*
 * Drives the exhaust particles from the motorcycle's state. Awake gathers the emitters, Start
 * attaches OnUpdate to the motorcycle's input component, and each OnUpdate turns throttle or speed
 * into one 0..1 proportion that sets start speed, start size and emission alike on every emitter.
 * With the engine off, or no motorcycle to be found, the emission is set to zero instead.
 */
#include "addon/vehicles/qvExhaustManager.h"

#include "addon/core/qvParticleEmitter.h"
#include "addon/vehicles/MotorcycleEffectLink.h"
#include "engine/core/Mathf.h"

using namespace engine;

void qvExhaustManager::Awake() {
    exhaustEmitters.clear();
    for (qvParticleEmitter* emitter : GetComponentsInChildren<qvParticleEmitter>(false)) {
        exhaustEmitters.emplace_back(emitter);
    }
}

void qvExhaustManager::Start() {
    // Without an input component the exhaust stays enabled and inert.
    if (qvMotorcycleInput* input = motorcycle_effect_link::Attach(*this, &qvExhaustManager::OnUpdate)) {
        vcInput = Ref<qvMotorcycleInput>(input);
    }
}

void qvExhaustManager::OnUpdate(float /*deltaTime*/) {
    const qvMotorcycle* motorcycle = motorcycle_effect_link::MotorcycleOf(vcInput);
    if (motorcycle == nullptr || !motorcycle->isEngineOn) {
        for (const Ref<qvParticleEmitter>& ref : exhaustEmitters) {
            if (qvParticleEmitter* emitter = ref.Resolve()) {
                emitter->Emit(0.0f);
            }
        }
        return;
    }
    // Braking and reversing count as throttle too.
    const float proportion = Mathf::Clamp01(
        motorcycle->input.z >= throttleInputThreshold ? motorcycle->speedProportion : motorcycle->throttleInputAbs);
    // Maps the shared proportion onto a range: with the default emission of 5 to 50, a proportion
    // of 0.5 gives 5 + 45 * 0.5 = 27.5. At the default threshold a throttle of 0.2 is used as it
    // is, while 0.35 or more hands over to speedProportion, so full throttle at a standstill still
    // gives the minimum values.
    auto lerp = [proportion](const qvFloatMinMax& range) { return range.min + (range.max - range.min) * proportion; };
    for (const Ref<qvParticleEmitter>& ref : exhaustEmitters) {
        if (qvParticleEmitter* emitter = ref.Resolve()) {
            emitter->SetStartSpeed(lerp(speedMinMax));
            emitter->SetStartSize(lerp(sizeMinMax));
            emitter->Emit(lerp(emissionMinMax));
        }
    }
}

void qvExhaustManager::Describe(TypeTable<qvExhaustManager>& table) {
    table.Base<qvBehaviour>();
    table.Field("throttleInputThreshold", &qvExhaustManager::throttleInputThreshold);
    table.Field("startExhaustDuration", &qvExhaustManager::startExhaustDuration);
    table.Field("emissionMinMax", &qvExhaustManager::emissionMinMax);
    table.Field("sizeMinMax", &qvExhaustManager::sizeMinMax);
    table.Field("speedMinMax", &qvExhaustManager::speedMinMax);
    table.Field("isExhaustOn", &qvExhaustManager::isExhaustOn);
}
