// One body's state as Bullet holds it: velocities, sleep, centre of mass, closest point and impulses.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <optional>

namespace engine {

// A body added this frame gets its Bullet side at the next step or query; calls that need it now build it now.
// So does a body whose kinematic switch waits for the rebuild: a velocity set right after switching it off would
// otherwise go to the kinematic body and be lost.
void PhysicsWorld::EnsureBuilt(const Rigidbody& body) {
    const BodyEntry& entry = impl_->Body(body.physicsSlot_);
    // Only a waiting kinematic switch forces a rebuild of an existing body. Dirty bits 2|4 (mass
    // and kinematic) flush, while 8 (damping) alone can wait. Callers look at the entry again
    // afterwards, as it may still have no rigid body in the world.
    if (!entry.rigid || (entry.dirty & Bits(BodyChange::Kinematic)) != 0) {
        impl_->FlushStructure();
    }
}

// Being const, this builds nothing: until the body is in Bullet's world, the answer is the
// velocity kept on the component.
Vector3 PhysicsWorld::GetBodyVelocity(const Rigidbody& body) const {
    const BodyEntry& entry = impl_->bodies[static_cast<std::size_t>(body.physicsSlot_)];
    return entry.rigid && entry.inWorld ? FromBullet(entry.rigid->getLinearVelocity()) : body.velocity_;
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& body, Vector3 velocity) {
    EnsureBuilt(body);
    BodyEntry& entry = impl_->Body(body.physicsSlot_);
    if (!entry.rigid || !entry.inWorld || entry.kinematic) {
        return;
    }
    // Bullet's setter stores what it is given, so locked axes are masked here: (3, 5, 0) with a
    // factor of (1, 0, 1) becomes (3, 0, 0).
    entry.rigid->setLinearVelocity(ToBullet(velocity) * entry.rigid->getLinearFactor());
    // Setting a velocity does not wake a sleeping body in Bullet, which would then stay where it
    // is.
    entry.rigid->activate(true);
}

Vector3 PhysicsWorld::GetBodyAngularVelocity(const Rigidbody& body) const {
    const BodyEntry& entry = impl_->bodies[static_cast<std::size_t>(body.physicsSlot_)];
    return entry.rigid && entry.inWorld ? FromBullet(entry.rigid->getAngularVelocity()) : body.angularVelocity_;
}

void PhysicsWorld::SetBodyAngularVelocity(Rigidbody& body, Vector3 angularVelocity) {
    EnsureBuilt(body);
    BodyEntry& entry = impl_->Body(body.physicsSlot_);
    if (!entry.rigid || !entry.inWorld || entry.kinematic) {
        return;
    }
    entry.rigid->setAngularVelocity(ToBullet(angularVelocity) * entry.rigid->getAngularFactor());
    entry.rigid->activate(true);
}

bool PhysicsWorld::IsBodySleeping(const Rigidbody& body) const {
    const BodyEntry& entry = impl_->bodies[static_cast<std::size_t>(body.physicsSlot_)];
    // A body that Bullet has only marked as wanting to sleep still counts as awake.
    return entry.rigid && entry.inWorld && entry.rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SleepBody(Rigidbody& body) {
    EnsureBuilt(body);
    BodyEntry& entry = impl_->Body(body.physicsSlot_);
    if (!entry.rigid || !entry.inWorld || entry.kinematic) {
        return;
    }
    entry.rigid->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    entry.rigid->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    // The forced form also takes effect on a body whose deactivation is disabled, where
    // setActivationState would be ignored.
    entry.rigid->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeBody(Rigidbody& body) {
    EnsureBuilt(body);
    BodyEntry& entry = impl_->Body(body.physicsSlot_);
    if (entry.rigid && entry.inWorld && !entry.kinematic) {
        entry.rigid->activate(true);
    }
}

Vector3 PhysicsWorld::GetBodyCenterOfMass(const Rigidbody& body) {
    // Flushes everything, unlike EnsureBuilt, because a waiting mass or shape change can move the
    // centre of mass.
    impl_->FlushStructure();
    const BodyEntry& entry = impl_->Body(body.physicsSlot_);
    return entry.rigid ? entry.centerOfMass : body.centerOfMass_.value_or(Vector3::zero);
}

Vector3 PhysicsWorld::GetClosestPointOnBody(const Rigidbody& body, Vector3 point) {
    impl_->FlushStructure();
    const BodyEntry& entry = impl_->Body(body.physicsSlot_);
    std::optional<Vector3> best;
    float bestDistance = Mathf::Infinity;
    auto consider = [&](int slot) {
        Collider& collider = *colliders_[static_cast<std::size_t>(slot)].collider;
        Vector3 candidate = collider.ClosestPoint(point);
        // Squared distances rank the same as real ones and save the root. On a tie the earlier
        // collider wins.
        float distance = (candidate - point).sqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    };
    for (int slot : entry.solids) {
        consider(slot);
    }
    for (int slot : entry.satellites) {
        consider(slot);
    }
    return best.value_or(body.GetWorldCenterOfMass());
}

void PhysicsWorld::ApplyImpulseAtPoint(Rigidbody& body, Vector3 impulse, Vector3 point) {
    EnsureBuilt(body);
    BodyEntry& entry = impl_->Body(body.physicsSlot_);
    if (!entry.rigid || !entry.inWorld || entry.kinematic || !IsFinite(impulse)) {
        return;
    }
    // Bullet wants the offset from the centre of mass, not a world point: point (1, 2, 0) with the
    // centre at (1, 0, 0) gives (0, 2, 0). Bullet applies the axis factors to impulses itself.
    entry.rigid->applyImpulse(ToBullet(impulse), ToBullet(point) - entry.rigid->getCenterOfMassPosition());
    entry.rigid->activate(true);
}

float PhysicsWorld::GetImpulseResponse(const Rigidbody& body, Vector3 point, Vector3 direction) {
    EnsureBuilt(body);
    BodyEntry& entry = impl_->Body(body.physicsSlot_);
    if (!entry.rigid || !entry.inWorld || entry.kinematic) {
        // Callers that divide by the response must handle this zero.
        return 0.0f;
    }
    // The sum of inverse mass and the turning effect at the point. For a 2 kg body pushed through
    // its centre of mass it is 0.5; off centre, rotation can add to that. `direction` must have
    // unit length, or the result is scaled.
    return entry.rigid->computeImpulseDenominator(ToBullet(point), ToBullet(direction));
}

}  // namespace engine
