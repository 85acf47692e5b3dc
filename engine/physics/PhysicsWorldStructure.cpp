// The Bullet side built from the colliders and bodies: shapes, standalone objects, compound bodies and their
// settings, rebuilt in one pass (FlushStructure) for whatever was queued since the last one.
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/MassProperties.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Below these speeds for two seconds a body falls asleep (Bullet's own defaults let slow bodies stop dead).
constexpr float kSleepLinearSpeed = 0.1f;
// In radians per second, so about 5.7 degrees per second.
constexpr float kSleepAngularSpeed = 0.1f;

// One multiplier per axis, 0 where the axis is frozen. Freezing only Y gives (1, 0, 1), which
// turns a velocity of (2, -3, 4) into (2, 0, 4).
btVector3 LinearFactor(RigidbodyConstraints constraints) {
    return {HasConstraint(constraints, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasConstraint(constraints, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasConstraint(constraints, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

btVector3 AngularFactor(RigidbodyConstraints constraints) {
    return {HasConstraint(constraints, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasConstraint(constraints, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasConstraint(constraints, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

// The thinnest half size of the shape, from which ApplyBodySettings derives the swept sphere for
// continuous detection. A box with half extents (1, 0.2, 3) gives 0.2.
float SmallestSize(const WorldShape& shape) {
    if (shape.kind == ShapeKind::Box) {
        return std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    }
    return shape.radius;
}

}  // namespace

// The dirty flag keeps a slot from being listed twice, so several changes between two flushes cost
// one rebuild.
void PhysicsWorld::Impl::QueueCollider(int slot) {
    ColliderEntry& entry = Entry(slot);
    if (entry.dirty) {
        return;
    }
    entry.dirty = true;
    dirtyColliders.push_back(slot);
}

void PhysicsWorld::Impl::QueueBody(int slot, unsigned changes) {
    BodyEntry& body = Body(slot);
    // The change bits are merged even when the body is already in the list; returning before this
    // would lose the later change.
    body.dirty |= changes;
    if (body.queued) {
        return;
    }
    body.queued = true;
    dirtyBodies.push_back(slot);
}

// Colliders go first because their rebuilds decide which bodies need a new shape, then refreshes,
// which can also queue bodies, and bodies last.
void PhysicsWorld::Impl::FlushStructure() {
    // Rebuilding a collider can queue bodies; refreshing a compound child queues its body too.
    for (std::size_t i = 0; i < dirtyColliders.size(); ++i) {
        int slot = dirtyColliders[i];
        ColliderEntry& entry = Entry(slot);
        if (entry.collider == nullptr || !entry.dirty) {
            continue;
        }
        entry.dirty = false;
        RebuildCollider(slot);
    }
    dirtyColliders.clear();
    for (int slot : refreshColliders) {
        RefreshCollider(slot);
    }
    refreshColliders.clear();
    // Walking by index with the size read each time keeps the loop valid if a body is queued while
    // it runs. Both `queued` and `dirty` are cleared before the work starts, so such a change gets
    // a new place in the list.
    for (std::size_t i = 0; i < dirtyBodies.size(); ++i) {
        BodyEntry& body = Body(dirtyBodies[i]);
        body.queued = false;
        if (body.body == nullptr || body.dirty == 0) {
            continue;
        }
        unsigned changes = std::exchange(body.dirty, 0u);
        // A new shape or a switch between kinematic and dynamic means taking the body out of the
        // world and adding it again. Other changes are set on the existing Bullet body, provided
        // there is one.
        if ((changes & (Bits(BodyChange::Shape) | Bits(BodyChange::Kinematic))) != 0 || !body.rigid) {
            RebuildBody(dirtyBodies[i]);
        } else {
            ApplyBodySettings(body, changes);
        }
    }
    dirtyBodies.clear();
    // Only now are the old shapes free to go, since every queued body has stopped using them.
    // Shapes go before meshes because a mesh shape refers to the triangle data it was built from.
    retiredShapes.clear();
    retiredMeshes.clear();
}

// Walks up from the collider's own object and returns the first Rigidbody registered with this
// world, so the nearest one wins. Bodies without a slot or in another world are passed over, and
// -1 means the collider stands in the scene by itself.
int PhysicsWorld::Impl::FindOwner(const Collider& collider) const {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->GetParent()) {
        for (const auto& component : t->GetGameObject().GetAllComponents()) {
            auto* body = dynamic_cast<const Rigidbody*>(component.get());
            if (body != nullptr && body->physicsSlot_ >= 0 && body->world_ == &owner) {
                return body->physicsSlot_;
            }
        }
    }
    return -1;
}

// The scale is handed back as well, because a mesh's vertices are scaled later, in
// BuildColliderShape.
WorldShape PhysicsWorld::Impl::ReadWorldShape(const Collider& collider, Vector3& scale) const {
    const Transform& transform = collider.GetTransform();
    scale = transform.GetLossyScale();
    return collider.GetLocalShape(scale).Placed(transform.GetPosition(), transform.GetRotation());
}

// Without a material, the defaults of MaterialValues are returned.
MaterialValues PhysicsWorld::Impl::ReadMaterial(const Collider& collider) const {
    MaterialValues values;
    if (const PhysicMaterial* material = collider.GetSharedMaterial().Resolve()) {
        values.friction = material->dynamicFriction;
        values.bounciness = material->bounciness;
        values.frictionCombine = material->frictionCombine;
        values.bounceCombine = material->bounceCombine;
    }
    return values;
}

// Takes a collider out of whatever holds it in Bullet: its own object, or its body's compound.
void PhysicsWorld::Impl::DetachCollider(int slot) {
    ColliderEntry& entry = Entry(slot);
    ColliderBullet& bullet = Bullet(slot);
    if (bullet.object) {
        RemoveStandaloneObject(slot);
    }
    if (entry.body >= 0) {
        BodyEntry& body = Body(entry.body);
        auto solid = std::find(body.solids.begin(), body.solids.end(), slot);
        // Only solids are part of the body's shape, so only their removal calls for a rebuild;
        // taking away a satellite leaves the body as it is.
        if (solid != body.solids.end()) {
            body.solids.erase(solid);
            QueueBody(entry.body, Bits(BodyChange::Shape));
        }
        std::erase(body.satellites, slot);
    }
    // The old compound may still point at the shape until its body is rebuilt; keep it alive until then.
    if (bullet.shape) {
        retiredShapes.push_back(std::move(bullet.shape));
    }
    if (bullet.mesh) {
        retiredMeshes.push_back(std::move(bullet.mesh));
    }
    entry.body = -1;
    entry.inBullet = false;
}

// Needs entry.shape, entry.scale and entry.isMesh already filled in. The shape is only created
// here; putting it into the world or a compound is left to the caller.
void PhysicsWorld::Impl::BuildColliderShape(int slot) {
    ColliderEntry& entry = Entry(slot);
    ColliderBullet& bullet = Bullet(slot);
    const WorldShape& shape = entry.shape;
    if (entry.isMesh) {
        const auto& mesh = static_cast<const MeshCollider&>(*entry.collider);
        bullet.mesh = std::make_unique<btTriangleMesh>();
        if (mesh.HasValidMesh()) {
            const std::vector<Vector3>& vertices = mesh.GetVertices();
            const std::vector<int>& triangles = mesh.GetTriangles();
            // Stops at the last complete triple: with 7 indices, the triangles at 0 and 3 are
            // added and the seventh index is ignored.
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                bullet.mesh->addTriangle(
                    ToBullet(Vector3::Scale(vertices[static_cast<std::size_t>(triangles[i])], entry.scale)),
                    ToBullet(Vector3::Scale(vertices[static_cast<std::size_t>(triangles[i + 1])], entry.scale)),
                    ToBullet(Vector3::Scale(vertices[static_cast<std::size_t>(triangles[i + 2])], entry.scale)));
            }
        }
        // A BVH needs at least one triangle to build on, so a missing or empty mesh gets a shape
        // that collides with nothing.
        if (bullet.mesh->getNumTriangles() > 0) {
            // The shape keeps a pointer to bullet.mesh and does not copy it, so the triangle data
            // must live at least as long as the shape.
            bullet.shape = std::make_unique<btBvhTriangleMeshShape>(bullet.mesh.get(), true);
        } else {
            bullet.shape = std::make_unique<btEmptyShape>();
        }
    } else if (shape.kind == ShapeKind::Sphere) {
        bullet.shape = std::make_unique<btSphereShape>(shape.radius);
    } else if (shape.kind == ShapeKind::Capsule) {
        // Bullet's capsule height is the distance between the two cap centres, without the caps.
        // Half segment 0.5 and radius 0.5 give height 1 for a capsule 2 long in total.
        float height = shape.halfSegment * 2.0f;
        if (shape.axis == 0) {
            bullet.shape = std::make_unique<btCapsuleShapeX>(shape.radius, height);
        } else if (shape.axis == 2) {
            bullet.shape = std::make_unique<btCapsuleShapeZ>(shape.radius, height);
        } else {
            bullet.shape = std::make_unique<btCapsuleShape>(shape.radius, height);
        }
    } else {
        bullet.shape = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
    }
    // The slot is stored on the shape as well as on the object, since a shape inside a compound
    // has no collision object of its own to identify its collider.
    bullet.shape->setUserPointer(this);
    bullet.shape->setUserIndex(slot);
}

// Makes a collision object for a collider that is not part of a body's shape: scene geometry, or a
// trigger or mesh carried by a body. The shape, entry.body and the material flag must be set
// before the call.
void PhysicsWorld::Impl::AddStandaloneObject(int slot) {
    ColliderEntry& entry = Entry(slot);
    ColliderBullet& bullet = Bullet(slot);
    bullet.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *bullet.object;
    object.setCollisionShape(bullet.shape.get());
    object.setUserPointer(this);
    object.setUserIndex(slot);
    object.setUserIndex2(entry.body);
    // An object that follows a body is kinematic, because it gets moved; one without a body never
    // moves by itself and is static.
    int flags = entry.body >= 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Triggers still produce overlaps, but the solver does not push anything away from them.
    if (entry.isTrigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (bullet.hasMaterial) {
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    }
    object.setCollisionFlags(flags);
    // sqrt, since Bullet multiplies the two sides and two default materials average to the default.
    object.setFriction(std::sqrt(kDefaultFriction));
    object.setRestitution(0.0f);
    WorldShape placed = owner.GetColliderWorldShape(slot);
    object.setWorldTransform(MakeTransform(placed.center, placed.rotation));
    // With all filter bits set on both sides, the group and mask test turns no pair away.
    world.addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Satellites of a body are always awake (they go where it goes); static ones sleep, so sleeping bodies on
    // them cost nothing.
    object.forceActivationState(entry.body >= 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

// The world holds a plain pointer to the object, so it has to be taken out before the object is
// destroyed. The shape is left in place.
void PhysicsWorld::Impl::RemoveStandaloneObject(int slot) {
    ColliderBullet& bullet = Bullet(slot);
    if (!bullet.object) {
        return;
    }
    world.removeCollisionObject(bullet.object.get());
    bullet.object.reset();
}

// Re-adds a collider's Bullet object so the broadphase forms its pairs again under new filter rules.
void PhysicsWorld::Impl::RefreshCollider(int slot) {
    ColliderEntry& entry = Entry(slot);
    ColliderBullet& bullet = Bullet(slot);
    if (entry.collider == nullptr || !entry.inBullet) {
        return;
    }
    // No object of its own means the collider is one of its body's solids. The pairs then belong
    // to the body, which is removed and added again by a rebuild.
    if (!bullet.object) {
        QueueBody(entry.body, Bits(BodyChange::Shape));
        return;
    }
    // The state is kept and forced back after the re-add, so sleeping static objects stay asleep
    // and satellites stay awake.
    int state = bullet.object->getActivationState();
    world.removeCollisionObject(bullet.object.get());
    world.addCollisionObject(bullet.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    bullet.object->forceActivationState(state);
}

// Reads everything about the collider anew, so any change to it is handled by one path: detach,
// find the owner, copy the settings, build the shape, attach. It requires a live collider, which
// FlushStructure checks.
void PhysicsWorld::Impl::RebuildCollider(int slot) {
    ColliderEntry& entry = Entry(slot);
    Collider& collider = *entry.collider;
    // Must run before entry.body is overwritten, because it uses the old owner to take the slot
    // out of that body's lists.
    DetachCollider(slot);

    int ownerBody = FindOwner(collider);
    Vector3 scale;
    WorldShape worldShape = ReadWorldShape(collider, scale);
    entry.scale = scale;
    entry.layer = collider.GetGameObject().GetLayer();
    entry.isTrigger = collider.IsTrigger();
    entry.isMesh = worldShape.kind == ShapeKind::Mesh;
    entry.stamp = collider.GetTransform().GetChangeStamp();
    entry.listenerSignature = ~std::uint64_t{0};
    entry.body = ownerBody;
    entry.onBodyObject = ownerBody >= 0 && &collider.GetGameObject() == &Body(ownerBody).body->GetGameObject();
    if (ownerBody >= 0) {
        const Transform& bodyTransform = Body(ownerBody).body->GetTransform();
        // Stored relative to the body, so the shape stays right as the body moves and
        // GetColliderWorldShape can place it from the body's pose alone.
        entry.shape = RelativeTo(worldShape, bodyTransform.GetPosition(), bodyTransform.GetRotation());
    } else {
        entry.shape = worldShape;
    }

    ColliderBullet& bullet = Bullet(slot);
    bullet.hasMaterial = collider.GetSharedMaterial().IsValid();
    bullet.material = ReadMaterial(collider);
    materialSlotsStale = true;
    BuildColliderShape(slot);

    // Triggers must not add to the body's solid shape, and Bullet's BVH triangle meshes are made
    // for geometry that is not simulated, so both get their own object even under a body.
    bool standsAlone = ownerBody < 0 || entry.isTrigger || entry.isMesh;
    if (ownerBody >= 0 && entry.isMesh && !collider.GetAttachedRigidbody()->IsKinematic()) {
        Debug::LogWarning(
            "MeshCollider on '{}' moves with a non-kinematic body; a mesh only collides as scene "
            "geometry, so the body itself will not feel it",
            collider.GetName());
    }
    if (standsAlone) {
        AddStandaloneObject(slot);
        // Listing the slot as a satellite is what lets PlaceSatellites and WriteBack keep it with
        // its body.
        if (ownerBody >= 0) {
            Body(ownerBody).satellites.push_back(slot);
        }
    } else {
        Body(ownerBody).solids.push_back(slot);
        QueueBody(ownerBody, Bits(BodyChange::Shape));
    }
    entry.inBullet = true;
}

// Constraints refer to the rigid body, so they are dropped first. The btRigidBody itself is kept,
// so RebuildBody can use it again.
void PhysicsWorld::Impl::RemoveRigidFromWorld(BodyEntry& body) {
    if (body.rigid) {
        DropConstraintsOf(*body.rigid);
    }
    if (body.rigid && body.inWorld) {
        world.removeRigidBody(body.rigid.get());
    }
    body.inWorld = false;
}

void PhysicsWorld::Impl::RebuildBody(int slot) {
    BodyEntry& body = Body(slot);
    Rigidbody& rb = *body.body;
    // A body already in the world has its current velocity in Bullet, and that is carried across
    // the rebuild. Otherwise the values stored on the Rigidbody are the starting velocity.
    bool existed = body.rigid != nullptr && body.inWorld;
    Vector3 velocity = existed ? FromBullet(body.rigid->getLinearVelocity()) : rb.velocity_;
    Vector3 angularVelocity = existed ? FromBullet(body.rigid->getAngularVelocity()) : rb.angularVelocity_;
    // Shape, mass and flags are changed while the body is out of the world, because Bullet sorts a
    // body by its type and forms its pairs when it is added.
    RemoveRigidFromWorld(body);

    const Transform& transform = rb.GetTransform();
    body.position = transform.GetPosition();
    body.rotation = transform.GetRotation();
    body.stamp = transform.GetChangeStamp();
    body.kinematic = rb.isKinematic_;
    const Transform* parent = transform.GetParent();
    // The search starts at the parent, so the body does not find itself.
    body.nested = parent != nullptr && parent->GetGameObject().GetComponentInParent<Rigidbody>() != nullptr;
    body.layerBits = 0;
    body.collideMask = 0;
    std::vector<WorldShape>& shapes = shapeScratch;
    shapes.clear();
    for (int child : body.solids) {
        const ColliderEntry& entry = Entry(child);
        shapes.push_back(entry.shape);
        // A body is one object to the broadphase but its solids may be on different layers, so
        // their bits are merged. Solids on layers 0 and 3 give 1 | 8 = 9, and collideMask joins
        // their rows of the layer table likewise.
        body.layerBits |= 1u << entry.layer;
        body.collideMask |= owner.layerCollisions_[static_cast<std::size_t>(entry.layer)];
    }
    MassProperties mass = MassProperties::Compute(shapes, rb.mass_, rb.centerOfMass_);
    body.centerOfMass = mass.centerOfMass;

    btCollisionShape* shape = BuildBodyShape(body);
    // Zero mass and inertia are how Bullet represents a body that forces and contacts cannot move.
    btVector3 inertia = body.kinematic ? btVector3(0.0f, 0.0f, 0.0f) : ToBullet(mass.inertia);
    float bulletMass = body.kinematic ? 0.0f : rb.mass_;
    if (!body.rigid) {
        body.rigid = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(bulletMass, nullptr, shape, inertia));
    } else {
        body.rigid->setCollisionShape(shape);
        body.rigid->setMassProps(bulletMass, inertia);
        // setMassProps changes only the local inertia; the world-space tensor that ApplyPending
        // reads must be worked out again from it.
        body.rigid->updateInertiaTensor();
    }
    AddRigidToWorld(slot, body);
    // Comes after AddRigidToWorld because the axis factors are set there and RestoreVelocity
    // multiplies by them.
    RestoreVelocity(body, body.kinematic ? Vector3::zero : velocity, body.kinematic ? Vector3::zero : angularVelocity);
    PlaceSatellites(body);
}

// A lone collider centred on the centre of mass is used as it is; anything else goes in a compound shifted so
// that Bullet's body origin is the centre of mass.
btCollisionShape* PhysicsWorld::Impl::BuildBodyShape(BodyEntry& body) {
    // The rigid body may still point at the old compound here. That holds because RebuildBody has
    // taken it out of the world and sets the returned shape straight after.
    body.compound.reset();
    // Bullet needs a shape on every body, so one without solids gets an empty one that is made
    // once and kept.
    if (body.solids.empty()) {
        if (!body.empty) {
            body.empty = std::make_unique<btEmptyShape>();
        }
        return body.empty.get();
    }
    const ColliderEntry& first = Entry(body.solids[0]);
    // The distance is squared, so the limit is a millionth of a unit. A collider rotated against
    // the body always goes into a compound, as a plain shape cannot hold an offset or a rotation.
    if (body.solids.size() == 1 && first.shape.rotation == Quaternion::identity &&
        (first.shape.center - body.centerOfMass).sqrMagnitude() < 1e-12f) {
        return Bullet(body.solids[0]).shape.get();
    }
    body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
    for (int child : body.solids) {
        const ColliderEntry& entry = Entry(child);
        // With a child centred at (0, 2, 0) and the centre of mass at (0, 1.5, 0), the child sits
        // at (0, 0.5, 0) in the compound.
        body.compound->addChildShape(MakeTransform(entry.shape.center - body.centerOfMass, entry.shape.rotation),
                                     Bullet(child).shape.get());
    }
    return body.compound.get();
}

void PhysicsWorld::Impl::AddRigidToWorld(int slot, BodyEntry& body) {
    btRigidBody& rigid = *body.rigid;
    bool materials =
        std::any_of(body.solids.begin(), body.solids.end(), [this](int child) { return Bullet(child).hasMaterial; });
    // The Bullet body is reused between rebuilds, so flags from its previous state are cleared
    // first. Bullet also marks a body static when its mass is zero, which must not remain on a
    // kinematic one.
    int flags =
        rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                      btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (body.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (materials) {
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    }
    rigid.setCollisionFlags(flags);
    // Without this flag, adding the body would overwrite its gravity with the world's;
    // ApplyBodySettings sets it for each body instead.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setUserPointer(this);
    // The -1 tells AppendColliders that this is a body and not a single collider.
    rigid.setUserIndex(-1);
    rigid.setUserIndex2(slot);
    rigid.setFriction(std::sqrt(kDefaultFriction));
    rigid.setRestitution(0.0f);
    rigid.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    btTransform pose = MakeTransform(body.position + body.rotation * body.centerOfMass, body.rotation);
    rigid.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the difference between this pose and the
    // world transform, so both must start equal or the first step would see a jump.
    rigid.setInterpolationWorldTransform(pose);
    world.addRigidBody(&rigid, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    body.inWorld = true;
    // Every setting is applied except shape, kinematic state and mass, which the rebuild has
    // already dealt with.
    ApplyBodySettings(body, ~0u & ~(Bits(BodyChange::Shape) | Bits(BodyChange::Kinematic) | Bits(BodyChange::Mass)));
    // Kinematic bodies must stay awake for Bullet to work out their velocity from each move.
    rigid.forceActivationState(body.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rigid.setDeactivationTime(0.0f);
}

// Takes out the part of the velocity that lies on frozen axes, so a body does not resume motion
// its constraints forbid.
void PhysicsWorld::Impl::RestoreVelocity(BodyEntry& body, Vector3 velocity, Vector3 angularVelocity) {
    btRigidBody& rigid = *body.rigid;
    rigid.setLinearVelocity(ToBullet(velocity) * rigid.getLinearFactor());
    rigid.setAngularVelocity(ToBullet(angularVelocity) * rigid.getAngularFactor());
}

// Applies only the groups named in `changes` to a Bullet body that must already exist. It serves
// both single changes from FlushStructure and the full set after a rebuild.
void PhysicsWorld::Impl::ApplyBodySettings(BodyEntry& body, unsigned changes) {
    Rigidbody& rb = *body.body;
    btRigidBody& rigid = *body.rigid;
    if ((changes & Bits(BodyChange::Mass)) != 0 && !body.kinematic) {
        // Inertia scales with mass for a fixed shape.
        float oldMass = rigid.getInvMass() > 0.0f ? 1.0f / rigid.getInvMass() : rb.mass_;
        // Going from mass 2 to 6 multiplies the inertia by 3, so the shapes need not be measured
        // again. If Bullet's inverse mass is 0, the ratio is 1 and the inertia stays as it is.
        btVector3 inertia = rigid.getLocalInertia() * (rb.mass_ / oldMass);
        rigid.setMassProps(rb.mass_, inertia);
        rigid.updateInertiaTensor();
        rigid.activate(true);
    }
    if ((changes & Bits(BodyChange::Gravity)) != 0) {
        // A kinematic body gets zero gravity whatever its useGravity_ says.
        rigid.setGravity(rb.useGravity_ && !body.kinematic ? ToBullet(owner.gravity_) : btVector3(0.0f, 0.0f, 0.0f));
        rigid.activate(true);
    }
    if ((changes & Bits(BodyChange::Damping)) != 0) {
        rigid.setDamping(DampingFor(rb.drag_, dampingStep), DampingFor(rb.angularDrag_, dampingStep));
    }
    if ((changes & Bits(BodyChange::Constraints)) != 0) {
        btVector3 linear = LinearFactor(rb.constraints_);
        btVector3 angular = AngularFactor(rb.constraints_);
        rigid.setLinearFactor(linear);
        rigid.setAngularFactor(angular);
        // The factors only affect later changes, so speed already present on a newly frozen axis
        // is removed here.
        rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);
        rigid.setAngularVelocity(rigid.getAngularVelocity() * angular);
    }
    if ((changes & Bits(BodyChange::Detection)) != 0) {
        bool continuous = rb.collisionDetectionMode_ != CollisionDetectionMode::Discrete;
        float smallest = Mathf::Infinity;
        for (int child : body.solids) {
            smallest = std::min(smallest, SmallestSize(Entry(child).shape));
        }
        // The swept sphere is kept a little smaller than the thinnest solid: a smallest half size
        // of 0.1 gives 0.08. Without solids the minimum stays infinite and the radius becomes 0,
        // which turns continuous detection off, as Discrete does.
        float radius = continuous && std::isfinite(smallest) ? smallest * 0.8f : 0.0f;
        rigid.setCcdMotionThreshold(radius);
        rigid.setCcdSweptSphereRadius(radius);
    }
}

}  // namespace engine
