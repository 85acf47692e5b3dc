/*
 * Reacts once to the death of the object it sits on: it throws the body, raises an event, spawns
 * an effect and removes the vehicle. The trigger is the health controller's damage event, so death
 * is noticed only when damage is reported. The parts are looked up at the end of the first frame,
 * and nothing is heard before that.
 */
#include "addon/vehicles/qvVWDeadExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "packages/car/CarController.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/traffic/TrafficVehicle.h"

using namespace engine;

void qvVWDeadExplosion::Start() {
    StartRoutine(FindPartsRoutine());
}

Routine qvVWDeadExplosion::FindPartsRoutine() {
    co_await WaitEndOfFrame();
    rb = Ref<Rigidbody>(GetComponent<Rigidbody>());
    healthController = Ref<vHealthController>(GetComponent<vHealthController>());
    if (vHealthController* health = healthController.Resolve()) {
        // Removing the handler first keeps it subscribed just once, even if the routine runs
        // again.
        health->onReceiveDamage.Unsubscribe(*this, &qvVWDeadExplosion::OnReceiveDamage);
        health->onReceiveDamage.Subscribe(*this, &qvVWDeadExplosion::OnReceiveDamage);
    }
}

// Takes the handler back, so the health controller does not call into a destroyed component.
void qvVWDeadExplosion::OnDestroy() {
    if (vHealthController* health = healthController.Resolve()) {
        health->onReceiveDamage.Unsubscribe(*this, &qvVWDeadExplosion::OnReceiveDamage);
    }
}

void qvVWDeadExplosion::OnReceiveDamage(DamageRecord damage) {
    const vHealthController* health = healthController.Resolve();
    if (health == nullptr || !health->IsDead() || isTriggered) {
        return;
    }
    // Set before the force, the event and the effect, so further damage to the dead object, even
    // from a listener, cannot start it all again.
    isTriggered = true;
    Rigidbody* body = rb.Resolve();
    // An empty explosiveDamageType accepts every kind of damage. With another type, or without a
    // body, only the throw is dropped; the event and the effect still follow.
    if (body != nullptr && (explosiveDamageType.empty() || damage.damageType == explosiveDamageType)) {
        // The body is prepared before the push: an impulse changes speed in inverse proportion to
        // mass, and a kinematic body would not respond to it.
        body->SetMass(targetMass);
        body->SetDrag(1.0f);
        body->SetAngularDrag(0.0f);
        body->SetUseGravity(true);
        body->SetIsKinematic(false);
        body->SetConstraints(RigidbodyConstraints::None);
        ExplodeForce();
    }
    OnExplosion.Invoke();
    SpawnEffect();
}

void qvVWDeadExplosion::ExplodeForce() {
    if (Rigidbody* body = rb.Resolve()) {
        body->AddExplosionForce(explosionForce, GetTransform().GetPosition(), forceDistance, upwardsModifier,
                                ForceMode::Impulse);
    }
}

void qvVWDeadExplosion::SpawnEffect() {
    const GameObject* effectTemplate = explosionFx.Resolve();
    // Without an effect template the method ends here, and the removal of the vehicle below is
    // skipped too.
    if (effectTemplate == nullptr) {
        return;
    }
    Transform& transform = GetTransform();
    GameObject& effect = Instantiate(*effectTemplate, transform.GetPosition(), transform.GetRotation());
    // The template may be stored inactive, so the copy is switched on explicitly.
    effect.SetActive(true);
    if (setThisAsParent) {
        effect.GetTransform().SetParent(&transform);
        effect.GetTransform().SetLocalPosition(Vector3::zero);
        effect.GetTransform().SetLocalRotation(Quaternion::identity);
    }
    if (TrafficVehicle* traffic = GetComponent<TrafficVehicle>()) {
        traffic->RemoveVehicle();
    }
    // An object with a CarController is destroyed whole, this component included.
    if (GetComponent<CarController>() != nullptr) {
        Object::Destroy(Ref<Object>(&GetGameObject()));
    }
}

// ExplodeForce can be called alone through the table; it then pushes the body with its current
// mass and settings.
void qvVWDeadExplosion::Describe(TypeTable<qvVWDeadExplosion>& table) {
    table.Base<qvBehaviour>();
    table.Field("explosionForce", &qvVWDeadExplosion::explosionForce);
    table.Field("forceDistance", &qvVWDeadExplosion::forceDistance);
    table.Field("upwardsModifier", &qvVWDeadExplosion::upwardsModifier);
    table.Field("forceLayerMask", &qvVWDeadExplosion::forceLayerMask);
    table.Field("explosionFx", &qvVWDeadExplosion::explosionFx);
    table.Field("setThisAsParent", &qvVWDeadExplosion::setThisAsParent);
    table.Field("explosiveDamageType", &qvVWDeadExplosion::explosiveDamageType);
    table.Field("targetMass", &qvVWDeadExplosion::targetMass);
    table.Field("isTriggered", &qvVWDeadExplosion::isTriggered);
    table.Operation("ExplodeForce", &qvVWDeadExplosion::ExplodeForce);
}
