// The shared body of vObjectPooling and vObjectPoolingZone; included by their two sources only.
#pragma once

#include "world/vObjectPoolingFamily.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "packages/thirdperson/AIController.h"
#include "packages/thirdperson/AIMotor.h"
#include "packages/thirdperson/AIShooterManager.h"
#include "packages/thirdperson/AIStateMachineController.h"
#include "packages/thirdperson/DestroyAfterTime.h"
#include "packages/thirdperson/ItemCollection.h"
#include "packages/thirdperson/Ragdoll.h"
#include "packages/thirdperson/ShooterAI.h"
#include "packages/thirdperson/WaypointArea.h"
#include "packages/thirdperson/vAnimatorParameters.h"
#include "world/vSpawnerSettings.h"
#include "world/vZonePosition.h"

#include <type_traits>

namespace pooling_detail {

constexpr float kHideDelay = 5.0f;  // seconds a dead body lies before it is hidden

}  // namespace pooling_detail

template <typename Owner>
void vObjectPoolingFamily<Owner>::Start() {
    if (engine::Transform* pool = Pool.Resolve()) {
        GetTransform().SetParent(pool);
    }
    const Owner* owner = AISpawner.Resolve();
    if (owner == nullptr) {
        return;
    }
    if (owner->SpawnType == vTypeSpawner::FSM_AI) {
        PrepareAI();
    } else {
        HookItem();
    }
}

// A pooled character must survive its death whole: no parts removed, no self-destruction.
template <typename Owner>
void vObjectPoolingFamily<Owner>::PrepareAI() const {
    AIMotor* motor = GetGameObject().template GetComponent<AIMotor>();
    if (motor == nullptr) {
        return;
    }
    motor->removeComponentsAfterDie = false;
    if (DestroyAfterTime* timer = GetGameObject().template GetComponent<DestroyAfterTime>()) {
        engine::Object::Destroy(engine::Ref<engine::Object>(timer));
    }
}

template <typename Owner>
void vObjectPoolingFamily<Owner>::HookItem() {
    ItemCollection* collection = GetGameObject().template GetComponent<ItemCollection>();
    if (collection == nullptr) {
        return;
    }
    collection_ = engine::Ref<ItemCollection>(collection);
    pickUpListener_ = collection->OnPressActionInput.AddListener([this] { DesactivateItem(); });
    const Owner* owner = AISpawner.Resolve();
    if (owner != nullptr && owner->UsePoolingsystem == vGenerationSystem::Object_Pooling) {
        collection->destroyAfter = false;
    }
}

template <typename Owner>
void vObjectPoolingFamily<Owner>::OnDestroy() {
    if (ItemCollection* collection = collection_.Resolve()) {
        collection->OnPressActionInput.RemoveListener(pickUpListener_);
    }
}

template <typename Owner>
void vObjectPoolingFamily<Owner>::Update() {
    const Owner* owner = AISpawner.Resolve();
    if (owner == nullptr || owner->SpawnType != vTypeSpawner::FSM_AI || onDeadAI) {
        return;
    }
    const AIMotor* motor = GetGameObject().template GetComponent<AIMotor>();
    if (motor != nullptr && motor->currentHealth <= 0.0f) {
        OnDead();
    }
}

template <typename Owner>
void vObjectPoolingFamily<Owner>::OnDead() {
    onDeadAI = true;
    if (Boss) {
        OnBossDeath();
    } else {
        LowerOwnerCount();
    }
    if (AIMotor* motor = GetGameObject().template GetComponent<AIMotor>()) {
        if (engine::Animator* animator = motor->animator.Resolve(); animator != nullptr && animator->GetController()) {
            animator->SetBool(vAnimatorParameters::IsDead, true);
        }
        motor->SetEnabled(false);
    }
    if (engine::Transform* pool = Pool.Resolve()) {
        GetTransform().SetParent(pool);
    }
    if (const vSpawnerSettings* spawner = FindSpawner(); spawner != nullptr && spawner->EnableLootsystem) {
        SpawnLoot(engine::Ref<engine::GameObject>(&GetGameObject()));
    }
    hideRoutine_ = StartRoutine(DisableAIOnDead());
}

template <typename Owner>
void vObjectPoolingFamily<Owner>::LowerOwnerCount() const {
    if (Owner* owner = AISpawner.Resolve(); owner != nullptr && owner->spawned > 0) {
        --owner->spawned;
    }
}

template <typename Owner>
void vObjectPoolingFamily<Owner>::OnBossDeath() const {
    Owner* owner = AISpawner.Resolve();
    if (owner == nullptr) {
        return;
    }
    if (owner->DeactivateGeneratorKillingBoss) {
        owner->MaxSpawn = 0;
    }
    if constexpr (std::is_same_v<Owner, vSpawnerSettings>) {
        KillAllOfWave(*owner);
    }
}

// The characters die through their own per-frame check in the next frame, each lowering the count once.
template <typename Owner>
void vObjectPoolingFamily<Owner>::KillAllOfWave(const vSpawnerSettings& owner) const {
    const int wave = GetBossWave();
    if (wave < 0 || wave >= static_cast<int>(owner.Waves.size()) ||
        !owner.Waves[static_cast<std::size_t>(wave)].KillAllAiByKillingTheBoss) {
        return;
    }
    const engine::Transform* pool = Pool.Resolve();
    if (pool == nullptr) {
        return;
    }
    for (engine::Transform* child : pool->GetChildren()) {
        AIMotor* motor = child->GetGameObject().template GetComponent<AIMotor>();
        if (motor != nullptr && motor->currentHealth > 0.0f) {
            motor->currentHealth = 0.0f;
        }
    }
}

template <typename Owner>
engine::Routine vObjectPoolingFamily<Owner>::DisableAIOnDead() {
    co_await engine::WaitSeconds(pooling_detail::kHideDelay);
    if (AIMotor* motor = GetGameObject().template GetComponent<AIMotor>()) {
        motor->SetEnabled(true);
    }
    if (Ragdoll* ragdoll = GetGameObject().template GetComponent<Ragdoll>()) {
        ragdoll->ResetRagdoll();
    }
    const vSpawnerSettings* spawner = FindSpawner();
    if (spawner != nullptr && spawner->DestroyGameObject) {
        engine::Object::Destroy(engine::Ref<engine::Object>(&GetGameObject()));
        co_return;
    }
    GetGameObject().SetActive(false);
}

template <typename Owner>
bool vObjectPoolingFamily<Owner>::IsHiding() const {
    return engine::World::Current().IsRoutineRunning(hideRoutine_);
}

template <typename Owner>
void vObjectPoolingFamily<Owner>::EnableAI(bool Enable) {
    if (!Enable) {
        GetGameObject().SetActive(false);
        return;
    }
    // A body reused before its hide routine ran would otherwise be hidden (still counted) while alive.
    if (IsHiding()) {
        StopRoutine(hideRoutine_);
    }
    hideRoutine_ = {};
    onDeadAI = false;
    const Owner* owner = AISpawner.Resolve();
    if (owner == nullptr || owner->SpawnType != vTypeSpawner::FSM_AI) {
        return;
    }
    ReviveAI();
}

template <typename Owner>
void vObjectPoolingFamily<Owner>::ReviveAI() const {
    AIMotor* motor = GetGameObject().template GetComponent<AIMotor>();
    if (motor == nullptr) {
        return;
    }
    motor->ResetHealth();
    motor->SetEnabled(true);
    if (Ragdoll* ragdoll = GetGameObject().template GetComponent<Ragdoll>()) {
        ragdoll->ResetRagdoll();
    }
    if (AIStateMachineController* brain = GetGameObject().template GetComponent<AIStateMachineController>()) {
        brain->currentState = AIStateMachineController::AIState::Idle;
    }
    if (auto* ai = dynamic_cast<AIController*>(motor)) {
        ai->ClearTarget();
        ai->Stop();
    }
    if (auto* shooter = dynamic_cast<ShooterAI*>(motor)) {
        if (AIShooterManager* guns = shooter->shooterManager.Resolve()) {
            guns->ReloadWeaponNow(ShooterManager::AmmoSource::Free);
        }
    }
}

template <typename Owner>
void vObjectPoolingFamily<Owner>::DesactivateItem() {
    onDeadAI = true;
    GetGameObject().SetActive(false);
    if (engine::Transform* pool = Pool.Resolve()) {
        GetTransform().SetParent(pool);
    }
    if (!Boss) {
        LowerOwnerCount();
    }
}

template <typename Owner>
void vObjectPoolingFamily<Owner>::SpawnLoot(engine::Ref<engine::GameObject> /*deadObject*/) {
    vSpawnerSettings* spawner = FindSpawner();
    if (spawner == nullptr) {
        return;
    }
    ItemCollection* collection = nullptr;
    for (const vLootType& entry : spawner->table) {
        if (!(engine::Random::value() < static_cast<float>(entry.dropRate))) {
            continue;
        }
        if (collection == nullptr) {
            const engine::GameObject* container = spawner->collectionObject.Resolve();
            if (container == nullptr) {
                engine::Debug::LogWarning("vSpawnerSettings on '{}': loot dropped but collectionObject is unset",
                                          spawner->GetGameObject().GetName());
                return;
            }
            engine::GameObject& made =
                engine::Instantiate(*container, GetTransform().GetPosition(), engine::Quaternion::identity);
            made.SetActive(true);
            collection = made.GetComponent<ItemCollection>();
            spawner->onCreate.Invoke();
            if (collection == nullptr) {
                engine::Debug::LogWarning("vSpawnerSettings on '{}': the loot container '{}' has no ItemCollection",
                                          spawner->GetGameObject().GetName(), container->GetName());
                return;
            }
        }
        const int count = entry.max > entry.min ? engine::Random::Range(entry.min, entry.max) : entry.min;
        if (entry.item.stackable) {
            collection->items.emplace_back(entry.item.id, count, false);
            continue;
        }
        for (int i = 0; i < count; ++i) {
            collection->items.emplace_back(entry.item.id, 1, false);
        }
    }
}

template <typename Owner>
vSpawnerSettings* vObjectPoolingFamily<Owner>::FindSpawner() const {
    if constexpr (std::is_same_v<Owner, vSpawnerSettings>) {
        return AISpawner.Resolve();
    } else {
        const Owner* zone = AISpawner.Resolve();
        return zone != nullptr ? zone->AISpawner.Resolve() : nullptr;
    }
}
