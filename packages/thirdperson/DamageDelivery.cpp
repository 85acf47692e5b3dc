/*
 * Routes a hit to a receiver on the struck object itself, trying a limb receiver before a health
 * controller. FindDamagedObject follows the same precedence, so its answer matches where
 * ApplyDamage sends the hit.
 */
#include "packages/thirdperson/DamageDelivery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/LimbDamageReceiver.h"
#include "packages/thirdperson/vHealthController.h"

using namespace engine;

bool DamageDelivery::ApplyDamage(GameObject& target, DamageRecord damage) {
    // The record is a by-value copy, so filling in the receiver leaves the dealer's own record
    // unchanged.
    if (!damage.receiver) {
        damage.receiver = Ref<Transform>(&target.GetTransform());
    }
    if (LimbDamageReceiver* limb = target.GetComponent<LimbDamageReceiver>()) {
        limb->TakeDamage(damage);
        return true;
    }
    if (vHealthController* health = target.GetComponent<vHealthController>()) {
        health->TakeDamage(damage);
        return true;
    }
    return false;
}

bool DamageDelivery::CanReceiveDamage(const GameObject& target) {
    return target.GetComponent<LimbDamageReceiver>() != nullptr || target.GetComponent<vHealthController>() != nullptr;
}

GameObject* DamageDelivery::FindDamagedObject(GameObject& target) {
    if (LimbDamageReceiver* limb = target.GetComponent<LimbDamageReceiver>()) {
        // Several limbs of one character resolve to the same object, which lets callers use it as
        // a key.
        vHealthController* health = limb->FindHealthController();
        return health != nullptr ? &health->GetGameObject() : nullptr;
    }
    return target.GetComponent<vHealthController>() != nullptr ? &target : nullptr;
}
