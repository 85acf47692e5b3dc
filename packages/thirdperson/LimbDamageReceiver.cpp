/*
 * Passes a hit on one limb to the character's health controller after scaling it. Start only warns
 * when there is no controller; TakeDamage repeats the lookup through FindHealthController, so a
 * controller that appears above the limb later is still found.
 */
#include "packages/thirdperson/LimbDamageReceiver.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/vHealthController.h"

using namespace engine;

void LimbDamageReceiver::Start() {
    if (FindHealthController() == nullptr) {
        Debug::LogWarning("LimbDamageReceiver: limb '{}' has no health controller above it", GetGameObject().GetName());
    }
}

void LimbDamageReceiver::TakeDamage(DamageRecord damage) {
    vHealthController* health = FindHealthController();
    if (health == nullptr) {
        Debug::LogWarning("LimbDamageReceiver.TakeDamage: limb '{}' has no health controller above it",
                          GetGameObject().GetName());
        return;
    }

    // The cast drops the fraction: 15 points at a multiplier of 0.5 become 7, and 1 point becomes
    // 0, which is still passed on.
    damage.damageValue = static_cast<int>(static_cast<float>(damage.damageValue) * damageMultiplier);
    damage.receiver = Ref<Transform>(&GetTransform());
    // Only ever switches the flag on: with overrideReaction false, a record that already ignores
    // reactions keeps doing so.
    if (overrideReaction) {
        damage.ignoreReaction = true;
    }
    onReceiveDamage.Invoke(damage);
    health->TakeDamage(damage);
}

// Looked up lazily too, so a limb hit before its own start step (spawned and shot in one frame) still counts.
vHealthController* LimbDamageReceiver::FindHealthController() {
    if (vHealthController* health = healthController.Resolve()) {
        return health;
    }
    healthController = GetGameObject().GetComponentInParent<vHealthController>();
    return healthController.Resolve();
}

void LimbDamageReceiver::Describe(TypeTable<LimbDamageReceiver>& table) {
    table.Field("damageMultiplier", &LimbDamageReceiver::damageMultiplier);
    table.Field("overrideReaction", &LimbDamageReceiver::overrideReaction);
    table.Field("healthController", &LimbDamageReceiver::healthController);
}
