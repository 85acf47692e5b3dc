// Colliders, bodies and joints joining and leaving the world. A leaving collider's contacts end at once, with
// their exits raised after the world is consistent again.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/detail/ContactDispatcher.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine {

// Keeps the world's registers of colliders, bodies, joints and wheels, and queues the Bullet work
// they call for instead of building shapes here. Colliders and bodies live in slots: a freed slot
// goes on a free list and is handed out again, while the component holds the way back in
// physicsSlot_ and world_, with -1 meaning not registered. Removal depends on its order: contact
// pairs end while the entries are still filled in, then the Bullet side is detached, then the slot
// is freed, and only then are the exits dispatched.
void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.physicsSlot_ >= 0) {
        return;
    }
    int slot = 0;
    if (!impl_->freeColliders.empty()) {
        slot = impl_->freeColliders.back();
        impl_->freeColliders.pop_back();
    } else {
        slot = static_cast<int>(colliders_.size());
        colliders_.emplace_back();
        impl_->colliderBullets.emplace_back();
    }
    ColliderEntry& entry = colliders_[static_cast<std::size_t>(slot)];
    // The two arrays grow together in the branch above, so one slot number indexes both the entry
    // and its Bullet side.
    entry = ColliderEntry{};
    entry.collider = &collider;
    entry.handle = collider.GetHandle();
    collider.world_ = this;
    collider.physicsSlot_ = slot;
    impl_->QueueCollider(slot);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    int slot = collider.physicsSlot_;
    if (slot < 0 || collider.world_ != this) {
        return;
    }
    Check(!impl_->stepping, "PhysicsWorld.RemoveCollider: colliders cannot leave during a physics step");
    std::vector<ContactEvent> exits;
    // Must come before the entry is cleared: building an exit reads the entry's collider to find
    // listeners and its body for the velocity.
    impl_->EndPairsOf(slot, exits);

    impl_->DetachCollider(slot);
    ColliderEntry& entry = colliders_[static_cast<std::size_t>(slot)];
    if (entry.ignoreCount > 0) {
        // Each key holds one slot in its upper 32 bits and the other in its lower 32. Removing
        // slot 7 from key 0x0000000300000007 gives low 3 and high 7, so slot 3 loses one from its
        // count. Keys left behind would apply to the next collider that is given this slot.
        std::erase_if(impl_->ignoredPairs, [this, slot](std::uint64_t key) {
            int low = static_cast<int>(key >> 32);
            int high = static_cast<int>(key & 0xffffffffu);
            if (low != slot && high != slot) {
                return false;
            }
            // IsIgnored skips the set lookup when either count is zero, so the partner's count has
            // to follow the set.
            colliders_[static_cast<std::size_t>(low == slot ? high : low)].ignoreCount -= 1;
            return true;
        });
    }
    entry = ColliderEntry{};
    impl_->Bullet(slot) = ColliderBullet{};
    impl_->freeColliders.push_back(slot);
    collider.world_ = nullptr;
    collider.physicsSlot_ = -1;

    // By now the collider has no slot, so a callback that removes it again returns at the first
    // test.
    if (!exits.empty()) {
        dispatcher_->Dispatch(exits, {});
    }
}

void PhysicsWorld::OnColliderChanged(Collider& collider) {
    if (collider.physicsSlot_ >= 0 && collider.world_ == this) {
        impl_->QueueCollider(collider.physicsSlot_);
    }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.physicsSlot_ >= 0) {
        return;
    }
    int slot = 0;
    if (!impl_->freeBodies.empty()) {
        slot = impl_->freeBodies.back();
        impl_->freeBodies.pop_back();
    } else {
        slot = static_cast<int>(impl_->bodies.size());
        impl_->bodies.emplace_back();
    }
    BodyEntry& entry = impl_->Body(slot);
    // RemoveBody clears only part of an entry, so a reused slot is wiped here before the new body
    // moves in.
    entry = BodyEntry{};
    entry.body = &body;
    entry.handle = body.GetHandle();
    body.world_ = this;
    body.physicsSlot_ = slot;
    impl_->QueueBody(slot, Bits(BodyChange::Shape));
    // Colliders below it that were static (or belonged to a body further up) now move with it.
    for (Collider* collider : body.GetGameObject().GetComponentsInChildren<Collider>()) {
        if (collider->physicsSlot_ >= 0 && collider->world_ == this) {
            impl_->QueueCollider(collider->physicsSlot_);
        }
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    int slot = body.physicsSlot_;
    if (slot < 0 || body.world_ != this) {
        return;
    }
    Check(!impl_->stepping, "PhysicsWorld.RemoveBody: bodies cannot leave during a physics step");
    BodyEntry& entry = impl_->Body(slot);
    // The velocities live in the Bullet body, which is destroyed below; copying them keeps the
    // last ones readable on the component.
    if (entry.rigid && entry.inWorld) {
        body.velocity_ = FromBullet(entry.rigid->getLinearVelocity());
        body.angularVelocity_ = FromBullet(entry.rigid->getAngularVelocity());
    }
    // Its colliders' contacts end now; the colliders themselves find a new home at the next rebuild.
    std::vector<ContactEvent> exits;
    // A copy, so the loops do not walk the body's own lists while its colliders are being
    // detached.
    std::vector<int> children = entry.solids;
    children.insert(children.end(), entry.satellites.begin(), entry.satellites.end());
    // All pairs end before any child is detached, because each exit event takes the body's handle
    // and velocity through the collider's entry.
    for (int child : children) {
        impl_->EndPairsOf(child, exits);
    }
    for (int child : children) {
        impl_->DetachCollider(child);
        impl_->QueueCollider(child);
    }
    BodyEntry& stale = impl_->Body(slot);
    // Bullet holds plain pointers, the world to the body and the body to its shape, so they are
    // let go in that order.
    impl_->RemoveRigidFromWorld(stale);
    stale.rigid.reset();
    stale.compound.reset();
    stale.body = nullptr;
    stale.handle = {};
    stale.dirty = 0;
    impl_->freeBodies.push_back(slot);
    body.world_ = nullptr;
    body.physicsSlot_ = -1;

    if (!exits.empty()) {
        dispatcher_->Dispatch(exits, {});
    }
}

void PhysicsWorld::OnBodyChanged(Rigidbody& body, unsigned changes) {
    if (body.physicsSlot_ < 0 || body.world_ != this) {
        return;
    }
    // Switching kinematic also affects gravity and shape, so a lone Kinematic bit is queued as
    // three.
    if ((changes & Bits(BodyChange::Kinematic)) != 0) {
        changes |= Bits(BodyChange::Gravity) | Bits(BodyChange::Shape);
    }
    impl_->QueueBody(body.physicsSlot_, changes);
}

// Needs a registered body, since the slot is used untested. The flag keeps a body in the list
// once, however many inputs arrive before the list is worked off.
void PhysicsWorld::QueueBodyInput(Rigidbody& body) {
    BodyEntry& entry = impl_->Body(body.physicsSlot_);
    if (!entry.inputQueued) {
        entry.inputQueued = true;
        impl_->inputBodies.push_back(body.physicsSlot_);
    }
}

void PhysicsWorld::AddJoint(SpringJoint& joint) {
    Ref<SpringJoint> ref(&joint);
    // A linear search keeps each joint in the list once, so adding it again does nothing.
    if (std::find(impl_->joints.begin(), impl_->joints.end(), ref) == impl_->joints.end()) {
        impl_->joints.push_back(ref);
    }
}

void PhysicsWorld::AddWheel(WheelCollider& wheel) {
    Ref<WheelCollider> ref(&wheel);
    if (std::find(impl_->wheels.begin(), impl_->wheels.end(), ref) == impl_->wheels.end()) {
        impl_->wheels.push_back(ref);
    }
}

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) {
    std::erase(impl_->wheels, Ref<WheelCollider>(&wheel));
}

void PhysicsWorld::RemoveJoint(SpringJoint& joint) {
    Ref<SpringJoint> ref(&joint);
    std::erase(impl_->joints, ref);
}

}  // namespace engine
