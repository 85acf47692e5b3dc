/*
 * Funnels trigger and collision entries into Touch, which filters by tag, enforces a cooldown for
 * each damaged object and passes the hit to DamageDelivery. Only entering counts, so something
 * resting on the hazard is not hurt again until it makes a new contact.
 */
#include "packages/thirdperson/ContactDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "packages/thirdperson/DamageDelivery.h"

#include <algorithm>

using namespace engine;

void ContactDamage::OnTriggerEnter(Collider& other) {
    Touch(other.GetGameObject());
}

void ContactDamage::OnCollisionEnter(const Collision& collision) {
    if (Collider* other = collision.collider.Resolve()) {
        Touch(other->GetGameObject());
    }
}

void ContactDamage::Touch(GameObject& other) {
    GameObject* damaged = DamageDelivery::FindDamagedObject(other);
    if (damaged == nullptr) {
        return;
    }
    // Either tag will do: that of the touched limb or that of the character owning the health.
    if (!targetTags.IsEmpty() && !targetTags.Contains(other.GetTag()) && !targetTags.Contains(damaged->GetTag())) {
        return;
    }
    double now = Time::time();
    Ref<GameObject> key(damaged);
    // Expired entries go first, so whatever remains is still cooling down. With a cooldown of 5, a
    // hit at 10 s blocks a touch at 12 s but not one at 15 s, and the blocked touch does not
    // restart the wait.
    std::erase_if(lastHits_, [&](const auto& hit) { return !hit.first.IsValid() || now - hit.second >= cooldown; });
    if (std::any_of(lastHits_.begin(), lastHits_.end(), [&](const auto& hit) { return hit.first == key; })) {
        return;
    }
    lastHits_.emplace_back(key, now);
    DamageRecord hit = damage;
    hit.sender = Ref<Transform>(&GetTransform());
    hit.hitPosition = other.GetTransform().GetPosition();
    // The touched object is passed, not the damaged one, so a limb's own receiver handles the hit.
    DamageDelivery::ApplyDamage(other, hit);
}

void ContactDamage::Describe(TypeTable<ContactDamage>& table) {
    table.Field("damage", &ContactDamage::damage);
    table.Field("targetTags", &ContactDamage::targetTags);
    table.Field("cooldown", &ContactDamage::cooldown);
}
