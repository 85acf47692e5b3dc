/*
 * Fires a staggered row of particle effects when the motorcycle boosts forward. OnUpdate detects
 * the press through trigger and starts Play as a routine, whose handle blocks a second burst until
 * the row is done.
 */
#include "addon/vehicles/qvBoostExplostionPlayer.h"

#include "addon/core/qvParticlePlayer.h"
#include "addon/vehicles/MotorcycleEffectLink.h"

using namespace engine;

void qvBoostExplostionPlayer::Start() {
    waitInterval = interval;
    qvMotorcycleInput* input = motorcycle_effect_link::Attach(*this, &qvBoostExplostionPlayer::OnUpdate);
    if (input == nullptr) {
        SetEnabled(false);
        return;
    }
    vcInput = Ref<qvMotorcycleInput>(input);
    motorcycle_effect_link::AttachDeath(*this, *input, &qvBoostExplostionPlayer::OnDead);
}

void qvBoostExplostionPlayer::OnUpdate(float /*deltaTime*/) {
    const qvMotorcycle* motorcycle = motorcycle_effect_link::MotorcycleOf(vcInput);
    if (motorcycle == nullptr || !motorcycle->isEngineOn) {
        return;
    }
    if (!motorcycle->boostInput) {
        trigger = false;
        return;
    }
    // A press made at standstill or during a burst stays pending: if boost is still held once both
    // conditions clear, the burst starts then.
    if (motorcycle->localVelocityZ > 0.0f && !trigger && !coroutine.IsRunning()) {
        trigger = true;
        coroutine = StartRoutine(Play());
    }
}

Routine qvBoostExplostionPlayer::Play() {
    for (std::size_t i = 0; i < boostExplosionPlayers.size(); ++i) {
        if (qvParticlePlayer* player = boostExplosionPlayers[i].Resolve()) {
            player->Play();
        }
        // The wait follows the last effect too, and a missing player still uses its slot. Three
        // effects at 0.5 s start at 0, 0.5 and 1.0, and the routine ends at 1.5.
        co_await WaitSeconds(waitInterval);
    }
    coroutine = {};
}

void qvBoostExplostionPlayer::OnDead(Ref<GameObject> /*dying*/) {
    // Detach first, so that the input holds no callback into the object destroyed below.
    motorcycle_effect_link::Detach(*this, vcInput, &qvBoostExplostionPlayer::OnUpdate,
                                   &qvBoostExplostionPlayer::OnDead);
    StopAllRoutines();
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void qvBoostExplostionPlayer::Describe(TypeTable<qvBoostExplostionPlayer>& table) {
    table.Base<qvBehaviour>();
    table.Field("boostExplosionPlayers", &qvBoostExplostionPlayer::boostExplosionPlayers);
    table.Field("interval", &qvBoostExplostionPlayer::interval);
}
