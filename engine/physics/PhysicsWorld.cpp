/*
 * Owns the life of a physics world and runs its fixed step on Bullet. A world is made on demand
 * through Get and starts with every layer pair colliding. Changes from game code mostly wait in
 * queues inside Impl; OnFixedStep takes them in, steps Bullet once, writes poses back and only
 * then raises the contact callbacks. The layer matrix and the set of ignored pairs change at once,
 * and the colliders concerned are queued for a refresh.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ContactDispatcher.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine {
namespace {

// Impacts slower than this (m/s) do not bounce, so resting bodies settle instead of buzzing.
constexpr float kBounceThreshold = 2.0f;

}  // namespace

// Runs while the owner's constructor is still making it: gravity_ and solverIterations_ hold their
// defaults, but owner.impl_ is still null and must not be used here.
PhysicsWorld::Impl::Impl(PhysicsWorld& physicsWorld)
    : owner(physicsWorld), dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
    // The lambda keeps `this`, and Bullet keeps a plain pointer to `filter`, so an Impl must stay
    // at one address for its whole life.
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
    // Bullet's compound-against-compound algorithm has a hook of its own; with only the first one
    // set, those child pairs would go unfiltered.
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
        // An object without a broadphase handle is not in Bullet's world, so there is nothing to
        // take out.
        if (bullet.object && bullet.object->getBroadphaseHandle() != nullptr) {
            world.removeCollisionObject(bullet.object.get());
        }
    }
}

PhysicsWorld::PhysicsWorld() {
    for (int i = 0; i < LayerMask::kLayerCount; ++i) {
        layerCollisions_[static_cast<std::size_t>(i)] = 0xffffffffu;
    }
    // The header only forward declares RaycastHit, so the buffer sits behind a pointer and is made
    // here, where the type is complete.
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
    // Impl refers back to this object, so it is torn down here while the other members still
    // exist.
    impl_.reset();
}

PhysicsWorld& PhysicsWorld::Get() {
    Engine& engine = Engine::Current();
    if (PhysicsWorld* world = engine.GetSystem<PhysicsWorld>()) {
        return *world;
    }
    return engine.AddSystem(std::make_unique<PhysicsWorld>());
}

// Looks the world up without making one, so asking never starts physics as Get would.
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
    // Structure comes before constraints because a joint's constraint needs both of its bodies in
    // Bullet's world. Joints, wheels and pending input follow, so they act on up-to-date bodies.
    impl.FlushStructure();
    impl.SyncPoses();
    impl.SyncConstraints();
    impl.RefreshLayersAndMaterials();
    impl.ApplyJoints(fixedDeltaTime);
    impl.ApplyWheels(fixedDeltaTime);
    impl.ApplyPending(fixedDeltaTime);
    // Has to come before the step, since the solver overwrites the velocities.
    impl.CaptureVelocities();

    impl.stepping = true;
    // With zero substeps Bullet advances exactly once by the time given, without its own
    // accumulator or interpolation: 0.02 s in means one step of 0.02 s.
    impl.world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    impl.stepping = false;

    // Written poses change transforms too. Moving the stamp up keeps the world's own writes from
    // being taken for moves made by game code.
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
    // A NaN or infinity here would spread into the velocity and position of falling bodies.
    if (!IsFinite(gravity)) {
        Debug::LogWarning("Physics.SetGravity: refused a non-finite gravity ({}, {}, {})", gravity.x, gravity.y,
                          gravity.z);
        return;
    }
    gravity_ = gravity;
    impl_->world.setGravity(ToBullet(gravity));
    // Bullet stores gravity per body, and its world setter passes over sleeping ones, so each
    // registered body is queued to take the new value.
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
    // The matrix must stay symmetric because DoLayersCollide reads only the first layer's row.
    // Ignoring layers 3 and 8 clears bit 8 of row 3 and bit 3 of row 8.
    auto& row1 = layerCollisions_[static_cast<std::size_t>(layer1)];
    auto& row2 = layerCollisions_[static_cast<std::size_t>(layer2)];
    if (ignore) {
        row1 &= ~(1u << layer2);
        row2 &= ~(1u << layer1);
    } else {
        row1 |= 1u << layer2;
        row2 |= 1u << layer1;
    }
    // Bullet asks the filter when a pair starts to overlap, so pairs it already holds would keep
    // the old answer. A slot may be queued more than once.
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

// Both layers must already be within 0..31: they are used as an index and a shift without a test.
bool PhysicsWorld::DoLayersCollide(int layer1, int layer2) const {
    return (layerCollisions_[static_cast<std::size_t>(layer1)] & (1u << layer2)) != 0;
}

// Pairs are keyed by world slot, so both colliders must be registered here before a pair can be
// recorded.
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
    // A repeated request must stop here, or ignoreCount would drift from the set: ignoring one
    // pair twice adds 1 to each collider's count, not 2.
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
    // New bodies and colliders need their Bullet side before poses can be read into it;
    // OnFixedStep keeps the same order.
    impl_->FlushStructure();
    impl_->SyncPoses();
}

}  // namespace engine
