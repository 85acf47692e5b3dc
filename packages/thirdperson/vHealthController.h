#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/DamageRecord.h"

namespace engine {
class GameObject;
}

// Health of anything that can be hurt: characters, vehicles, turrets. Holds current and maximum health and the
// dead flag, recovers health over time after a delay, and raises events on damage, health change and death.
// Lives on the object that is hurt; the recovery runs in Update.
class vHealthController : public engine::Behaviour {
public:
    int maxHealth = 100;
    float currentHealth = 100.0f;
    bool isDead = false;
    bool fillHealthOnStart = true;
    float healthRecovery = 0.0f;       // health points per second, once the delay has run out
    float healthRecoveryDelay = 0.0f;  // seconds after a loss before recovery starts
    float currentHealthRecoveryDelay = 0.0f;

    engine::Event<engine::Ref<engine::GameObject>> onDead;  // carries the dying object
    engine::Event<DamageRecord> onReceiveDamage;
    engine::Event<float> onChangeHealth;  // carries the new current health

    // Lowers health by the damage value; at 0 the object dies. Ignored once dead.
    virtual void TakeDamage(DamageRecord damage);
    // Adds `value` (negative to hurt), kept inside 0..maxHealth. A dead object stays dead.
    virtual void ChangeHealth(int value);
    // Adds `value` to the maximum (kept at 0 or above); the current health is kept inside the new maximum.
    virtual void ChangeMaxHealth(int value);
    // Full health and the dead flag cleared.
    void ResetHealth();
    // Sets the health to `health` (kept inside 0..maxHealth) and clears the dead flag.
    void ResetHealthTo(float health);

    [[nodiscard]] float GetCurrentHealth() const { return currentHealth; }
    [[nodiscard]] int GetMaxHealth() const { return maxHealth; }
    [[nodiscard]] bool IsDead() const { return isDead; }

    static void Describe(engine::TypeTable<vHealthController>& table);

protected:
    void Start() override;
    void Update() override;

    // Marks the object dead and raises onDead when the health has run out.
    void CheckHealth();
    void HealthRecovery(float deltaSeconds);
};
