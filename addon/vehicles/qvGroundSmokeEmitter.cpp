/*
 * Switches ground dust on and off with the motorcycle's speed. Start hooks OnUpdate and OnDead to
 * the motorcycle's input and disables the component when there is none; OnDead unhooks both before
 * destroying the object.
 */
#include "addon/vehicles/qvGroundSmokeEmitter.h"

#include "addon/vehicles/MotorcycleEffectLink.h"

using namespace engine;

void qvGroundSmokeEmitter::Start() {
    qvMotorcycleInput* input = motorcycle_effect_link::Attach(*this, &qvGroundSmokeEmitter::OnUpdate);
    if (input == nullptr) {
        SetEnabled(false);
        return;
    }
    vcInput = Ref<qvMotorcycleInput>(input);
    motorcycle_effect_link::AttachDeath(*this, *input, &qvGroundSmokeEmitter::OnDead);
}

void qvGroundSmokeEmitter::OnUpdate(float /*deltaTime*/) {
    const qvMotorcycle* motorcycle = motorcycle_effect_link::MotorcycleOf(vcInput);
    if (motorcycle == nullptr) {
        return;
    }
    if (motorcycle->isEngineOn) {
        isOnAction = true;
        // All or nothing: with the default threshold, 4.9 km/h multiplies the emission by 0 and
        // 5.0 by 1.
        EmitMultiply(motorcycle->maxSpeed.current >= speedThreshold ? 1.0f : 0.0f);
        return;
    }
    // isOnAction remembers that the engine was running, so the zero is sent once after it stops,
    // not on every update.
    if (isOnAction) {
        EmitMultiply(0.0f);
        isOnAction = false;
    }
}

void qvGroundSmokeEmitter::OnDead(Ref<GameObject> /*dying*/) {
    motorcycle_effect_link::Detach(*this, vcInput, &qvGroundSmokeEmitter::OnUpdate, &qvGroundSmokeEmitter::OnDead);
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void qvGroundSmokeEmitter::Describe(TypeTable<qvGroundSmokeEmitter>& table) {
    table.Base<qvParticleEmitter>();
    table.Field("speedThreshold", &qvGroundSmokeEmitter::speedThreshold);
}
