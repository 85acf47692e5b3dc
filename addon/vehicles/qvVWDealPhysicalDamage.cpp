/*
 * Turns the contact of a moving body into damage and a throw. Depending on dealTriggerType, hits
 * come either from a box cast in FixedUpdate or from OnCollisionEnter, and both lead into
 * ApplyPhysicalDamage with the body's own speed. That method checks target and speed, announces
 * the hit, deals the damage, and then throws what is left of the target. Nothing happens until the
 * start routine has found a Rigidbody and made the dealer available.
 */
#include "addon/vehicles/qvVWDealPhysicalDamage.h"

#include "addon/vehicles/qvVWExternalForceReceiver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/Ragdoll.h"

using namespace engine;

Routine qvVWDealPhysicalDamage::StartUpRoutine() {
    co_await WaitEndOfFrame();
    Rigidbody* body = GetComponent<Rigidbody>();
    // Without a Rigidbody the dealer never becomes available here, so both hit paths return at
    // once.
    if (body == nullptr) {
        co_return;
    }
    rb = Ref<Rigidbody>(body);
    // The ragdoll is switched on directly after the throw and not through the damage record, whose
    // own flag is therefore cleared.
    activateRagdoll = true;
    damage.activeRagdoll = false;
    SetIsAvailable(true);
}

// A body that is gone counts as speed 0, which falls below the default minimum of 8 and so deals
// nothing.
float qvVWDealPhysicalDamage::OwnSpeed() const {
    const Rigidbody* body = rb.Resolve();
    return body != nullptr ? body->GetVelocity().magnitude() : 0.0f;
}

void qvVWDealPhysicalDamage::FixedUpdate() {
    if (!IsAvailable() || dealTriggerType != DealTriggerType::Raycast) {
        return;
    }
    const Transform& transform = GetTransform();
    dealCaster.Cast(transform, transform.GetForward(), transform.GetRotation(), transform.GetLossyScale(),
                    targetLayerMask, QueryTriggerInteraction::Ignore, this, false);
    if (!dealCaster.isDetected) {
        return;
    }
    Collider* hit = dealCaster.hit.collider.Resolve();
    // The surface normal points back toward the caster, so its opposite drives the target away. A
    // collider that no longer resolves is passed on as null, which the callee handles.
    ApplyPhysicalDamage(hit != nullptr ? &hit->GetGameObject() : nullptr, OwnSpeed(), dealCaster.hit.point,
                        -dealCaster.hit.normal.normalized());
}

void qvVWDealPhysicalDamage::OnCollisionEnter(const Collision& collision) {
    if (!IsAvailable() || dealTriggerType == DealTriggerType::Raycast || collision.contacts.empty()) {
        return;
    }
    // Only the first contact is used, so one collision makes one hit however many points touch.
    // The empty check above makes front() valid.
    const ContactPoint& contact = collision.contacts.front();
    ApplyPhysicalDamage(collision.gameObject.Resolve(), OwnSpeed(), contact.point, -contact.normal.normalized());
}

void qvVWDealPhysicalDamage::ApplyPhysicalDamage(GameObject* target, float hitVelocity, Vector3 hitPoint,
                                                 Vector3 forceDirection) {
    if (target == nullptr) {
        if (debugMode) {
            Debug::LogError("Target object is null");
        }
        return;
    }
    if (!IsTheTarget(*target)) {
        if (debugMode) {
            Debug::LogWarning("This is not a target for this feature");
        }
        return;
    }
    // A slow touch ends here, before OnHit, so listeners hear only of hits that count.
    if (hitVelocity < damageVelocity.min) {
        if (debugMode) {
            Debug::LogWarning("Low velocity");
        }
        return;
    }
    Ref<GameObject> targetRef(target);
    OnHit.Invoke(targetRef);
    float value = static_cast<float>(damage.damageValue);
    if (damageByVelocity) {
        // The scale runs from 0 to the maximum, not from the minimum: at speed 10 with a maximum
        // of 20, a damage of 50 becomes 25. The test for 0 avoids a division by zero and yields no
        // damage.
        value *= damageVelocity.max != 0.0f ? Mathf::Clamp01(hitVelocity / damageVelocity.max) : 0.0f;
    }
    ApplyDamage(*target, hitPoint, value, false);
    // The damage may have destroyed or moved what was hit; look again.
    target = targetRef.Resolve();
    if (target == nullptr) {
        return;
    }
    // Only a Rigidbody on the hit object itself is thrown. The throw comes before the ragdoll, so
    // the body already has its new velocity when the ragdoll is activated.
    if (target->GetComponent<Rigidbody>() != nullptr) {
        Throw(hitVelocity, *target, forceDirection);
        Ragdoll* ragdoll = target->GetComponent<Ragdoll>();
        if (activateRagdoll && ragdoll != nullptr) {
            ragdoll->ActivateRagdoll();
        }
    }
    // The receiver is looked up on parents too, so it can be told even when the hit part has no
    // body of its own. It is given a mass and no force; any speed comes from the throw above.
    if (qvVWExternalForceReceiver* receiver = target->GetComponentInParent<qvVWExternalForceReceiver>()) {
        receiver->SetExternalForce(targetMass);
    }
}

void qvVWDealPhysicalDamage::ApplyForce(float velocityMagnitude, GameObject& target, Vector3 /*hitPoint*/,
                                        Vector3 forceDirection) {
    // Throw dereferences the Rigidbody without a test, so each caller must check for one first.
    if (velocityMagnitude > 0.0f && target.GetComponent<Rigidbody>() != nullptr) {
        Throw(velocityMagnitude, target, forceDirection);
    }
}

void qvVWDealPhysicalDamage::Throw(float velocityMagnitude, GameObject& target, Vector3 forceDirection) {
    Rigidbody& body = *target.GetComponent<Rigidbody>();
    // Velocity is set outright, so the target's mass plays no part. A hit at 15 on a body already
    // moving at 10 the same way adds up to about 25, which the clamp cuts to the default maximum
    // of 20.
    Vector3 velocity = forceDirection * velocityMagnitude + body.GetVelocity() + Vector3::up * upwardsModifier;
    body.SetVelocity(Vector3::ClampMagnitude(velocity, damageVelocity.max));
}

void qvVWDealPhysicalDamage::Describe(TypeTable<qvVWDealPhysicalDamage>& table) {
    table.Base<qvVWDealDamage>();
    table.Field("targetMass", &qvVWDealPhysicalDamage::targetMass);
    table.Field("upwardsModifier", &qvVWDealPhysicalDamage::upwardsModifier);
    table.Field("dealTriggerType", &qvVWDealPhysicalDamage::dealTriggerType);
    table.Field("dealCaster", &qvVWDealPhysicalDamage::dealCaster);
    table.Field("damageByVelocity", &qvVWDealPhysicalDamage::damageByVelocity);
    table.Field("damageVelocity", &qvVWDealPhysicalDamage::damageVelocity);
}
