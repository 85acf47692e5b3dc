// Touching collider pairs read from Bullet's manifolds after each step and compared with the last step's, into
// the enter, stay and exit events the contact dispatcher raises.
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/WheelCollider.h"

#include <algorithm>

namespace engine {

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

// Behaviours that override a contact callback listen. Cached against a signature of the two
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
    // Only a behaviour whose class overrides a trigger or collision callback hears contacts.
    auto listens = [](const GameObject& target) {
        for (const auto& component : target.GetAllComponents()) {
            const Component* c = component.get();
            if (c->IsBehaviour() && static_cast<const Behaviour*>(c)->ListensForContacts()) {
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
    std::sort(records.begin(), records.end(), [](const PairRecord& x, const PairRecord& y) { return x.key < y.key; });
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

}  // namespace engine
