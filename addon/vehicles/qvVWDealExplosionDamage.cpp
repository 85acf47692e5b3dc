/*
 * Sets off a blast around the object's position: one sphere overlap finds the colliders on the
 * target layers, and each is then considered for damage and for a push, both weakened with
 * distance. Damage is limited to once per damaged object within a call, by a local list. Pushes
 * are limited by targetObjectList, which outlives the call and is emptied only by the start
 * routine. A body under a qvVWExternalForceReceiver is pushed through that receiver, another one
 * directly.
 */
#include "addon/vehicles/qvVWDealExplosionDamage.h"

#include "addon/vehicles/qvVWExternalForceReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "packages/thirdperson/DamageDelivery.h"

#include <algorithm>

using namespace engine;

Routine qvVWDealExplosionDamage::StartUpRoutine() {
    co_await WaitEndOfFrame();
    // Clearing waits for the end of the first frame, so whatever a blast recorded before then is
    // forgotten here.
    targetObjectList.clear();
}

float qvVWDealExplosionDamage::GetPercentageForce(float distance, float value) const {
    float inner = explosionRadius.min;
    float outer = explosionRadius.max;
    // Equal radii make a hard edge: full effect up to it, none beyond.
    if (outer <= inner) {
        return distance <= outer ? value : 0.0f;
    }
    // With radii 5 and 10, a distance of 7.5 gives (10 - 7.5) / 5 = 0.5, so a force of 500 becomes
    // 250. The clamp keeps the fraction between 0 and 1.
    float fraction = (outer - Mathf::Clamp(distance, inner, outer)) / (outer - inner);
    return value * fraction;
}

float qvVWDealExplosionDamage::ScaledByDistance(float distance, float value) const {
    return distance <= explosionRadius.min ? value : GetPercentageForce(distance, value);
}

bool qvVWDealExplosionDamage::IsPushed(const GameObject& object) const {
    // The const_cast is there only to build a Ref for the comparison; the object is not changed.
    Ref<GameObject> ref(const_cast<GameObject*>(&object));
    return std::find(targetObjectList.begin(), targetObjectList.end(), ref) != targetObjectList.end();
}

void qvVWDealExplosionDamage::ApplyExplosionForce() {
    // Listeners run before the overlap query, so anything they move or spawn can still affect what
    // the blast finds.
    OnExplosion.Invoke();
    Vector3 center = GetTransform().GetPosition();
    std::vector<Ref<Collider>> hits = Physics::OverlapSphere(center, explosionRadius.max, targetLayerMask);
    // A character or a vehicle made of several colliders is hurt once per blast, not once per collider.
    std::vector<const GameObject*> damaged;
    for (const Ref<Collider>& hitRef : hits) {
        Collider* collider = hitRef.Resolve();
        if (collider == nullptr) {
            continue;
        }
        GameObject& object = collider->GetGameObject();
        qvVWExternalForceReceiver* receiver = collider->GetComponentInParent<qvVWExternalForceReceiver>();
        GameObject& pushed = receiver != nullptr ? receiver->GetGameObject() : object;
        // This skips the damage as well as the push. An object pushed by an earlier call is
        // therefore left out of a later one altogether.
        if (IsPushed(pushed)) {
            continue;
        }
        // Distance is taken to the nearest point of the bounds, not to the object's centre, so a
        // large vehicle whose near side touches the inner radius takes the full effect.
        Vector3 hitPoint = collider->ClosestPointOnBounds(center);
        float distance = Vector3::Distance(center, hitPoint);

        const GameObject* hurt = DamageDelivery::FindDamagedObject(object);
        // With no damaged object found there is nothing to remember, so ApplyDamage is called for
        // each such collider.
        if (hurt == nullptr || std::find(damaged.begin(), damaged.end(), hurt) == damaged.end()) {
            if (hurt != nullptr) {
                damaged.push_back(hurt);
            }
            float value = ScaledByDistance(distance, static_cast<float>(damage.damageValue));
            // The ragdoll flag survives only in the inner half of the outer radius: with a maximum
            // of 10, up to a distance of 5.
            bool ragdoll = distance > explosionRadius.max * 0.5f ? false : damage.activeRagdoll;
            ApplyDamage(object, hitPoint, value, ragdoll);
        }

        float force = ScaledByDistance(distance, explosionForce);
        if (receiver != nullptr) {
            targetObjectList.push_back(Ref<GameObject>(&pushed));
            // The mass goes through unchecked because the receiver itself ignores a mass of 0 or
            // less. The force is already scaled by distance.
            receiver->SetExplosionForce(targetMass, force, hitPoint, distance, upwardsModifier, forceMode);
        } else if (Rigidbody* body = object.GetComponent<Rigidbody>()) {
            targetObjectList.push_back(Ref<GameObject>(&object));
            if (targetMass > 0.0f) {
                body->SetMass(targetMass);
            }
            body->AddExplosionForce(force, hitPoint, distance, upwardsModifier, forceMode);
        }
    }
}

void qvVWDealExplosionDamage::Describe(TypeTable<qvVWDealExplosionDamage>& table) {
    table.Base<qvVWDealDamage>();
    table.Field("targetMass", &qvVWDealExplosionDamage::targetMass);
    table.Field("explosionRadius", &qvVWDealExplosionDamage::explosionRadius);
    table.Field("explosionForce", &qvVWDealExplosionDamage::explosionForce);
    table.Field("upwardsModifier", &qvVWDealExplosionDamage::upwardsModifier);
    table.Field("forceMode", &qvVWDealExplosionDamage::forceMode);
    table.Operation("ApplyExplosionForce", &qvVWDealExplosionDamage::ApplyExplosionForce);
}
