/*
 * Plays a particle effect once for each press of boost, using trigger to tell a new press from a
 * held one.
 */
#include "addon/vehicles/qvBoostOneShotPlayer.h"

#include "addon/vehicles/MotorcycleEffectLink.h"

using namespace engine;

void qvBoostOneShotPlayer::Start() {
    // These replace whatever values the base's fields held.
    useAutoDestroy = false;
    onlyDeactivate = true;
    waitForAudio = true;
    qvMotorcycleInput* input = motorcycle_effect_link::Attach(*this, &qvBoostOneShotPlayer::onUpdate);
    if (input == nullptr) {
        SetEnabled(false);
        return;
    }
    vcInput = Ref<qvMotorcycleInput>(input);
}

void qvBoostOneShotPlayer::onUpdate(float /*deltaTime*/) {
    const qvMotorcycle* motorcycle = motorcycle_effect_link::MotorcycleOf(vcInput);
    if (motorcycle == nullptr || !motorcycle->isEngineOn) {
        return;
    }
    if (!motorcycle->boostInput) {
        // Releasing boost rearms the effect, but just while the engine runs, since the test above
        // returns first.
        trigger = false;
        return;
    }
    if (!trigger) {
        trigger = true;
        Play();
    }
}

void qvBoostOneShotPlayer::Describe(TypeTable<qvBoostOneShotPlayer>& table) {
    table.Base<qvParticlePlayer>();
}
