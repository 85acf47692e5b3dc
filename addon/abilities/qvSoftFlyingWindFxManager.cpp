/*
 * Drives a wind particle effect from the speed of the flight found among its parents. Start binds
 * the flight and the health, Update maps the speed to particle speed and emission on every frame,
 * and the death event removes the whole effect object. The subscription id is the state that ties
 * Start, OnDestroy and Unsubscribe together.
 */
#include "addon/abilities/qvSoftFlyingWindFxManager.h"

#include "addon/abilities/qvSoftFlying.h"
#include "addon/core/qvParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "packages/thirdperson/vHealthController.h"

using namespace engine;

void qvSoftFlyingWindFxManager::Awake() {
    windFxEmitter = GetComponentInChildren<qvParticleEmitter>(true);
}

void qvSoftFlyingWindFxManager::Start() {
    softFlying = GetComponentInParent<qvSoftFlying>(true);
    healthController = GetComponentInParent<vHealthController>(true);
    vHealthController* health = healthController.Resolve();
    if (!softFlying || health == nullptr) {
        // With no flight or no health to follow, only this component is removed; OnDead removes
        // the object.
        Destroy(Ref<Object>(this));
        return;
    }
    // Drops an earlier subscription first, so that there is never more than one.
    Unsubscribe();
    deathSubscription_ = health->onDead.Subscribe(*this, &qvSoftFlyingWindFxManager::OnDead);
}

void qvSoftFlyingWindFxManager::Update() {
    const qvSoftFlying* flying = softFlying.Resolve();
    if (flying == nullptr || !flying->isOnAction) {
        Emit(0.0f);
        return;
    }
    // The clamp keeps both results within their limits: with the default ranges, a proportion of
    // 0.5 gives speed 20 and emission 25.
    float p = Mathf::Clamp01(flying->speedProportion);
    speed.current = speed.min + p * (speed.max - speed.min);
    emission.current = emission.min + p * (emission.max - emission.min);
    if (qvParticleEmitter* emitter = windFxEmitter.Resolve()) {
        emitter->SetStartSpeed(speed.current);
    }
    Emit(emission.current);
}

void qvSoftFlyingWindFxManager::OnDead(Ref<GameObject> /*character*/) {
    Emit(0.0f);
    Destroy(Ref<Object>(&GetGameObject()));
}

// The hero outlives its wind when the effect is removed by hand or with its object: a death event raised
// afterwards must not reach a component that is gone.
void qvSoftFlyingWindFxManager::OnDestroy() {
    Unsubscribe();
}

void qvSoftFlyingWindFxManager::Emit(float value) {
    if (qvParticleEmitter* emitter = windFxEmitter.Resolve()) {
        emitter->Emit(value);
    }
}

void qvSoftFlyingWindFxManager::Unsubscribe() {
    if (deathSubscription_ == 0) {
        return;
    }
    if (vHealthController* health = healthController.Resolve()) {
        health->onDead.Unsubscribe(deathSubscription_);
    }
    // Cleared even when the health is gone, so a second call returns early.
    deathSubscription_ = 0;
}

void qvSoftFlyingWindFxManager::Describe(TypeTable<qvSoftFlyingWindFxManager>& table) {
    table.Base<qvBehaviour>();
    table.Field("speed", &qvSoftFlyingWindFxManager::speed);
    table.Field("emission", &qvSoftFlyingWindFxManager::emission);
    table.Field("windFxEmitter", &qvSoftFlyingWindFxManager::windFxEmitter);
}
