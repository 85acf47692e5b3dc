#pragma once

#include "packages/thirdperson/DamageRecord.h"

namespace engine {
class GameObject;
}

// The one way damage reaches anything that can be hurt. Every dealer (the hero's punches and powers, projectiles,
// explosions, melee weapons, rams) builds a DamageRecord and calls ApplyDamage with the object it hit:
//
//     DamageRecord damage(200);
//     damage.sender = Ref<Transform>(&GetTransform());
//     DamageDelivery::ApplyDamage(hitCollider.GetGameObject(), damage);
//
// The hit object's damage receiver takes it: a LimbDamageReceiver on the object (a character's limb, which
// forwards to the character's health controller), else a health controller on the object itself. An object with
// neither takes no damage, and nothing looks further up or down the hierarchy: a collider that should pass hits on
// carries a limb receiver.
class DamageDelivery final {
public:
    DamageDelivery() = delete;

    // True when a receiver took the damage. The record's receiver is filled in with the hit object when the
    // dealer left it empty.
    static bool ApplyDamage(engine::GameObject& target, DamageRecord damage);
    // True when ApplyDamage would find a receiver on `target`.
    [[nodiscard]] static bool CanReceiveDamage(const engine::GameObject& target);
    // The object whose health a hit on `target` lowers (the character above a limb, or `target` itself), or
    // nullptr when nothing would take the damage. Lets a dealer hurt a character once however many limbs it hits.
    [[nodiscard]] static engine::GameObject* FindDamagedObject(engine::GameObject& target);
};
