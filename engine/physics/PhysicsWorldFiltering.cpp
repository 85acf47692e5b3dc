// Which collider pairs Bullet may form and let touch (layers, ignored pairs, static against static), and how a
// touching pair's materials combine.
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include "engine/physics/PhysicMaterial.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace engine {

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
    point.m_combinedFriction =
        PhysicMaterial::Combine(m0.friction, m0.frictionCombine, m1.friction, m1.frictionCombine);
    point.m_combinedRestitution =
        PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
    return true;
}

}  // namespace engine
