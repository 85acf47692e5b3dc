/*
 * Keeps a health value between 0 and its maximum, with death as a latch that only the reset
 * methods release. Damage and healing both pass through ChangeHealth, which clamps, restarts the
 * recovery delay on a loss, reports the value and then tests for death. Update adds the slow
 * recovery on its own path.
 */
#include "packages/thirdperson/vHealthController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

using namespace engine;

void vHealthController::Start() {
    if (fillHealthOnStart) {
        currentHealth = static_cast<float>(maxHealth);
    }
}

void vHealthController::Update() {
    HealthRecovery(Time::deltaTime());
}

void vHealthController::TakeDamage(DamageRecord damage) {
    if (isDead) {
        return;
    }
    damage.receiver = &GetTransform();
    ChangeHealth(-damage.damageValue);
    // Raised last: listeners see the lowered health, and for a deadly hit onDead has already been
    // raised.
    onReceiveDamage.Invoke(damage);
}

void vHealthController::ChangeHealth(int value) {
    if (isDead) {
        return;
    }
    // At 30 health a value of -50 gives 0, not -20; at 90 of 100 a value of 25 gives 100.
    currentHealth = Mathf::Clamp(currentHealth + static_cast<float>(value), 0.0f, static_cast<float>(maxHealth));
    // Only a loss restarts the delay; healing leaves a running one as it is.
    if (value < 0) {
        currentHealthRecoveryDelay = healthRecoveryDelay;
    }
    onChangeHealth.Invoke(currentHealth);
    CheckHealth();
}

void vHealthController::ChangeMaxHealth(int value) {
    maxHealth = Mathf::Max(0, maxHealth + value);
    currentHealth = Mathf::Min(currentHealth, static_cast<float>(maxHealth));
}

void vHealthController::ResetHealth() {
    ResetHealthTo(static_cast<float>(maxHealth));
}

void vHealthController::ResetHealthTo(float health) {
    currentHealth = Mathf::Clamp(health, 0.0f, static_cast<float>(maxHealth));
    currentHealthRecoveryDelay = 0.0f;
    isDead = false;
    onChangeHealth.Invoke(currentHealth);
}

void vHealthController::CheckHealth() {
    if (isDead || currentHealth > 0.0f) {
        return;
    }
    currentHealth = 0.0f;
    // Set before onDead, so a listener that deals more damage is turned away and death is reported
    // once until a reset.
    isDead = true;
    onDead.Invoke(Ref<GameObject>(&GetGameObject()));
}

void vHealthController::HealthRecovery(float deltaSeconds) {
    if (isDead || healthRecovery <= 0.0f || currentHealth >= static_cast<float>(maxHealth)) {
        return;
    }
    // The frame that uses up the delay still adds nothing; recovery begins on the next one. At 5
    // points per second a frame of 0.02 seconds then adds 0.1.
    if (currentHealthRecoveryDelay > 0.0f) {
        currentHealthRecoveryDelay -= deltaSeconds;
        return;
    }
    currentHealth = Mathf::Min(currentHealth + healthRecovery * deltaSeconds, static_cast<float>(maxHealth));
    onChangeHealth.Invoke(currentHealth);
}

void vHealthController::Describe(TypeTable<vHealthController>& table) {
    table.Field("maxHealth", &vHealthController::maxHealth);
    table.Field("currentHealth", &vHealthController::currentHealth);
    table.Field("isDead", &vHealthController::isDead);
    table.Field("fillHealthOnStart", &vHealthController::fillHealthOnStart);
    table.Field("healthRecovery", &vHealthController::healthRecovery);
    table.Field("healthRecoveryDelay", &vHealthController::healthRecoveryDelay);
    table.Operation("ChangeHealth", &vHealthController::ChangeHealth);
    table.Operation("ChangeMaxHealth", &vHealthController::ChangeMaxHealth);
    table.Operation("ResetHealth", &vHealthController::ResetHealth);
}
