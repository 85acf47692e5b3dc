/*
 * Turns captured contact events into trigger and collision callbacks on scripts. An event is
 * offered to side A and then to side B where flagged, and a side notifies the collider's own
 * object before its body's object. Since a callback may destroy objects or dispatch again, objects
 * are held through Refs across callbacks and resolved afresh before use. Working storage comes
 * from a frame chosen by the current nesting depth, so an inner dispatch leaves the outer one's
 * data alone.
 */
#include "engine/physics/detail/ContactDispatcher.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Scratch storage for one nesting level, kept between dispatches so its vectors can reuse their
// capacity.
struct ContactDispatcher::Frame {
    std::vector<Ref<Behaviour>> behaviours;
    Collision collision;
};

namespace {

template <typename T>
T* ResolveHandle(ObjectHandle handle) {
    return Ref<T>::FromHandleUnchecked(handle).Resolve();
}

// Enter and stay need the collider still in the world; an exit is raised for colliders on their way out.
Collider* ResolveCollider(ObjectHandle handle, ContactPhase phase) {
    Collider* collider = ResolveHandle<Collider>(handle);
    if (collider == nullptr || (phase != ContactPhase::Exit && !collider->IsInPhysicsWorld())) {
        return nullptr;
    }
    return collider;
}

void CallTrigger(Behaviour& behaviour, ContactPhase phase, Collider& other) {
    switch (phase) {
        case ContactPhase::Enter: behaviour.OnTriggerEnter(other); break;
        case ContactPhase::Stay: behaviour.OnTriggerStay(other); break;
        case ContactPhase::Exit: behaviour.OnTriggerExit(other); break;
    }
}

void CallCollision(Behaviour& behaviour, ContactPhase phase, const Collision& collision) {
    switch (phase) {
        case ContactPhase::Enter: behaviour.OnCollisionEnter(collision); break;
        case ContactPhase::Stay: behaviour.OnCollisionStay(collision); break;
        case ContactPhase::Exit: behaviour.OnCollisionExit(collision); break;
    }
}

}  // namespace

// Constructor and destructor are defined here because destroying the unique_ptr<Frame> elements
// needs Frame to be a complete type.
ContactDispatcher::ContactDispatcher() = default;
ContactDispatcher::~ContactDispatcher() = default;

void ContactDispatcher::Dispatch(std::span<const ContactEvent> events, std::span<const ContactSample> contacts) {
    // A frame is added the first time a depth is reached: at depth 0 an empty pool gains frame 0,
    // and a callback dispatching at depth 1 gains frame 1. Growth moves only the unique_ptrs, so a
    // Collision reference held by an outer callback stays valid.
    if (static_cast<int>(frames_.size()) <= depth_) {
        frames_.push_back(std::make_unique<Frame>());
    }
    // Raised before any event is handled, because the helpers find their frame at depth_ - 1.
    ++depth_;
    for (const ContactEvent& event : events) {
        DispatchOne(event, contacts);
    }
    --depth_;
}

void ContactDispatcher::DispatchOne(const ContactEvent& event, std::span<const ContactSample> contacts) {
    if (event.notifyA) {
        NotifySide(event, contacts, true);
    }
    if (event.notifyB) {
        NotifySide(event, contacts, false);
    }
}

void ContactDispatcher::NotifySide(const ContactEvent& event, std::span<const ContactSample> contacts, bool sideA) {
    Collider* self = ResolveCollider(sideA ? event.colliderA : event.colliderB, event.phase);
    Collider* other = ResolveCollider(sideA ? event.colliderB : event.colliderA, event.phase);
    // An object on its way out (being deactivated or destroyed along with the collider) hears nothing more.
    if (self == nullptr || other == nullptr || !self->GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    // Refs are taken before the first callback runs; after it, the raw self, other and body
    // pointers may dangle.
    Ref<Collider> otherRef(other);
    Ref<GameObject> bodyObject;
    if (Rigidbody* body = ResolveHandle<Rigidbody>(sideA ? event.bodyA : event.bodyB)) {
        bodyObject = Ref<GameObject>(&body->GetGameObject());
    }
    Ref<GameObject> selfObject(&self->GetGameObject());

    Frame& frame = *frames_[static_cast<std::size_t>(depth_ - 1)];
    const Collision* collision = nullptr;
    // A trigger leaves this pointer null, which is how NotifyObject chooses between the two kinds
    // of callback.
    if (!event.isTrigger) {
        FillCollision(frame.collision, event, contacts, sideA, *other);
        collision = &frame.collision;
    }
    if (GameObject* object = selfObject.Resolve()) {
        NotifyObject(*object, event, *other, collision);
    }
    GameObject* bodyTarget = bodyObject.Resolve();
    // When collider and body share an object, the comparison keeps it from hearing the event
    // twice. The other checks come this late because the first round of callbacks may have
    // destroyed the other collider or deactivated the body's object.
    if (bodyTarget != nullptr && bodyObject != selfObject && otherRef.IsValid() && bodyTarget->IsActiveInHierarchy()) {
        NotifyObject(*bodyTarget, event, *otherRef.Resolve(), collision);
    }
}

void ContactDispatcher::NotifyObject(GameObject& object, const ContactEvent& event, Collider& other,
                                     const Collision* collision) {
    Frame& frame = *frames_[static_cast<std::size_t>(depth_ - 1)];
    frame.behaviours.clear();
    // Collects Refs first instead of calling scripts from this loop, since a callback that adds or
    // removes components would change the list being walked.
    for (const auto& component : object.GetAllComponents()) {
        if (component->IsBehaviour()) {
            frame.behaviours.emplace_back(static_cast<Behaviour*>(component.get()));
        }
    }
    Ref<Collider> otherRef(&other);
    // A callback may grow the pool (a nested dispatch); copy the list out of the frame first.
    std::vector<Ref<Behaviour>> targets;
    targets.swap(frame.behaviours);
    for (const Ref<Behaviour>& ref : targets) {
        Behaviour* behaviour = ref.Resolve();
        // Resolved again for each target, as an earlier callback in this loop may have destroyed
        // the script or the collider.
        Collider* otherNow = otherRef.Resolve();
        if (behaviour == nullptr || otherNow == nullptr) {
            continue;
        }
        if (collision == nullptr) {
            CallTrigger(*behaviour, event.phase, *otherNow);
        } else {
            CallCollision(*behaviour, event.phase, *collision);
        }
    }
    // Returns the emptied buffer to the frame so the next object notified at this level reuses its
    // capacity. Nested dispatches have restored depth_ by now, so the index names the same frame.
    targets.clear();
    frames_[static_cast<std::size_t>(depth_ - 1)]->behaviours.swap(targets);
}

void ContactDispatcher::FillCollision(Collision& collision, const ContactEvent& event,
                                      std::span<const ContactSample> contacts, bool sideA, Collider& other) const {
    Rigidbody* otherBody = ResolveHandle<Rigidbody>(sideA ? event.bodyB : event.bodyA);
    Collider* self = ResolveHandle<Collider>(sideA ? event.colliderA : event.colliderB);
    collision.collider = Ref<Collider>(&other);
    collision.gameObject = Ref<GameObject>(&other.GetGameObject());
    collision.rigidbody = Ref<Rigidbody>(otherBody);
    collision.transform =
        otherBody != nullptr ? Ref<Transform>(&otherBody->GetTransform()) : Ref<Transform>(&other.GetTransform());
    Vector3 selfVelocity = sideA ? event.velocityA : event.velocityB;
    Vector3 otherVelocity = sideA ? event.velocityB : event.velocityA;
    // Velocity of the other side as seen from the notified one: with A moving at 3 along x and B
    // at rest, side A gets -3 and side B gets +3.
    collision.relativeVelocity = otherVelocity - selfVelocity;
    collision.impulse = Vector3::zero;
    // The Collision is reused between events, so the list and the impulse sum must restart from
    // empty.
    collision.contacts.clear();
    // Samples store normals from B towards A. Flipping them for side B makes the normal point
    // towards whichever side is notified, and the impulse follows: normal (0, 1, 0) with impulse 5
    // gives A (0, 5, 0) and B (0, -5, 0).
    float facing = sideA ? 1.0f : -1.0f;
    // The event's range must lie inside contacts: firstContact 4 with contactCount 2 reads samples
    // 4 and 5. A count of zero leaves no contacts and a zero impulse.
    for (int i = 0; i < event.contactCount; ++i) {
        const ContactSample& sample = contacts[static_cast<std::size_t>(event.firstContact + i)];
        ContactPoint point;
        point.point = sample.point;
        point.normal = sample.normal * facing;
        point.separation = sample.separation;
        point.thisCollider = Ref<Collider>(self);
        point.otherCollider = Ref<Collider>(&other);
        collision.contacts.push_back(point);
        collision.impulse += point.normal * sample.impulse;
    }
}

}  // namespace engine
