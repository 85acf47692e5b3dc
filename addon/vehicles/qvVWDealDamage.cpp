/*
 * Shared base for the damage dealers. It gathers the object's own colliders on waking, so that
 * casts can filter them out, and then starts the start-up routine that each kind supplies. A kind
 * that finds a hit may ask IsTheTarget first, then calls ApplyDamage, which fills in a copy of the
 * damage template and hands it to DamageDelivery.
 */
#include "addon/vehicles/qvVWDealDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "packages/thirdperson/DamageDelivery.h"

#include <algorithm>

using namespace engine;

void qvVWDealDamage::Awake() {
    colliders.clear();
    // The list is built once here, so FilterCollider does not recognise a collider added to the
    // object afterwards.
    for (Collider* collider : GetComponentsInChildren<Collider>()) {
        colliders.push_back(Ref<Collider>(collider));
    }
}

void qvVWDealDamage::Start() {
    StartRoutine(StartUpRoutine());
}

bool qvVWDealDamage::FilterCollider(Collider& other) {
    Ref<Collider> ref(&other);
    return std::find(colliders.begin(), colliders.end(), ref) != colliders.end();
}

// An empty tag mask lets any tag through, but the layer must match in either case. With the
// default mask 1 << 9, an object on layer 9 passes and one on layer 8 does not.
bool qvVWDealDamage::IsTheTarget(const GameObject& hitObject) const {
    if (!targetTagMask.IsEmpty() && !targetTagMask.Contains(hitObject.GetTag())) {
        return false;
    }
    return (targetLayerMask.value & (1 << hitObject.GetLayer())) != 0;
}

void qvVWDealDamage::ApplyDamage(GameObject& target, Vector3 hitPoint, float damageValue, bool activeRagdoll) {
    // Working on a copy keeps the template's own value and sender intact for the next hit.
    DamageRecord hit = damage;
    hit.sender = overrideDamageSender.IsValid() ? overrideDamageSender : Ref<Transform>(&GetTransform());
    hit.receiver = Ref<Transform>(&target.GetTransform());
    hit.hitPosition = hitPoint;
    hit.damageValue = static_cast<int>(damageValue);
    hit.activeRagdoll = activeRagdoll;
    DamageDelivery::ApplyDamage(target, hit);
}

void qvVWDealDamage::RemoveParent() {
    GetTransform().SetParent(nullptr);
}

void qvVWDealDamage::RemoveParentOfOther(Ref<Transform> other) {
    if (Transform* transform = other.Resolve()) {
        transform->SetParent(nullptr);
    }
}

// Runtime state such as isAvailable, rb and colliders is left out of the table, since the code
// fills it itself.
void qvVWDealDamage::Describe(TypeTable<qvVWDealDamage>& table) {
    table.Base<qvBehaviour>();
    table.Field("damage", &qvVWDealDamage::damage);
    table.Field("overrideDamageSender", &qvVWDealDamage::overrideDamageSender);
    table.Field("targetLayerMask", &qvVWDealDamage::targetLayerMask);
    table.Field("targetTagMask", &qvVWDealDamage::targetTagMask);
    table.Field("debugMode", &qvVWDealDamage::debugMode);
    table.Operation("SetOverrideDamageSender", &qvVWDealDamage::SetOverrideDamageSender);
    table.Operation("RemoveParent", &qvVWDealDamage::RemoveParent);
    table.Operation("RemoveParentOfOther", &qvVWDealDamage::RemoveParentOfOther);
}
