/*
 * Reacts to a stone's contacts by the tag of what it touches, with two flags deciding which
 * reactions still run. Until hasHitObject is set a contact can pass through both blocks of
 * OnCollisionEnter; afterwards just the second is left, and hasHitCar closes that one too.
 * CarReaction and EnemyReaction look up the rigid body behind the collider and act on its object.
 * The remaining methods offer damage and removal to callers.
 */
#include "hero/StonePhysics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "hero/TrafficCarWreck.h"
#include "packages/thirdperson/DamageDelivery.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/traffic/TrafficVehicle.h"

#include <cmath>

using namespace engine;

namespace {

constexpr std::string_view kCarTag = "TrafficCar";
constexpr std::string_view kEnemyTag = "Enemy";

}  // namespace

// The first contact runs the reaction of its tag in both blocks: an enemy takes the damage twice, a car is blown
// up twice (its removal is harmless the second time). Kept as designed.
void StonePhysics::OnCollisionEnter(const Collision& collision) {
    Collider* collider = collision.collider.Resolve();
    if (collider == nullptr) {
        return;
    }
    // Kept as a Ref because a reaction may remove the struck object; resolving it again below
    // shows whether the collider is still there. The tags are read now for the same reason.
    const Ref<Collider> touched(collider);
    const bool car = collider->GetGameObject().CompareTag(kCarTag);
    const bool enemy = collider->GetGameObject().CompareTag(kEnemyTag);

    if (!hasHitObject) {
        if (car) {
            CarReaction(*collider);
            hasHitObject = true;
        }
        if (enemy) {
            EnemyReaction(*collider);
        }
        // Reached whatever the tag: touching plain ground starts the countdown but leaves
        // hasHitObject clear, so a car hit before the stone goes still gets the first reaction.
        Object::Destroy(Ref<Object>(&GetGameObject()), kStoneLifetime);
    }
    collider = touched.Resolve();
    if (collider == nullptr || hasHitCar) {
        return;
    }
    if (car) {
        CarReaction(*collider);
        hasHitCar = true;
    }
    if (enemy) {
        EnemyReaction(*collider);
    }
}

void StonePhysics::CarReaction(Collider& collider) {
    Rigidbody* body = collider.GetAttachedRigidbody();
    if (body == nullptr) {
        // Without an attached body the search starts two levels up, at the grandparent; a collider
        // nested less deep gets no reaction.
        const Transform* parent = collider.GetTransform().GetParent();
        const Transform* grandparent = parent != nullptr ? parent->GetParent() : nullptr;
        body = grandparent != nullptr ? grandparent->GetGameObject().GetComponentInParent<Rigidbody>() : nullptr;
    }
    if (body == nullptr) {
        return;
    }

    GameObject& struck = body->GetGameObject();
    if (TrafficVehicle* vehicle = struck.GetComponent<TrafficVehicle>()) {
        TrafficCarWreck::BlowUp(*vehicle);
        return;
    }
    // The push keeps its length: a collider 2 m away gets an impulse of 2 * 10 = 20 at the default
    // throwForce.
    const Vector3 push = collider.GetTransform().GetPosition() - GetTransform().GetPosition();
    body->AddForce(push * throwForce, ForceMode::Impulse);
    Object::Destroy(Ref<Object>(&struck), kStruckBodyLifetime);
}

void StonePhysics::EnemyReaction(Collider& collider) {
    Rigidbody* body = collider.GetAttachedRigidbody();
    if (body != nullptr) {
        Debug::Log("{}", body->GetGameObject().GetName());
        DamageRecord hit(kEnemyDamage);
        hit.sender = Ref<Transform>(&GetTransform());
        DamageDelivery::ApplyDamage(body->GetGameObject(), hit);
    }
    hasHitObject = true;
}

void StonePhysics::DestroyStone() {
    Object::Destroy(Ref<Object>(&GetGameObject()), kStoneLifetime);
}

void StonePhysics::DealDamage(vHealthController& health, float amount) const {
    // Rounds to the nearest whole point, halves away from zero, before negating: 12.5 becomes a
    // change of -13.
    health.ChangeHealth(-static_cast<int>(std::lround(amount)));
}

void StonePhysics::ApplyDamage(vHealthController& health, DamageRecord record) const {
    health.TakeDamage(std::move(record));
}

void StonePhysics::Describe(TypeTable<StonePhysics>& table) {
    table.Field("throwForce", &StonePhysics::throwForce);
    table.Field("hasHitObject", &StonePhysics::hasHitObject);
    table.Field("hasHitCar", &StonePhysics::hasHitCar);
    table.Field("damage", &StonePhysics::damage);
    table.Operation("DestroyStone", &StonePhysics::DestroyStone);
}
