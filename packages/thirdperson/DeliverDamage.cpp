/*
 * Finds the health controller on the target or its ancestors, overwrites any receiver already in
 * the record with that controller's transform, and applies the damage.
 */
#include "packages/thirdperson/DeliverDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/vHealthController.h"

using namespace engine;

bool DeliverDamage(GameObject& target, DamageRecord damage) {
    vHealthController* health = target.GetComponentInParent<vHealthController>();
    if (health == nullptr) {
        return false;
    }
    damage.receiver = Ref<Transform>(&health->GetTransform());
    health->TakeDamage(damage);
    return true;
}
