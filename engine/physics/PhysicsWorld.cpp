#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ConvexQueries.h"
#include "engine/physics/MassProperties.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>

namespace engine {
namespace {

// Closer than this (meters) counts as touching, like the engine's default contact offset.
constexpr float kContactOffset = 0.01f;
// Below these speeds for two seconds a body falls asleep (Bullet's own defaults let slow bodies stop dead).
constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;
// Impacts slower than this (m/s) do not bounce, so resting bodies settle instead of buzzing.
constexpr float kBounceThreshold = 2.0f;
constexpr float kDefaultFriction = 0.6f;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

btTransform MakeTransform(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

std::uint64_t PairKey(int a, int b) {
    auto low = static_cast<std::uint32_t>(std::min(a, b));
    auto high = static_cast<std::uint32_t>(std::max(a, b));
    return (std::uint64_t{low} << 32) | high;
}

unsigned Bits(BodyChange change) {
    return static_cast<unsigned>(change);
}

// Bullet's damping keeps (1 - d)^dt of the speed per step; the engine's drag keeps 1 - drag * dt.
float DampingFor(float drag, float step) {
    if (drag <= 0.0f || step <= 0.0f) {
        return 0.0f;
    }
    float kept = std::max(0.0f, 1.0f - drag * step);
    return kept <= 0.0f ? 1.0f : 1.0f - std::pow(kept, 1.0f / step);
}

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

float SmallestSize(const WorldShape& shape) {
    if (shape.kind == ShapeKind::Box) {
        return std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    }
    return shape.radius;
}

// The shape relative to a pose: the inverse of WorldShape::Placed.
WorldShape RelativeTo(const WorldShape& world, Vector3 position, Quaternion rotation) {
    Quaternion inverse = Quaternion::Inverse(rotation);
    WorldShape local = world;
    local.center = inverse * (world.center - position);
    local.rotation = inverse * world.rotation;
    return local;
}

bool SameShape(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && a.center == b.center && a.rotation == b.rotation && a.halfExtents == b.halfExtents &&
           a.radius == b.radius && a.halfSegment == b.halfSegment && a.axis == b.axis;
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

bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1);
bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int partId0, int index0,
                  const btCollisionObjectWrapper* wrapper1, int partId1, int index1);

}  // namespace

struct PhysicsWorld::BodyEntry {
    Rigidbody* body = nullptr;  // null for a free slot; see Collider::world_ for why a pointer is safe
    ObjectHandle handle;
    Vector3 position;  // the body's transform as of the last step or sync
    Quaternion rotation = Quaternion::identity;
    Vector3 centerOfMass;  // local, the one Bullet's body is centred on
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

namespace {

struct PairFilter final : btOverlapFilterCallback {
    std::function<bool(const btCollisionObject&, const btCollisionObject&)> allow;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return allow(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                     *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    }
};

}  // namespace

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

    std::vector<PairState> pairs;
    std::vector<PairState> nextPairs;
    std::vector<PairRecord> records;
    std::vector<ContactEvent> events;
    std::vector<ContactSample> samples;
    std::vector<WorldShape> shapeScratch;

    std::uint64_t syncedStamp = 0;
    float dampingStep = 0.0f;
    bool aabbsStale = false;
    bool stepping = false;

    [[nodiscard]] ColliderEntry& Entry(int slot) { return owner.colliders_[static_cast<std::size_t>(slot)]; }
    [[nodiscard]] ColliderBullet& Bullet(int slot) { return colliderBullets[static_cast<std::size_t>(slot)]; }
    [[nodiscard]] BodyEntry& Body(int slot) { return bodies[static_cast<std::size_t>(slot)]; }

    // Filtering.
    [[nodiscard]] bool AllowPair(const btCollisionObject& a, const btCollisionObject& b) const;
    [[nodiscard]] bool AllowColliders(int a, int b) const;
    [[nodiscard]] bool IsIgnored(int a, int b) const;
    [[nodiscard]] bool AllPairsIgnored(const btCollisionObject& a, const btCollisionObject& b) const;

    // Structure.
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

    // Poses.
    void SyncPoses();
    void SyncStaticCollider(int slot);
    void SyncBody(int slot);
    void PlaceSatellites(BodyEntry& body);
    void RefreshLayersAndMaterials();
    void TeleportRigid(BodyEntry& body, Vector3 position, Quaternion rotation);

    // Stepping.
    void UpdateDamping(float step);
    void ApplyJoints(float step);
    void ApplyPending(float step);
    void CaptureVelocities();
    // False when a body sits inside another body's hierarchy, whose write-back may have moved it.
    [[nodiscard]] bool WriteBack();

    // Contacts.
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

namespace {

int SlotOfWrapper(const btCollisionObjectWrapper* wrapper, PhysicsWorld::Impl* impl) {
    const btCollisionShape* shape = wrapper->getCollisionShape();
    if (shape->getUserPointer() == impl) {
        return shape->getUserIndex();
    }
    // A triangle of a mesh: Bullet hands over a temporary shape, so fall back to the mesh's own object.
    const btCollisionObject* object = wrapper->getCollisionObject();
    return object->getUserPointer() == impl ? object->getUserIndex() : -1;
}

PhysicsWorld::Impl* ImplOfWrapper(const btCollisionObjectWrapper* wrapper) {
    if (void* pointer = wrapper->getCollisionShape()->getUserPointer()) {
        return static_cast<PhysicsWorld::Impl*>(pointer);
    }
    return static_cast<PhysicsWorld::Impl*>(wrapper->getCollisionObject()->getUserPointer());
}

}  // namespace

namespace {

// Bullet asks, for each pair of compound children, whether they should touch: our colliders inside one body
// may sit on different layers.
bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    auto* impl = static_cast<PhysicsWorld::Impl*>(shape0->getUserPointer());
    if (impl == nullptr || impl != shape1->getUserPointer()) {
        return true;
    }
    return impl->AllowColliders(shape0->getUserIndex(), shape1->getUserIndex());
}

// Called for contacts on objects flagged with a custom material: combines the two colliders' materials the
// way the engine does (Bullet would only multiply).
bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int /*partId0*/, int /*index0*/,
                  const btCollisionObjectWrapper* wrapper1, int /*partId1*/, int /*index1*/) {
    PhysicsWorld::Impl* impl = ImplOfWrapper(wrapper0);
    if (impl == nullptr || impl != ImplOfWrapper(wrapper1)) {
        return true;
    }
    int slot0 = SlotOfWrapper(wrapper0, impl);
    int slot1 = SlotOfWrapper(wrapper1, impl);
    MaterialValues m0 = slot0 >= 0 ? impl->Bullet(slot0).material : MaterialValues{};
    MaterialValues m1 = slot1 >= 0 ? impl->Bullet(slot1).material : MaterialValues{};
    point.m_combinedFriction = PhysicMaterial::Combine(m0.friction, m0.frictionCombine, m1.friction, m1.frictionCombine);
    point.m_combinedRestitution =
        PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
    return true;
}

}  // namespace

PhysicsWorld::Impl::Impl(PhysicsWorld& physicsWorld)
    : owner(physicsWorld),
      dispatcher(&configuration),
      world(&dispatcher, &broadphase, &solver, &configuration) {
    filter.allow = [this](const btCollisionObject& a, const btCollisionObject& b) { return AllowPair(a, b); };
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBullet(owner.gravity_));
    // Static colliders only move when game code moves them, and then we update them ourselves.
    world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = world.getSolverInfo();
    info.m_numIterations = owner.solverIterations_;
    info.m_restitutionVelocityThreshold = kBounceThreshold;
    // Bullet's hooks are process-wide function pointers; ours only act on shapes and objects that carry
    // this world's pointer, so setting them again for a second world is harmless.
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    gContactAddedCallback = &ContactAdded;
}

PhysicsWorld::Impl::~Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(nullptr);
    // Bullet's world must let go of every object before the objects themselves go.
    for (BodyEntry& body : bodies) {
        RemoveRigidFromWorld(body);
    }
    for (ColliderBullet& bullet : colliderBullets) {
        if (bullet.object && bullet.object->getBroadphaseHandle() != nullptr) {
            world.removeCollisionObject(bullet.object.get());
        }
    }
}

// ---- Filtering ----

bool PhysicsWorld::Impl::IsIgnored(int a, int b) const {
    const ColliderEntry& ea = owner.colliders_[static_cast<std::size_t>(a)];
    const ColliderEntry& eb = owner.colliders_[static_cast<std::size_t>(b)];
    if (ea.ignoreCount == 0 || eb.ignoreCount == 0) {
        return false;
    }
    return ignoredPairs.contains(PairKey(a, b));
}

bool PhysicsWorld::Impl::AllowColliders(int a, int b) const {
    if (a < 0 || b < 0) {
        return true;
    }
    const ColliderEntry& ea = owner.colliders_[static_cast<std::size_t>(a)];
    const ColliderEntry& eb = owner.colliders_[static_cast<std::size_t>(b)];
    return owner.DoLayersCollide(ea.layer, eb.layer) && !IsIgnored(a, b);
}

// Pairs the broadphase may form. Static colliders never pair with each other; two solids need a dynamic
// body between them; triggers need a body (kinematic will do) on one side.
bool PhysicsWorld::Impl::AllowPair(const btCollisionObject& a, const btCollisionObject& b) const {
    if (a.getUserPointer() != this || b.getUserPointer() != this) {
        return false;
    }
    int colliderA = a.getUserIndex();
    int colliderB = b.getUserIndex();
    int bodyA = a.getUserIndex2();
    int bodyB = b.getUserIndex2();
    if (bodyA < 0 && bodyB < 0) {
        return false;
    }
    if (bodyA >= 0 && bodyA == bodyB) {
        return false;
    }
    auto traits = [this](int collider, int body, std::uint32_t& layers, std::uint32_t& collides, bool& trigger,
                         bool& dynamic) {
        const BodyEntry* owningBody = body >= 0 ? &bodies[static_cast<std::size_t>(body)] : nullptr;
        dynamic = owningBody != nullptr && !owningBody->kinematic;
        if (collider >= 0) {
            const ColliderEntry& entry = owner.colliders_[static_cast<std::size_t>(collider)];
            layers = 1u << entry.layer;
            collides = owner.layerCollisions_[static_cast<std::size_t>(entry.layer)];
            trigger = entry.isTrigger;
            if (entry.isMesh) {
                dynamic = false;
            }
            return;
        }
        layers = owningBody->layerBits;
        collides = owningBody->collideMask;
        trigger = false;
    };
    std::uint32_t layersA = 0, collidesA = 0, layersB = 0, collidesB = 0;
    bool triggerA = false, triggerB = false, dynamicA = false, dynamicB = false;
    traits(colliderA, bodyA, layersA, collidesA, triggerA, dynamicA);
    traits(colliderB, bodyB, layersB, collidesB, triggerB, dynamicB);
    if (layersA == 0 || layersB == 0 || (collidesA & layersB) == 0) {
        return false;
    }
    if (!triggerA && !triggerB && !dynamicA && !dynamicB) {
        return false;
    }
    return ignoredPairs.empty() || !AllPairsIgnored(a, b);
}

// True when every collider of one object is set to ignore every collider of the other. Compound bodies with
// only some pairs ignored pass here; Bullet's per-child hook drops the rest.
bool PhysicsWorld::Impl::AllPairsIgnored(const btCollisionObject& a, const btCollisionObject& b) const {
    auto forEach = [this](const btCollisionObject& object, auto visit) {
        if (object.getUserIndex() >= 0) {
            return visit(object.getUserIndex());
        }
        for (int slot : bodies[static_cast<std::size_t>(object.getUserIndex2())].solids) {
            if (!visit(slot)) {
                return false;
            }
        }
        return true;
    };
    return forEach(a, [&](int x) { return forEach(b, [&](int y) { return IsIgnored(x, y); }); });
}

// ---- Structure ----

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
    body.dirty |= changes;
    if (body.queued) {
        return;
    }
    body.queued = true;
    dirtyBodies.push_back(slot);
}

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
    for (std::size_t i = 0; i < dirtyBodies.size(); ++i) {
        BodyEntry& body = Body(dirtyBodies[i]);
        body.queued = false;
        if (body.body == nullptr || body.dirty == 0) {
            continue;
        }
        unsigned changes = std::exchange(body.dirty, 0u);
        if ((changes & (Bits(BodyChange::Shape) | Bits(BodyChange::Kinematic))) != 0 || !body.rigid) {
            RebuildBody(dirtyBodies[i]);
        } else {
            ApplyBodySettings(body, changes);
        }
    }
    dirtyBodies.clear();
    retiredShapes.clear();
    retiredMeshes.clear();
}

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

WorldShape PhysicsWorld::Impl::ReadWorldShape(const Collider& collider, Vector3& scale) const {
    const Transform& transform = collider.GetTransform();
    scale = transform.GetLossyScale();
    return collider.GetLocalShape(scale).Placed(transform.GetPosition(), transform.GetRotation());
}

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
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                bullet.mesh->addTriangle(ToBullet(Vector3::Scale(vertices[static_cast<std::size_t>(triangles[i])], entry.scale)),
                                         ToBullet(Vector3::Scale(vertices[static_cast<std::size_t>(triangles[i + 1])], entry.scale)),
                                         ToBullet(Vector3::Scale(vertices[static_cast<std::size_t>(triangles[i + 2])], entry.scale)));
            }
        }
        if (bullet.mesh->getNumTriangles() > 0) {
            bullet.shape = std::make_unique<btBvhTriangleMeshShape>(bullet.mesh.get(), true);
        } else {
            bullet.shape = std::make_unique<btEmptyShape>();
        }
    } else if (shape.kind == ShapeKind::Sphere) {
        bullet.shape = std::make_unique<btSphereShape>(shape.radius);
    } else if (shape.kind == ShapeKind::Capsule) {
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
    bullet.shape->setUserPointer(this);
    bullet.shape->setUserIndex(slot);
}

void PhysicsWorld::Impl::AddStandaloneObject(int slot) {
    ColliderEntry& entry = Entry(slot);
    ColliderBullet& bullet = Bullet(slot);
    bullet.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *bullet.object;
    object.setCollisionShape(bullet.shape.get());
    object.setUserPointer(this);
    object.setUserIndex(slot);
    object.setUserIndex2(entry.body);
    int flags = entry.body >= 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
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
    world.addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Satellites of a body are always awake (they go where it goes); static ones sleep, so sleeping bodies on
    // them cost nothing.
    object.forceActivationState(entry.body >= 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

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
    if (!bullet.object) {
        QueueBody(entry.body, Bits(BodyChange::Shape));
        return;
    }
    int state = bullet.object->getActivationState();
    world.removeCollisionObject(bullet.object.get());
    world.addCollisionObject(bullet.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    bullet.object->forceActivationState(state);
}

void PhysicsWorld::Impl::RebuildCollider(int slot) {
    ColliderEntry& entry = Entry(slot);
    Collider& collider = *entry.collider;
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
        entry.shape = RelativeTo(worldShape, bodyTransform.GetPosition(), bodyTransform.GetRotation());
    } else {
        entry.shape = worldShape;
    }

    ColliderBullet& bullet = Bullet(slot);
    bullet.hasMaterial = collider.GetSharedMaterial().IsValid();
    bullet.material = ReadMaterial(collider);
    BuildColliderShape(slot);

    bool standsAlone = ownerBody < 0 || entry.isTrigger || entry.isMesh;
    if (ownerBody >= 0 && entry.isMesh && !collider.GetAttachedRigidbody()->IsKinematic()) {
        Debug::LogWarning("MeshCollider on '{}' moves with a non-kinematic body; a mesh only collides as scene "
                          "geometry, so the body itself will not feel it",
                          collider.GetName());
    }
    if (standsAlone) {
        AddStandaloneObject(slot);
        if (ownerBody >= 0) {
            Body(ownerBody).satellites.push_back(slot);
        }
    } else {
        Body(ownerBody).solids.push_back(slot);
        QueueBody(ownerBody, Bits(BodyChange::Shape));
    }
    entry.inBullet = true;
}

void PhysicsWorld::Impl::RemoveRigidFromWorld(BodyEntry& body) {
    if (body.rigid && body.inWorld) {
        world.removeRigidBody(body.rigid.get());
    }
    body.inWorld = false;
}

void PhysicsWorld::Impl::RebuildBody(int slot) {
    BodyEntry& body = Body(slot);
    Rigidbody& rb = *body.body;
    bool existed = body.rigid != nullptr && body.inWorld;
    Vector3 velocity = existed ? FromBullet(body.rigid->getLinearVelocity()) : rb.velocity_;
    Vector3 angularVelocity = existed ? FromBullet(body.rigid->getAngularVelocity()) : rb.angularVelocity_;
    RemoveRigidFromWorld(body);

    const Transform& transform = rb.GetTransform();
    body.position = transform.GetPosition();
    body.rotation = transform.GetRotation();
    body.stamp = transform.GetChangeStamp();
    body.kinematic = rb.isKinematic_;
    const Transform* parent = transform.GetParent();
    body.nested = parent != nullptr && parent->GetGameObject().GetComponentInParent<Rigidbody>() != nullptr;
    body.layerBits = 0;
    body.collideMask = 0;
    std::vector<WorldShape>& shapes = shapeScratch;
    shapes.clear();
    for (int child : body.solids) {
        const ColliderEntry& entry = Entry(child);
        shapes.push_back(entry.shape);
        body.layerBits |= 1u << entry.layer;
        body.collideMask |= owner.layerCollisions_[static_cast<std::size_t>(entry.layer)];
    }
    MassProperties mass = MassProperties::Compute(shapes, rb.mass_, rb.centerOfMass_);
    body.centerOfMass = mass.centerOfMass;

    btCollisionShape* shape = BuildBodyShape(body);
    btVector3 inertia = body.kinematic ? btVector3(0.0f, 0.0f, 0.0f) : ToBullet(mass.inertia);
    float bulletMass = body.kinematic ? 0.0f : rb.mass_;
    if (!body.rigid) {
        body.rigid = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(bulletMass, nullptr, shape, inertia));
    } else {
        body.rigid->setCollisionShape(shape);
        body.rigid->setMassProps(bulletMass, inertia);
        body.rigid->updateInertiaTensor();
    }
    AddRigidToWorld(slot, body);
    RestoreVelocity(body, body.kinematic ? Vector3::zero : velocity, body.kinematic ? Vector3::zero : angularVelocity);
    PlaceSatellites(body);
}

// A lone collider centred on the centre of mass is used as it is; anything else goes in a compound shifted so
// that Bullet's body origin is the centre of mass.
btCollisionShape* PhysicsWorld::Impl::BuildBodyShape(BodyEntry& body) {
    body.compound.reset();
    if (body.solids.empty()) {
        if (!body.empty) {
            body.empty = std::make_unique<btEmptyShape>();
        }
        return body.empty.get();
    }
    const ColliderEntry& first = Entry(body.solids[0]);
    if (body.solids.size() == 1 && first.shape.rotation == Quaternion::identity &&
        (first.shape.center - body.centerOfMass).sqrMagnitude() < 1e-12f) {
        return Bullet(body.solids[0]).shape.get();
    }
    body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
    for (int child : body.solids) {
        const ColliderEntry& entry = Entry(child);
        body.compound->addChildShape(MakeTransform(entry.shape.center - body.centerOfMass, entry.shape.rotation),
                                     Bullet(child).shape.get());
    }
    return body.compound.get();
}

void PhysicsWorld::Impl::AddRigidToWorld(int slot, BodyEntry& body) {
    btRigidBody& rigid = *body.rigid;
    bool materials = std::any_of(body.solids.begin(), body.solids.end(),
                                 [this](int child) { return Bullet(child).hasMaterial; });
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                  btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (body.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (materials) {
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    }
    rigid.setCollisionFlags(flags);
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setUserPointer(this);
    rigid.setUserIndex(-1);
    rigid.setUserIndex2(slot);
    rigid.setFriction(std::sqrt(kDefaultFriction));
    rigid.setRestitution(0.0f);
    rigid.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    btTransform pose = MakeTransform(body.position + body.rotation * body.centerOfMass, body.rotation);
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    world.addRigidBody(&rigid, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    body.inWorld = true;
    ApplyBodySettings(body, ~0u & ~(Bits(BodyChange::Shape) | Bits(BodyChange::Kinematic) | Bits(BodyChange::Mass)));
    // Kinematic bodies must stay awake for Bullet to work out their velocity from each move.
    rigid.forceActivationState(body.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rigid.setDeactivationTime(0.0f);
}

void PhysicsWorld::Impl::RestoreVelocity(BodyEntry& body, Vector3 velocity, Vector3 angularVelocity) {
    btRigidBody& rigid = *body.rigid;
    rigid.setLinearVelocity(ToBullet(velocity) * rigid.getLinearFactor());
    rigid.setAngularVelocity(ToBullet(angularVelocity) * rigid.getAngularFactor());
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyEntry& body, unsigned changes) {
    Rigidbody& rb = *body.body;
    btRigidBody& rigid = *body.rigid;
    if ((changes & Bits(BodyChange::Mass)) != 0 && !body.kinematic) {
        // Inertia scales with mass for a fixed shape.
        float oldMass = rigid.getInvMass() > 0.0f ? 1.0f / rigid.getInvMass() : rb.mass_;
        btVector3 inertia = rigid.getLocalInertia() * (rb.mass_ / oldMass);
        rigid.setMassProps(rb.mass_, inertia);
        rigid.updateInertiaTensor();
        rigid.activate(true);
    }
    if ((changes & Bits(BodyChange::Gravity)) != 0) {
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
        rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);
        rigid.setAngularVelocity(rigid.getAngularVelocity() * angular);
    }
    if ((changes & Bits(BodyChange::Detection)) != 0) {
        bool continuous = rb.collisionDetectionMode_ != CollisionDetectionMode::Discrete;
        float smallest = Mathf::Infinity;
        for (int child : body.solids) {
            smallest = std::min(smallest, SmallestSize(Entry(child).shape));
        }
        float radius = continuous && std::isfinite(smallest) ? smallest * 0.8f : 0.0f;
        rigid.setCcdMotionThreshold(radius);
        rigid.setCcdSweptSphereRadius(radius);
    }
}

// ---- Poses ----

void PhysicsWorld::Impl::TeleportRigid(BodyEntry& body, Vector3 position, Quaternion rotation) {
    body.position = position;
    body.rotation = rotation;
    if (!body.rigid || !body.inWorld) {
        return;
    }
    btTransform pose = MakeTransform(position + rotation * body.centerOfMass, rotation);
    body.rigid->setWorldTransform(pose);
    body.rigid->setInterpolationWorldTransform(pose);
    body.rigid->activate(true);
    world.updateSingleAabb(body.rigid.get());
    PlaceSatellites(body);
}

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
        WorldShape shape = RelativeTo(ReadWorldShape(*entry.collider, scale), body.position, body.rotation);
        if (scale != entry.scale || FindOwner(*entry.collider) != slot) {
            QueueCollider(child);
            return;
        }
        if (SameShape(shape, entry.shape)) {
            return;
        }
        entry.shape = shape;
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
    syncedStamp = Transform::GetLatestChangeStamp();
}

// Layers and materials can change without touching a transform; looked at once per step.
void PhysicsWorld::Impl::RefreshLayersAndMaterials() {
    for (std::size_t i = 0; i < owner.colliders_.size(); ++i) {
        ColliderEntry& entry = owner.colliders_[i];
        if (entry.collider == nullptr || !entry.inBullet) {
            continue;
        }
        int slot = static_cast<int>(i);
        int layer = entry.collider->GetGameObject().GetLayer();
        if (layer != entry.layer) {
            entry.layer = layer;
            if (Bullet(slot).object) {
                refreshColliders.push_back(slot);
            } else {
                QueueBody(entry.body, Bits(BodyChange::Shape));
            }
        }
        ColliderBullet& bullet = colliderBullets[i];
        if (bullet.hasMaterial) {
            bullet.material = ReadMaterial(*entry.collider);
        }
    }
    if (!refreshColliders.empty() || !dirtyBodies.empty()) {
        FlushStructure();
    }
}

// ---- Stepping ----

void PhysicsWorld::Impl::UpdateDamping(float step) {
    if (step == dampingStep) {
        return;
    }
    dampingStep = step;
    for (BodyEntry& body : bodies) {
        if (body.body != nullptr && body.rigid) {
            body.rigid->setDamping(DampingFor(body.body->drag_, step), DampingFor(body.body->angularDrag_, step));
        }
    }
}

void PhysicsWorld::Impl::ApplyJoints(float step) {
    std::erase_if(joints, [](const Ref<SpringJoint>& joint) { return !joint.IsValid(); });
    for (const Ref<SpringJoint>& ref : joints) {
        if (SpringJoint* joint = ref.Resolve()) {
            joint->ApplySpring(step);
        }
    }
}

void PhysicsWorld::Impl::ApplyPending(float step) {
    for (int slot : inputBodies) {
        BodyEntry& body = Body(slot);
        body.inputQueued = false;
        if (body.body == nullptr || !body.rigid || !body.inWorld) {
            continue;
        }
        Rigidbody& rb = *body.body;
        btRigidBody& rigid = *body.rigid;
        if (rb.moveTarget_ || rb.moveRotationTarget_) {
            Vector3 position = rb.moveTarget_.value_or(body.position);
            Quaternion rotation = rb.moveRotationTarget_.value_or(body.rotation);
            rb.moveTarget_.reset();
            rb.moveRotationTarget_.reset();
            if (body.kinematic) {
                // Only the current pose moves: Bullet works out the velocity that carries the body there, so it
                // pushes what it meets on the way.
                rigid.setWorldTransform(MakeTransform(position + rotation * body.centerOfMass, rotation));
                body.movedByTarget = true;
                body.position = position;
                body.rotation = rotation;
                PlaceSatellites(body);
            } else {
                TeleportRigid(body, position, rotation);
            }
        }
        if (!rb.pending_.any) {
            continue;
        }
        Rigidbody::PendingForces pending = std::exchange(rb.pending_, {});
        if (body.kinematic) {
            continue;
        }
        btVector3 linearFactor = rigid.getLinearFactor();
        btVector3 angularFactor = rigid.getAngularFactor();
        Vector3 deltaV = pending.velocityChange + pending.impulse * rigid.getInvMass() + pending.acceleration * step;
        btVector3 angularImpulse = rigid.getInvInertiaTensorWorld() * ToBullet(pending.angularImpulse);
        btVector3 deltaW =
            ToBullet(pending.angularVelocityChange + pending.angularAcceleration * step) + angularImpulse;
        rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(deltaV) * linearFactor);
        rigid.setAngularVelocity(rigid.getAngularVelocity() + deltaW * angularFactor);
        rigid.applyCentralForce(ToBullet(pending.force));
        rigid.applyTorque(ToBullet(pending.torque));
        rigid.activate(true);
    }
    inputBodies.clear();
}

void PhysicsWorld::Impl::CaptureVelocities() {
    for (BodyEntry& body : bodies) {
        if (body.rigid && body.inWorld) {
            body.velocityBeforeStep = FromBullet(body.rigid->getLinearVelocity());
        }
    }
}

bool PhysicsWorld::Impl::WriteBack() {
    bool nested = false;
    for (BodyEntry& body : bodies) {
        nested = nested || (body.body != nullptr && body.nested);
        if (body.body == nullptr || !body.rigid || !body.inWorld) {
            continue;
        }
        bool moved = body.kinematic ? body.movedByTarget : body.rigid->isActive();
        body.movedByTarget = false;
        if (!moved) {
            continue;
        }
        const btTransform& pose = body.rigid->getWorldTransform();
        body.rotation = FromBullet(pose.getRotation());
        body.position = FromBullet(pose.getOrigin()) - body.rotation * body.centerOfMass;
        Transform& transform = body.body->GetTransform();
        transform.SetPositionAndRotation(body.position, body.rotation);
        body.stamp = transform.GetChangeStamp();
        for (int child : body.solids) {
            ColliderEntry& entry = Entry(child);
            entry.stamp = entry.onBodyObject ? body.stamp : entry.collider->GetTransform().GetChangeStamp();
        }
        for (int child : body.satellites) {
            ColliderEntry& entry = Entry(child);
            entry.stamp = entry.collider->GetTransform().GetChangeStamp();
        }
        PlaceSatellites(body);
    }
    return !nested;
}

// ---- Contacts ----

const btCollisionObject* PhysicsWorld::Impl::BulletObjectOf(int slot) const {
    const ColliderEntry& entry = owner.colliders_[static_cast<std::size_t>(slot)];
    const ColliderBullet& bullet = colliderBullets[static_cast<std::size_t>(slot)];
    if (bullet.object) {
        return bullet.object.get();
    }
    if (entry.body >= 0) {
        return bodies[static_cast<std::size_t>(entry.body)].rigid.get();
    }
    return nullptr;
}

int PhysicsWorld::Impl::ColliderOf(const btCollisionObject& object, int childIndex) const {
    if (object.getUserIndex() >= 0) {
        return object.getUserIndex();
    }
    int bodySlot = object.getUserIndex2();
    if (bodySlot < 0) {
        return -1;
    }
    const BodyEntry& body = bodies[static_cast<std::size_t>(bodySlot)];
    if (body.solids.empty()) {
        return -1;
    }
    if (!body.compound) {
        return body.solids[0];
    }
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body.solids.size()) {
        return -1;
    }
    return body.solids[static_cast<std::size_t>(childIndex)];
}

bool PhysicsWorld::Impl::IsColliderAwake(int slot) const {
    const btCollisionObject* object = BulletObjectOf(slot);
    return object != nullptr && object->isActive();
}

// Scripts other than the physics components themselves may listen. Cached against a signature of the two
// objects' component lists (their sizes and last components), which is what changes when scripts come or go.
bool PhysicsWorld::Impl::HasListeners(int slot) {
    ColliderEntry& entry = Entry(slot);
    const GameObject& object = entry.collider->GetGameObject();
    const GameObject* bodyObject = entry.body >= 0 ? &Body(entry.body).body->GetGameObject() : nullptr;
    auto signatureOf = [](const GameObject* target) -> std::uint64_t {
        if (target == nullptr) {
            return 0;
        }
        const auto& components = target->GetAllComponents();
        auto last = reinterpret_cast<std::uintptr_t>(components.empty() ? nullptr : components.back().get());
        return (static_cast<std::uint64_t>(last) << 8) ^ components.size();
    };
    std::uint64_t signature = signatureOf(&object) * 31u + signatureOf(bodyObject);
    if (signature == entry.listenerSignature) {
        return entry.hasListeners;
    }
    auto listens = [](const GameObject& target) {
        for (const auto& component : target.GetAllComponents()) {
            const Component* c = component.get();
            if (c->IsBehaviour() && dynamic_cast<const Collider*>(c) == nullptr &&
                dynamic_cast<const Rigidbody*>(c) == nullptr && dynamic_cast<const SpringJoint*>(c) == nullptr) {
                return true;
            }
        }
        return false;
    };
    entry.listenerSignature = signature;
    entry.hasListeners = listens(object) || (bodyObject != nullptr && listens(*bodyObject));
    return entry.hasListeners;
}

void PhysicsWorld::Impl::GatherRecords() {
    records.clear();
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        int points = manifold->getNumContacts();
        if (points == 0) {
            continue;
        }
        const btCollisionObject& body0 = *manifold->getBody0();
        const btCollisionObject& body1 = *manifold->getBody1();
        // Both asleep: Bullet skipped the pair; the tracker keeps what it had without a stay.
        if (!body0.isActive() && !body1.isActive()) {
            continue;
        }
        std::size_t first = records.size();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // A point still a little apart counts when the solver pushed on it: Bullet caught the impact one
            // step early and stopped the body exactly at the surface.
            if (point.getDistance() > kContactOffset && point.getAppliedImpulse() <= 0.0f) {
                continue;
            }
            int a = ColliderOf(body0, point.m_index0);
            int b = ColliderOf(body1, point.m_index1);
            if (a < 0 || b < 0 || a == b) {
                continue;
            }
            std::uint64_t key = PairKey(a, b);
            auto existing = std::find_if(records.begin() + static_cast<std::ptrdiff_t>(first), records.end(),
                                         [key](const PairRecord& r) { return r.key == key; });
            if (existing != records.end()) {
                existing->pointMask |= 1u << p;
                continue;
            }
            PairRecord record;
            record.key = key;
            record.a = std::min(a, b);
            record.b = std::max(a, b);
            record.isTrigger = Entry(a).isTrigger || Entry(b).isTrigger;
            record.manifold = manifold;
            record.aIsBody0 = record.a == a;
            record.pointMask = 1u << p;
            records.push_back(record);
        }
    }
    std::sort(records.begin(), records.end(),
              [](const PairRecord& x, const PairRecord& y) { return x.key < y.key; });
}

ContactEvent PhysicsWorld::Impl::MakeEvent(const PairState& pair, ContactPhase phase) {
    ContactEvent event;
    event.phase = phase;
    event.isTrigger = pair.isTrigger;
    event.colliderA = pair.handleA;
    event.colliderB = pair.handleB;
    const ColliderEntry& a = Entry(pair.a);
    const ColliderEntry& b = Entry(pair.b);
    if (a.body >= 0) {
        event.bodyA = Body(a.body).handle;
        event.velocityA = Body(a.body).velocityBeforeStep;
    }
    if (b.body >= 0) {
        event.bodyB = Body(b.body).handle;
        event.velocityB = Body(b.body).velocityBeforeStep;
    }
    event.notifyA = HasListeners(pair.a);
    event.notifyB = HasListeners(pair.b);
    return event;
}

void PhysicsWorld::Impl::AddSamples(ContactEvent& event, std::size_t firstRecord, std::size_t endRecord) {
    event.firstContact = static_cast<int>(samples.size());
    for (std::size_t r = firstRecord; r < endRecord; ++r) {
        const PairRecord& record = records[r];
        float facing = record.aIsBody0 ? 1.0f : -1.0f;
        for (int p = 0; p < record.manifold->getNumContacts(); ++p) {
            if ((record.pointMask & (1u << p)) == 0) {
                continue;
            }
            const btManifoldPoint& point = record.manifold->getContactPoint(p);
            ContactSample sample;
            sample.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from body 1 towards body 0.
            sample.normal = FromBullet(point.m_normalWorldOnB) * facing;
            sample.separation = point.getDistance();
            sample.impulse = point.getAppliedImpulse();
            samples.push_back(sample);
        }
    }
    event.contactCount = static_cast<int>(samples.size()) - event.firstContact;
}

// Compares this step's touching pairs with the last step's: new ones enter, kept ones stay, missing ones exit
// (unless both sides sleep, when Bullet did not look at them).
void PhysicsWorld::Impl::BuildEvents() {
    events.clear();
    samples.clear();
    nextPairs.clear();
    std::size_t old = 0;
    auto endOld = [this](const PairState& pair) {
        if (!IsColliderAwake(pair.a) && !IsColliderAwake(pair.b)) {
            nextPairs.push_back(pair);
            return;
        }
        ContactEvent event = MakeEvent(pair, ContactPhase::Exit);
        if (event.notifyA || event.notifyB) {
            events.push_back(event);
        }
    };
    for (std::size_t r = 0; r < records.size();) {
        std::size_t end = r + 1;
        while (end < records.size() && records[end].key == records[r].key) {
            ++end;
        }
        const PairRecord& record = records[r];
        while (old < pairs.size() && pairs[old].key < record.key) {
            endOld(pairs[old++]);
        }
        ContactPhase phase = ContactPhase::Enter;
        if (old < pairs.size() && pairs[old].key == record.key) {
            phase = ContactPhase::Stay;
            ++old;
        }
        PairState pair;
        pair.key = record.key;
        pair.a = record.a;
        pair.b = record.b;
        pair.handleA = Entry(record.a).handle;
        pair.handleB = Entry(record.b).handle;
        pair.isTrigger = record.isTrigger;
        nextPairs.push_back(pair);
        ContactEvent event = MakeEvent(pair, phase);
        if (event.notifyA || event.notifyB) {
            if (!event.isTrigger) {
                AddSamples(event, r, end);
            }
            events.push_back(event);
        }
        r = end;
    }
    while (old < pairs.size()) {
        endOld(pairs[old++]);
    }
    pairs.swap(nextPairs);
}

// Ends every pair a leaving collider is in, with the exits to raise once the world is consistent again.
void PhysicsWorld::Impl::EndPairsOf(int slot, std::vector<ContactEvent>& exits) {
    for (const PairState& pair : pairs) {
        if (pair.a != slot && pair.b != slot) {
            continue;
        }
        ContactEvent event = MakeEvent(pair, ContactPhase::Exit);
        // The leaving side hears it only while its object stays active (a collider switched off on its own).
        const ColliderEntry& leaving = Entry(slot);
        bool leavingActive = leaving.collider->GetGameObject().IsActiveInHierarchy();
        if (pair.a == slot) {
            event.notifyA = event.notifyA && leavingActive;
        } else {
            event.notifyB = event.notifyB && leavingActive;
        }
        if (event.notifyA || event.notifyB) {
            exits.push_back(event);
        }
    }
    std::erase_if(pairs, [slot](const PairState& pair) { return pair.a == slot || pair.b == slot; });
}

// ==== PhysicsWorld ====

PhysicsWorld::PhysicsWorld() {
    for (int i = 0; i < LayerMask::kLayerCount; ++i) {
        layerCollisions_[static_cast<std::size_t>(i)] = 0xffffffffu;
    }
    hitScratch_ = std::make_unique<std::vector<RaycastHit>>();
    impl_ = std::make_unique<Impl>(*this);
    dispatcher_ = std::make_unique<ContactDispatcher>();
}

PhysicsWorld::~PhysicsWorld() {
    // Components still registered (their objects outlived the engine's world) must not call back into us.
    for (ColliderEntry& entry : colliders_) {
        if (entry.collider != nullptr) {
            entry.collider->world_ = nullptr;
            entry.collider->physicsSlot_ = -1;
        }
    }
    for (BodyEntry& body : impl_->bodies) {
        if (body.body != nullptr) {
            body.body->world_ = nullptr;
            body.body->physicsSlot_ = -1;
        }
    }
    impl_.reset();
}

PhysicsWorld& PhysicsWorld::Get() {
    Engine& engine = Engine::Current();
    if (PhysicsWorld* world = engine.GetSystem<PhysicsWorld>()) {
        return *world;
    }
    return engine.AddSystem(std::make_unique<PhysicsWorld>());
}

PhysicsWorld* PhysicsWorld::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

std::vector<RaycastHit>& PhysicsWorld::GetHitScratch() {
    return *hitScratch_;
}

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    Impl& impl = *impl_;
    if (!Check(!impl.stepping, "PhysicsWorld.OnFixedStep: a physics step cannot start inside another")) {
        return;
    }
    impl.UpdateDamping(fixedDeltaTime);
    impl.FlushStructure();
    impl.SyncPoses();
    impl.RefreshLayersAndMaterials();
    impl.ApplyJoints(fixedDeltaTime);
    impl.ApplyPending(fixedDeltaTime);
    impl.CaptureVelocities();

    impl.stepping = true;
    impl.world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    impl.stepping = false;

    if (impl.WriteBack()) {
        impl.syncedStamp = Transform::GetLatestChangeStamp();
    }
    impl.aabbsStale = true;
    impl.GatherRecords();
    impl.BuildEvents();
    if (impl.events.empty()) {
        return;
    }
    // Nothing rebuilds these lists until the next step, whatever the callbacks do.
    dispatcher_->Dispatch(impl.events, impl.samples);
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    if (!IsFinite(gravity)) {
        Debug::LogWarning("Physics.SetGravity: refused a non-finite gravity ({}, {}, {})", gravity.x, gravity.y, gravity.z);
        return;
    }
    gravity_ = gravity;
    impl_->world.setGravity(ToBullet(gravity));
    for (std::size_t i = 0; i < impl_->bodies.size(); ++i) {
        if (impl_->bodies[i].body != nullptr) {
            impl_->QueueBody(static_cast<int>(i), Bits(BodyChange::Gravity));
        }
    }
}

void PhysicsWorld::SetSolverIterations(int iterations) {
    if (iterations < 1) {
        Debug::LogWarning("Physics.SetDefaultSolverIterations: {} iterations refused; at least 1 is needed",
                          iterations);
        return;
    }
    solverIterations_ = iterations;
    impl_->world.getSolverInfo().m_numIterations = iterations;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 || layer2 >= LayerMask::kLayerCount) {
        Debug::LogWarning("Physics.IgnoreLayerCollision: layers {} and {} must both be 0..31", layer1, layer2);
        return;
    }
    auto& row1 = layerCollisions_[static_cast<std::size_t>(layer1)];
    auto& row2 = layerCollisions_[static_cast<std::size_t>(layer2)];
    if (ignore) {
        row1 &= ~(1u << layer2);
        row2 &= ~(1u << layer1);
    } else {
        row1 |= 1u << layer2;
        row2 |= 1u << layer1;
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const ColliderEntry& entry = colliders_[i];
        if (entry.collider != nullptr && entry.inBullet && (entry.layer == layer1 || entry.layer == layer2)) {
            impl_->refreshColliders.push_back(static_cast<int>(i));
        }
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 || layer2 >= LayerMask::kLayerCount) {
        return false;
    }
    return !DoLayersCollide(layer1, layer2);
}

bool PhysicsWorld::DoLayersCollide(int layer1, int layer2) const {
    return (layerCollisions_[static_cast<std::size_t>(layer1)] & (1u << layer2)) != 0;
}

void PhysicsWorld::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore) {
    if (collider1.world_ != this || collider2.world_ != this || collider1.physicsSlot_ < 0 ||
        collider2.physicsSlot_ < 0) {
        Debug::LogWarning("Physics.IgnoreCollision: '{}' and '{}' must both be enabled colliders on active objects",
                          collider1.GetName(), collider2.GetName());
        return;
    }
    int a = collider1.physicsSlot_;
    int b = collider2.physicsSlot_;
    if (a == b) {
        return;
    }
    std::uint64_t key = PairKey(a, b);
    bool present = impl_->ignoredPairs.contains(key);
    if (present == ignore) {
        return;
    }
    int delta = ignore ? 1 : -1;
    if (ignore) {
        impl_->ignoredPairs.insert(key);
    } else {
        impl_->ignoredPairs.erase(key);
    }
    colliders_[static_cast<std::size_t>(a)].ignoreCount += delta;
    colliders_[static_cast<std::size_t>(b)].ignoreCount += delta;
    impl_->refreshColliders.push_back(a);
    impl_->refreshColliders.push_back(b);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) const {
    if (collider1.world_ != this || collider2.world_ != this || collider1.physicsSlot_ < 0 ||
        collider2.physicsSlot_ < 0) {
        return false;
    }
    return impl_->ignoredPairs.contains(PairKey(collider1.physicsSlot_, collider2.physicsSlot_));
}

void PhysicsWorld::SyncTransforms() {
    impl_->FlushStructure();
    impl_->SyncPoses();
}

// ---- Components ----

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
    impl_->EndPairsOf(slot, exits);

    impl_->DetachCollider(slot);
    ColliderEntry& entry = colliders_[static_cast<std::size_t>(slot)];
    if (entry.ignoreCount > 0) {
        std::erase_if(impl_->ignoredPairs, [this, slot](std::uint64_t key) {
            int low = static_cast<int>(key >> 32);
            int high = static_cast<int>(key & 0xffffffffu);
            if (low != slot && high != slot) {
                return false;
            }
            colliders_[static_cast<std::size_t>(low == slot ? high : low)].ignoreCount -= 1;
            return true;
        });
    }
    entry = ColliderEntry{};
    impl_->Bullet(slot) = ColliderBullet{};
    impl_->freeColliders.push_back(slot);
    collider.world_ = nullptr;
    collider.physicsSlot_ = -1;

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
    if (entry.rigid && entry.inWorld) {
        body.velocity_ = FromBullet(entry.rigid->getLinearVelocity());
        body.angularVelocity_ = FromBullet(entry.rigid->getAngularVelocity());
    }
    // Its colliders' contacts end now; the colliders themselves find a new home at the next rebuild.
    std::vector<ContactEvent> exits;
    std::vector<int> children = entry.solids;
    children.insert(children.end(), entry.satellites.begin(), entry.satellites.end());
    for (int child : children) {
        impl_->EndPairsOf(child, exits);
    }
    for (int child : children) {
        impl_->DetachCollider(child);
        impl_->QueueCollider(child);
    }
    BodyEntry& stale = impl_->Body(slot);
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
    if ((changes & Bits(BodyChange::Kinematic)) != 0) {
        changes |= Bits(BodyChange::Gravity) | Bits(BodyChange::Shape);
    }
    impl_->QueueBody(body.physicsSlot_, changes);
}

void PhysicsWorld::QueueBodyInput(Rigidbody& body) {
    BodyEntry& entry = impl_->Body(body.physicsSlot_);
    if (!entry.inputQueued) {
        entry.inputQueued = true;
        impl_->inputBodies.push_back(body.physicsSlot_);
    }
}

void PhysicsWorld::AddJoint(SpringJoint& joint) {
    Ref<SpringJoint> ref(&joint);
    if (std::find(impl_->joints.begin(), impl_->joints.end(), ref) == impl_->joints.end()) {
        impl_->joints.push_back(ref);
    }
}

void PhysicsWorld::RemoveJoint(SpringJoint& joint) {
    Ref<SpringJoint> ref(&joint);
    std::erase(impl_->joints, ref);
}

// ---- Body state ----

// A body added this frame gets its Bullet side at the next step or query; calls that need it now build it now.
void PhysicsWorld::EnsureBuilt(const Rigidbody& body) {
    if (!impl_->Body(body.physicsSlot_).rigid) {
        impl_->FlushStructure();
    }
}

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
    entry.rigid->setLinearVelocity(ToBullet(velocity) * entry.rigid->getLinearFactor());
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
    entry.rigid->applyImpulse(ToBullet(impulse), ToBullet(point) - entry.rigid->getCenterOfMassPosition());
    entry.rigid->activate(true);
}

float PhysicsWorld::GetImpulseResponse(const Rigidbody& body, Vector3 point, Vector3 direction) {
    EnsureBuilt(body);
    BodyEntry& entry = impl_->Body(body.physicsSlot_);
    if (!entry.rigid || !entry.inWorld || entry.kinematic) {
        return 0.0f;
    }
    return entry.rigid->computeImpulseDenominator(ToBullet(point), ToBullet(direction));
}

// ---- Queries ----

void PhysicsWorld::PrepareForQuery() {
    Impl& impl = *impl_;
    impl.FlushStructure();
    if (autoSyncTransforms_) {
        impl.SyncPoses();
    }
    if (impl.aabbsStale) {
        // Bullet refreshes the boxes of moving bodies at the start of a step; after the step they lag a step
        // behind, so the first query after a step brings them up to date.
        impl.world.updateAabbs();
        impl.aabbsStale = false;
    }
}

namespace {

struct GatherRay final : btBroadphaseRayCallback {
    GatherRay(PhysicsWorld::Impl& world, std::vector<int>& out) : impl(world), slots(out) {}
    bool process(const btBroadphaseProxy* proxy) override;
    PhysicsWorld::Impl& impl;
    std::vector<int>& slots;
};

struct GatherBox final : btBroadphaseAabbCallback {
    GatherBox(PhysicsWorld::Impl& world, std::vector<int>& out) : impl(world), slots(out) {}
    bool process(const btBroadphaseProxy* proxy) override;
    PhysicsWorld::Impl& impl;
    std::vector<int>& slots;
};

void AppendColliders(PhysicsWorld::Impl& impl, const btCollisionObject& object, std::vector<int>& slots);

}  // namespace

void PhysicsWorld::GatherAlongSegment(Vector3 from, Vector3 to, Vector3 sweepHalfExtents, std::vector<int>& slots) {
    GatherRay gather(*impl_, slots);
    btVector3 start = ToBullet(from);
    btVector3 end = ToBullet(to);
    btVector3 direction = end - start;
    float length = direction.length();
    if (length <= 0.0f) {
        GatherInBounds(Bounds(from, sweepHalfExtents * 2.0f), slots);
        return;
    }
    direction /= length;
    // Bullet's box test is strict at the far end; reach a little past it so a collider exactly at the end of the
    // segment is still a candidate (the exact tests after this keep the true limit).
    end += direction * kContactOffset;
    length += kContactOffset;
    for (int i = 0; i < 3; ++i) {
        gather.m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
        gather.m_signs[i] = gather.m_rayDirectionInverse[i] < 0.0f;
    }
    gather.m_lambda_max = length;
    impl_->broadphase.rayTest(start, end, gather, -ToBullet(sweepHalfExtents), ToBullet(sweepHalfExtents));
}

void PhysicsWorld::GatherInBounds(const Bounds& bounds, std::vector<int>& slots) {
    GatherBox gather(*impl_, slots);
    impl_->broadphase.aabbTest(ToBullet(bounds.min()), ToBullet(bounds.max()), gather);
}

Bounds PhysicsWorld::GetWorldBounds() const {
    btVector3 low;
    btVector3 high;
    impl_->broadphase.getBroadphaseAabb(low, high);
    Bounds bounds;
    bounds.SetMinMax(FromBullet(low), FromBullet(high));
    return bounds;
}

WorldShape PhysicsWorld::GetColliderWorldShape(int slot) const {
    const ColliderEntry& entry = colliders_[static_cast<std::size_t>(slot)];
    if (entry.body < 0) {
        return entry.shape;
    }
    const BodyEntry& body = impl_->bodies[static_cast<std::size_t>(entry.body)];
    return entry.shape.Placed(body.position, body.rotation);
}

Rigidbody* PhysicsWorld::GetColliderBody(int slot) const {
    int body = colliders_[static_cast<std::size_t>(slot)].body;
    return body >= 0 ? impl_->bodies[static_cast<std::size_t>(body)].body : nullptr;
}

namespace {

// Triangles of a mesh met by a ray, in the mesh's own (scaled) frame.
struct MeshRay final : btTriangleCallback {
    MeshRay(Vector3 rayOrigin, Vector3 rayDirection, float reach) : origin(rayOrigin), direction(rayDirection), maxDistance(reach) {}
    void processTriangle(btVector3* triangle, int /*partId*/, int /*triangleIndex*/) override {
        float reach = best ? best->distance : maxDistance;
        if (auto hit = WorldShape::RaycastTriangle(origin, direction, reach, FromBullet(triangle[0]),
                                                   FromBullet(triangle[1]), FromBullet(triangle[2]))) {
            best = hit;
        }
    }
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    std::optional<ShapeHit> best;
};

struct MeshSweep final : btTriangleCallback {
    MeshSweep(const WorldShape& castShape, Vector3 sweepDirection, float reach)
        : cast(castShape), direction(sweepDirection), maxDistance(reach) {}
    void processTriangle(btVector3* triangle, int /*partId*/, int /*triangleIndex*/) override {
        float reach = best ? best->distance : maxDistance;
        if (auto hit = ConvexQueries::SweepTriangle(cast, direction, reach, FromBullet(triangle[0]),
                                                    FromBullet(triangle[1]), FromBullet(triangle[2]))) {
            best = hit;
        }
    }
    WorldShape cast;
    Vector3 direction;
    float maxDistance;
    std::optional<ShapeHit> best;
};

struct MeshOverlap final : btTriangleCallback {
    explicit MeshOverlap(const WorldShape& queryShape) : shape(queryShape) {}
    void processTriangle(btVector3* triangle, int /*partId*/, int /*triangleIndex*/) override {
        if (found) {
            return;
        }
        Vector3 a = FromBullet(triangle[0]);
        Vector3 b = FromBullet(triangle[1]);
        Vector3 c = FromBullet(triangle[2]);
        if (shape.kind == ShapeKind::Sphere) {
            found = (WorldShape::ClosestPointOnTriangle(shape.center, a, b, c) - shape.center).sqrMagnitude() <=
                    shape.radius * shape.radius;
        } else {
            found = ConvexQueries::OverlapsTriangle(shape, a, b, c);
        }
    }
    WorldShape shape;
    bool found = false;
};

// How far a query from `origin` (in the mesh's frame) can travel before it has passed the whole mesh: the BVH
// walks want finite segments, and queries may be unlimited.
float ReachAcrossMesh(const btBvhTriangleMeshShape& mesh, Vector3 origin, float padding, float maxDistance) {
    btVector3 low;
    btVector3 high;
    mesh.getAabb(btTransform::getIdentity(), low, high);
    Vector3 center = FromBullet((low + high) * 0.5f);
    float reach = Vector3::Distance(origin, center) + FromBullet(high - low).magnitude() * 0.5f + padding + kContactOffset;
    return std::min(maxDistance, reach);
}

const btBvhTriangleMeshShape* MeshShapeOf(const PhysicsWorld::Impl& impl, int slot) {
    const btCollisionShape* shape = impl.colliderBullets[static_cast<std::size_t>(slot)].shape.get();
    if (shape == nullptr || shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        return nullptr;
    }
    return static_cast<const btBvhTriangleMeshShape*>(shape);
}

}  // namespace

std::optional<ShapeHit> PhysicsWorld::RaycastMesh(int slot, Vector3 origin, Vector3 direction, float maxDistance) const {
    const btBvhTriangleMeshShape* mesh = MeshShapeOf(*impl_, slot);
    if (mesh == nullptr) {
        return std::nullopt;
    }
    WorldShape pose = GetColliderWorldShape(slot);
    Quaternion inverse = Quaternion::Inverse(pose.rotation);
    Vector3 localOrigin = inverse * (origin - pose.center);
    Vector3 localDirection = inverse * direction;
    float reach = ReachAcrossMesh(*mesh, localOrigin, 0.0f, maxDistance);
    MeshRay ray(localOrigin, localDirection, maxDistance);
    const_cast<btBvhTriangleMeshShape*>(mesh)->performRaycast(&ray, ToBullet(localOrigin),
                                                              ToBullet(localOrigin + localDirection * reach));
    if (!ray.best) {
        return std::nullopt;
    }
    ShapeHit hit = *ray.best;
    hit.point = pose.center + pose.rotation * hit.point;
    hit.normal = pose.rotation * hit.normal;
    return hit;
}

std::optional<ShapeHit> PhysicsWorld::SweepMesh(int slot, const WorldShape& cast, Vector3 direction,
                                                float maxDistance) const {
    const btBvhTriangleMeshShape* mesh = MeshShapeOf(*impl_, slot);
    if (mesh == nullptr) {
        return std::nullopt;
    }
    WorldShape pose = GetColliderWorldShape(slot);
    WorldShape local = RelativeTo(cast, pose.center, pose.rotation);
    Vector3 localDirection = Quaternion::Inverse(pose.rotation) * direction;
    Bounds extents = local.GetBounds();
    Vector3 half = extents.extents;
    float reach = ReachAcrossMesh(*mesh, extents.center, half.magnitude(), maxDistance);
    MeshSweep sweep(local, localDirection, maxDistance);
    const_cast<btBvhTriangleMeshShape*>(mesh)->performConvexcast(
        &sweep, ToBullet(extents.center), ToBullet(extents.center + localDirection * reach), -ToBullet(half),
        ToBullet(half));
    if (!sweep.best) {
        return std::nullopt;
    }
    ShapeHit hit = *sweep.best;
    hit.point = pose.center + pose.rotation * hit.point;
    hit.normal = pose.rotation * hit.normal;
    return hit;
}

bool PhysicsWorld::MeshOverlaps(int slot, const WorldShape& shape) const {
    const btBvhTriangleMeshShape* mesh = MeshShapeOf(*impl_, slot);
    if (mesh == nullptr) {
        return false;
    }
    WorldShape pose = GetColliderWorldShape(slot);
    WorldShape local = RelativeTo(shape, pose.center, pose.rotation);
    Bounds bounds = local.GetBounds();
    MeshOverlap overlap(local);
    mesh->processAllTriangles(&overlap, ToBullet(bounds.min()), ToBullet(bounds.max()));
    return overlap.found;
}

namespace {

void AppendColliders(PhysicsWorld::Impl& impl, const btCollisionObject& object, std::vector<int>& slots) {
    if (object.getUserPointer() != &impl) {
        return;
    }
    if (object.getUserIndex() >= 0) {
        slots.push_back(object.getUserIndex());
        return;
    }
    int body = object.getUserIndex2();
    if (body < 0) {
        return;
    }
    const std::vector<int>& solids = impl.bodies[static_cast<std::size_t>(body)].solids;
    slots.insert(slots.end(), solids.begin(), solids.end());
}

bool GatherRay::process(const btBroadphaseProxy* proxy) {
    AppendColliders(impl, *static_cast<const btCollisionObject*>(proxy->m_clientObject), slots);
    return true;
}

bool GatherBox::process(const btBroadphaseProxy* proxy) {
    AppendColliders(impl, *static_cast<const btCollisionObject*>(proxy->m_clientObject), slots);
    return true;
}

}  // namespace

}  // namespace engine
