#pragma once

// The Bullet side of PhysicsWorld, shared by its sources (one per concern):
//   PhysicsWorld.cpp           the world's setup and its public operations (settings, layers, the fixed step)
//   PhysicsWorldFiltering.cpp  which collider pairs may touch, and how touching materials combine
//   PhysicsWorldStructure.cpp  Bullet shapes, objects and bodies built from the colliders and bodies
//   PhysicsWorldPoses.cpp      transforms read into Bullet between steps
//   PhysicsWorldStepping.cpp   what goes into a step (damping, joints, pending forces) and the write-back
//   PhysicsWorldContacts.cpp   touching pairs tracked from step to step into contact events
//   PhysicsWorldComponents.cpp colliders, bodies and joints joining and leaving
//   PhysicsWorldBodyState.cpp  velocities, sleep and impulses of one body
//   PhysicsWorldQueries.cpp    broadphase gathering and mesh queries for Physics
//   PhysicsWorldJoints.cpp     constraint joints (hinge, cone-twist) on Bullet constraints
// Engine physics sources only: nothing outside engine/physics includes this.
//
// Adding to the world:
// - A joint kind on a Bullet constraint (hinge, cone-twist, six-degree) is a component that joins in OnEnable
//   and leaves in OnDisable through an AddX/RemoveX pair on PhysicsWorld, as SpringJoint does with
//   AddJoint/RemoveJoint (which keep it in `joints`). Its ends are bodies: Body(rigidbody.physicsSlot_) gives
//   the BodyEntry, whose `rigid` exists once FlushStructure has run. A constraint lives beside the body entries
//   here, joins `world` once both ends are built, and leaves `world` before either end's btRigidBody leaves it:
//   in RemoveRigidFromWorld (RebuildBody takes the body out and puts the same btRigidBody back), RemoveBody and
//   ~Impl.
// - A component that pushes its body at every fixed step (a wheel's suspension and tyre forces) joins the same
//   way and is applied in PhysicsWorld::OnFixedStep next to ApplyJoints: after the poses are synced, before
//   ApplyPending and the Bullet step, so forces it adds through its Rigidbody (AddForce) act in this step. Physics queries
//   (its raycasts) are allowed there; the world is not stepping yet.

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ConstraintJoint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WorldShape.h"
#include "engine/physics/detail/BulletConversions.h"
#include "engine/physics/detail/ContactDispatcher.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

// Closer than this (meters) counts as touching, like the engine's default contact offset.
inline constexpr float kContactOffset = 0.01f;
inline constexpr float kDefaultFriction = 0.6f;

inline std::uint64_t PairKey(int a, int b) {
    auto low = static_cast<std::uint32_t>(std::min(a, b));
    auto high = static_cast<std::uint32_t>(std::max(a, b));
    return (std::uint64_t{low} << 32) | high;
}

inline unsigned Bits(BodyChange change) {
    return static_cast<unsigned>(change);
}

// Bullet's damping keeps (1 - d)^dt of the speed per step; the engine's drag keeps 1 - drag * dt.
inline float DampingFor(float drag, float step) {
    if (drag <= 0.0f || step <= 0.0f) {
        return 0.0f;
    }
    float kept = std::max(0.0f, 1.0f - drag * step);
    return kept <= 0.0f ? 1.0f : 1.0f - std::pow(kept, 1.0f / step);
}

// The shape relative to a pose: the inverse of WorldShape::Placed.
inline WorldShape RelativeTo(const WorldShape& world, Vector3 position, Quaternion rotation) {
    Quaternion inverse = Quaternion::Inverse(rotation);
    WorldShape local = world;
    local.center = inverse * (world.center - position);
    local.rotation = inverse * world.rotation;
    return local;
}

struct MaterialValues {
    float friction = kDefaultFriction;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

// A collider's Bullet side, parallel to the world's collider entries.
struct ColliderBullet {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionObject> object;  // when the collider stands alone in Bullet (static, trigger, mesh)
    MaterialValues material;
    bool hasMaterial = false;
};

// A collider pair the tracker believes is touching, ordered by key.
struct PairState {
    std::uint64_t key = 0;
    int a = -1;
    int b = -1;
    ObjectHandle handleA;
    ObjectHandle handleB;
    bool isTrigger = false;
};

// One manifold's worth of contact between a collider pair, from this step.
struct PairRecord {
    std::uint64_t key = 0;
    int a = -1;
    int b = -1;
    bool isTrigger = false;
    const btPersistentManifold* manifold = nullptr;
    bool aIsBody0 = true;
    unsigned pointMask = 0;
};

struct PairFilter final : btOverlapFilterCallback {
    std::function<bool(const btCollisionObject&, const btCollisionObject&)> allow;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return allow(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                     *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    }
};

// Bullet's process-wide hooks, installed by the world (PhysicsWorldFiltering.cpp).
bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1);
bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int partId0, int index0,
                  const btCollisionObjectWrapper* wrapper1, int partId1, int index1);

// A constraint joint's Bullet side. Its frames are measured once, when it first joins, and kept in the two
// transforms' local spaces, so a body rebuilt mid-fall gets its constraint back with the same rest pose.
struct ConstraintBullet {
    Ref<ConstraintJoint> joint;
    std::unique_ptr<btTypedConstraint> constraint;
    const btRigidBody* bodyA = nullptr;  // the ends it ties while built (B is Bullet's fixed body for the world)
    const btRigidBody* bodyB = nullptr;
    bool framesMeasured = false;
    bool toWorld = false;
    Vector3 anchorA;  // in A's transform space
    Quaternion basisA = Quaternion::identity;
    Vector3 anchorB;  // in B's transform space, or world space for a joint to the world
    Quaternion basisB = Quaternion::identity;
};

struct PhysicsWorld::BodyEntry {
    Rigidbody* body = nullptr;  // null for a free slot; see Collider::world_ for why a pointer is safe
    ObjectHandle handle;
    Vector3 position;  // the body's transform as of the last step or sync
    Quaternion rotation = Quaternion::identity;
    Vector3 centerOfMass;         // local, the one Bullet's body is centred on
    std::vector<int> solids;      // compound children, in child order
    std::vector<int> satellites;  // triggers and meshes that stand alone but move with the body
    std::uint64_t stamp = 0;
    Vector3 velocityBeforeStep;
    unsigned dirty = 0;
    bool queued = false;
    bool inputQueued = false;
    bool kinematic = false;
    bool nested = false;  // inside another body's hierarchy: another body's write-back can move it
    bool movedByTarget = false;
    std::uint32_t layerBits = 0;
    std::uint32_t collideMask = 0;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    bool inWorld = false;
};

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& physicsWorld);
    ~Impl();

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    PairFilter filter;

    std::vector<ColliderBullet> colliderBullets;
    std::vector<int> freeColliders;
    std::vector<BodyEntry> bodies;
    std::vector<int> freeBodies;
    std::vector<int> dirtyColliders;
    std::vector<int> dirtyBodies;
    std::vector<int> refreshColliders;
    std::vector<int> inputBodies;  // bodies game code pushed or moved since the last step
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
    std::vector<std::unique_ptr<btTriangleMesh>> retiredMeshes;
    std::unordered_set<std::uint64_t> ignoredPairs;
    std::vector<Ref<SpringJoint>> joints;
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<ConstraintBullet> constraints;

    std::vector<PairState> pairs;
    std::vector<PairState> nextPairs;
    std::vector<PairRecord> records;
    std::vector<ContactEvent> events;
    std::vector<ContactSample> samples;
    std::vector<WorldShape> shapeScratch;

    std::uint64_t syncedStamp = 0;
    std::uint64_t layersSeen = 0;
    std::vector<int> materialSlots;  // colliders with a material, read each step
    bool materialSlotsStale = true;
    float dampingStep = 0.0f;
    bool aabbsStale = false;
    bool stepping = false;

    [[nodiscard]] ColliderEntry& Entry(int slot) { return owner.colliders_[static_cast<std::size_t>(slot)]; }
    [[nodiscard]] ColliderBullet& Bullet(int slot) { return colliderBullets[static_cast<std::size_t>(slot)]; }
    [[nodiscard]] BodyEntry& Body(int slot) { return bodies[static_cast<std::size_t>(slot)]; }

    // Filtering (PhysicsWorldFiltering.cpp).
    [[nodiscard]] bool AllowPair(const btCollisionObject& a, const btCollisionObject& b) const;
    [[nodiscard]] bool AllowColliders(int a, int b) const;
    [[nodiscard]] bool IsIgnored(int a, int b) const;
    [[nodiscard]] bool AllPairsIgnored(const btCollisionObject& a, const btCollisionObject& b) const;

    // Structure (PhysicsWorldStructure.cpp).
    void QueueCollider(int slot);
    void QueueBody(int slot, unsigned changes);
    void FlushStructure();
    void RebuildCollider(int slot);
    void DetachCollider(int slot);
    void BuildColliderShape(int slot);
    void AddStandaloneObject(int slot);
    void RemoveStandaloneObject(int slot);
    void RefreshCollider(int slot);
    void RebuildBody(int slot);
    [[nodiscard]] btCollisionShape* BuildBodyShape(BodyEntry& body);
    void AddRigidToWorld(int slot, BodyEntry& body);
    void RestoreVelocity(BodyEntry& body, Vector3 velocity, Vector3 angularVelocity);
    void ApplyBodySettings(BodyEntry& body, unsigned changes);
    void RemoveRigidFromWorld(BodyEntry& body);
    [[nodiscard]] int FindOwner(const Collider& collider) const;
    [[nodiscard]] WorldShape ReadWorldShape(const Collider& collider, Vector3& scale) const;
    [[nodiscard]] MaterialValues ReadMaterial(const Collider& collider) const;

    // Poses (PhysicsWorldPoses.cpp).
    void SyncPoses();
    void SyncStaticCollider(int slot);
    void SyncBody(int slot);
    void PlaceSatellites(BodyEntry& body);
    void RefreshLayersAndMaterials();
    // Brings the colliders' cached layers up to date when any object's layer has changed since the last look.
    void RefreshLayers();
    void TeleportRigid(BodyEntry& body, Vector3 position, Quaternion rotation);

    // Stepping (PhysicsWorldStepping.cpp).
    void UpdateDamping(float step);
    void ApplyJoints(float step);
    void ApplyWheels(float step);
    void ApplyPending(float step);
    void CaptureVelocities();
    // False when a body sits inside another body's hierarchy, whose write-back may have moved it.
    [[nodiscard]] bool WriteBack();

    // Constraint joints (PhysicsWorldJoints.cpp).
    // Builds the constraints whose two ends are in the world and drops those of destroyed joints.
    void SyncConstraints();
    // Takes every constraint on `rigid` out of the world, before the body itself leaves it.
    void DropConstraintsOf(const btRigidBody& rigid);
    void RemoveConstraint(ConstraintBullet& entry);
    // False while either end is not in the world yet.
    bool BuildConstraint(ConstraintBullet& entry);

    // Contacts (PhysicsWorldContacts.cpp).
    [[nodiscard]] int ColliderOf(const btCollisionObject& object, int childIndex) const;
    [[nodiscard]] bool IsColliderAwake(int slot) const;
    [[nodiscard]] bool HasListeners(int slot);
    void GatherRecords();
    void BuildEvents();
    ContactEvent MakeEvent(const PairState& pair, ContactPhase phase);
    void AddSamples(ContactEvent& event, std::size_t firstRecord, std::size_t endRecord);
    void EndPairsOf(int slot, std::vector<ContactEvent>& exits);

    [[nodiscard]] const btCollisionObject* BulletObjectOf(int slot) const;
};

}  // namespace engine
