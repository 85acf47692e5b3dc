// Transforms read into Bullet between steps: moved static colliders, teleported bodies, colliders moved within
// their body, and layer or material changes.
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Carries transform changes made outside the simulation into Bullet, and layer and material
// changes with them. SyncPoses returns at once if no transform has changed; otherwise it visits
// colliders without a body, then bodies with their colliders, and each compares its own change
// stamp to skip what did not move. Plain moves are applied in place, while a new scale, owner or
// solid shape is queued for FlushStructure at the end. Shapes of colliders on a body are kept
// relative to that body, so its pose has to be updated before they are compared.
bool SameShape(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && a.center == b.center && a.rotation == b.rotation && a.halfExtents == b.halfExtents &&
           a.radius == b.radius && a.halfSegment == b.halfSegment && a.axis == b.axis;
}

}  // namespace

void PhysicsWorld::Impl::TeleportRigid(BodyEntry& body, Vector3 position, Quaternion rotation) {
    // The pose is stored even when there is no Bullet body in the world, as satellites and child
    // shapes are worked out from it.
    body.position = position;
    body.rotation = rotation;
    if (!body.rigid || !body.inWorld) {
        return;
    }
    // Bullet's origin is the centre of mass, not the transform's position. At (0, 5, 0), turned
    // half a circle about X, a centre of mass of (0, 1, 0) puts the Bullet body at (0, 4, 0).
    btTransform pose = MakeTransform(position + rotation * body.centerOfMass, rotation);
    body.rigid->setWorldTransform(pose);
    // Bullet keeps a second pose for interpolation, which would otherwise still hold the place
    // before the jump.
    body.rigid->setInterpolationWorldTransform(pose);
    body.rigid->activate(true);
    // Refreshes the broadphase bounds now, so that the body is found at its new place without
    // waiting for a step.
    world.updateSingleAabb(body.rigid.get());
    PlaceSatellites(body);
}

// Satellites have collision objects of their own that Bullet does not move with the body, so they
// are placed again from the body's pose. One whose object is not built yet is skipped.
void PhysicsWorld::Impl::PlaceSatellites(BodyEntry& body) {
    for (int slot : body.satellites) {
        ColliderBullet& bullet = Bullet(slot);
        if (!bullet.object) {
            continue;
        }
        WorldShape placed = Entry(slot).shape.Placed(body.position, body.rotation);
        bullet.object->setWorldTransform(MakeTransform(placed.center, placed.rotation));
        world.updateSingleAabb(bullet.object.get());
    }
}

void PhysicsWorld::Impl::SyncStaticCollider(int slot) {
    ColliderEntry& entry = Entry(slot);
    const Transform& transform = entry.collider->GetTransform();
    std::uint64_t stamp = transform.GetChangeStamp();
    if (stamp == entry.stamp) {
        return;
    }
    // Stored before the early return below, so a collider that gets queued is not queued again at
    // the next sync for the same change.
    entry.stamp = stamp;
    Vector3 scale;
    WorldShape shape = ReadWorldShape(*entry.collider, scale);
    // A new scale means a new Bullet shape; a new parent may mean a body now carries it.
    if (scale != entry.scale || FindOwner(*entry.collider) >= 0) {
        QueueCollider(slot);
        return;
    }
    entry.shape = shape;
    ColliderBullet& bullet = Bullet(slot);
    if (bullet.object) {
        bullet.object->setWorldTransform(MakeTransform(shape.center, shape.rotation));
        world.updateSingleAabb(bullet.object.get());
    }
}

void PhysicsWorld::Impl::SyncBody(int slot) {
    BodyEntry& body = Body(slot);
    const Transform& transform = body.body->GetTransform();
    std::uint64_t stamp = transform.GetChangeStamp();
    if (stamp != body.stamp) {
        body.stamp = stamp;
        TeleportRigid(body, transform.GetPosition(), transform.GetRotation());
    }
    // Colliders may have moved within the body, changed scale or left it.
    auto checkChild = [this, slot, &body](int child, bool solid) {
        ColliderEntry& entry = Entry(child);
        std::uint64_t childStamp = entry.collider->GetTransform().GetChangeStamp();
        if (childStamp == entry.stamp) {
            return;
        }
        entry.stamp = childStamp;
        Vector3 scale;
        // Measured against the pose TeleportRigid has just stored, so a child that was merely
        // carried along is not compared with where the body used to be.
        WorldShape shape = RelativeTo(ReadWorldShape(*entry.collider, scale), body.position, body.rotation);
        if (scale != entry.scale || FindOwner(*entry.collider) != slot) {
            QueueCollider(child);
            return;
        }
        if (SameShape(shape, entry.shape)) {
            return;
        }
        entry.shape = shape;
        // A solid is part of the body's own Bullet shape, which has to be rebuilt. A satellite
        // needs only its stored shape, which PlaceSatellites applies below.
        if (solid) {
            QueueBody(slot, Bits(BodyChange::Shape));
        }
    };
    for (int child : body.solids) {
        checkChild(child, true);
    }
    for (int child : body.satellites) {
        checkChild(child, false);
    }
    PlaceSatellites(body);
}

void PhysicsWorld::Impl::SyncPoses() {
    std::uint64_t latest = Transform::GetLatestChangeStamp();
    if (latest == syncedStamp) {
        return;
    }
    for (std::size_t slot = 0; slot < owner.colliders_.size(); ++slot) {
        const ColliderEntry& entry = owner.colliders_[slot];
        // Colliders with a body are left to SyncBody, which knows the pose they are relative to.
        if (entry.collider != nullptr && entry.inBullet && entry.body < 0) {
            SyncStaticCollider(static_cast<int>(slot));
        }
    }
    for (std::size_t slot = 0; slot < bodies.size(); ++slot) {
        if (bodies[slot].body != nullptr && bodies[slot].rigid) {
            SyncBody(static_cast<int>(slot));
        }
    }
    FlushStructure();
    // Read again instead of reusing the earlier value, so changes made while syncing count as
    // seen.
    syncedStamp = Transform::GetLatestChangeStamp();
}

// Layers change through GameObject::SetLayer, which counts them; materials' values are plain fields, so the
// colliders that have one are read each step.
void PhysicsWorld::Impl::RefreshLayersAndMaterials() {
    RefreshLayers();
    // The list of slots with a material is rebuilt only when marked stale; the values themselves
    // are read on every call, and ContactAdded combines them from the Bullet entry.
    if (materialSlotsStale) {
        materialSlots.clear();
        for (std::size_t i = 0; i < colliderBullets.size(); ++i) {
            if (colliderBullets[i].hasMaterial) {
                materialSlots.push_back(static_cast<int>(i));
            }
        }
        materialSlotsStale = false;
    }
    for (int slot : materialSlots) {
        ColliderEntry& entry = Entry(slot);
        ColliderBullet& bullet = Bullet(slot);
        // A slot may have been freed or taken out of Bullet since the list was made, so it is
        // tested again before the collider is read.
        if (entry.collider != nullptr && entry.inBullet && bullet.hasMaterial) {
            bullet.material = ReadMaterial(*entry.collider);
        }
    }
}

void PhysicsWorld::Impl::RefreshLayers() {
    std::uint64_t changes = GameObject::GetLayerChangeCount();
    if (changes == layersSeen) {
        return;
    }
    layersSeen = changes;
    for (std::size_t i = 0; i < owner.colliders_.size(); ++i) {
        ColliderEntry& entry = owner.colliders_[i];
        if (entry.collider == nullptr || !entry.inBullet) {
            continue;
        }
        int slot = static_cast<int>(i);
        int layer = entry.collider->GetGameObject().GetLayer();
        if (layer != entry.layer) {
            entry.layer = layer;
            // A collider with its own Bullet object can be refreshed alone. One without is a solid
            // inside a body, and AllowPair filters that by the body's combined layer masks, so the
            // body is queued instead.
            if (Bullet(slot).object) {
                refreshColliders.push_back(slot);
            } else {
                QueueBody(entry.body, Bits(BodyChange::Shape));
            }
        }
    }
    // Flushed here so the new layers are in force when this returns; bodies queued earlier for
    // other reasons go through as well.
    if (!refreshColliders.empty() || !dirtyBodies.empty()) {
        FlushStructure();
    }
}

}  // namespace engine
