/*
 * Keeps a particle effect in step with the boost input, checked on every update, and removes its
 * own object when the motorcycle dies.
 */
#include "addon/vehicles/qvBoostPlayer.h"

#include "addon/vehicles/MotorcycleEffectLink.h"

using namespace engine;

void qvBoostPlayer::Start() {
    qvMotorcycleInput* input = motorcycle_effect_link::Attach(*this, &qvBoostPlayer::OnUpdate);
    if (input == nullptr) {
        SetEnabled(false);
        return;
    }
    vcInput = Ref<qvMotorcycleInput>(input);
    motorcycle_effect_link::AttachDeath(*this, *input, &qvBoostPlayer::OnDead);
}

void qvBoostPlayer::OnUpdate(float /*deltaTime*/) {
    const qvMotorcycle* motorcycle = motorcycle_effect_link::MotorcycleOf(vcInput);
    if (motorcycle == nullptr) {
        return;
    }
    if (motorcycle->isEngineOn) {
        isOnAction = true;
        if (motorcycle->boostInput) {
            // Called on every update while boost is held, not just on the press.
            Play();
        } else {
            Stop();
        }
        return;
    }
    // isOnAction makes the stop happen once after the engine goes off; later updates with the
    // engine off do nothing.
    if (isOnAction) {
        Stop();
        isOnAction = false;
    }
}

void qvBoostPlayer::OnDead(Ref<GameObject> /*dying*/) {
    // Detaching comes before the destroy, while this object can still be named as the listener.
    motorcycle_effect_link::Detach(*this, vcInput, &qvBoostPlayer::OnUpdate, &qvBoostPlayer::OnDead);
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void qvBoostPlayer::Describe(TypeTable<qvBoostPlayer>& table) {
    table.Base<qvParticlePlayer>();
}
