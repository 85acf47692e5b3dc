#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Behaviour;
class Collider;
class GameObject;
struct Collision;

enum class ContactPhase { Enter, Stay, Exit };

// One contact point of a pair, seen from side A.
struct ContactSample {
    Vector3 point;
    Vector3 normal;  // unit, from B towards A
    float separation = 0.0f;
    float impulse = 0.0f;  // newton seconds the solver applied along `normal` this step
};

// One callback-worthy change of a collider pair, captured before any script runs. Everything is a handle,
// so an object destroyed by an earlier callback is simply skipped.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Stay;
    bool isTrigger = false;
    ObjectHandle colliderA;
    ObjectHandle colliderB;
    ObjectHandle bodyA;  // the Rigidbody each collider moved with, when it had one
    ObjectHandle bodyB;
    bool notifyA = false;  // side A's objects have scripts that may listen
    bool notifyB = false;
    int firstContact = 0;  // into the contact samples
    int contactCount = 0;
    Vector3 velocityA;  // the bodies' velocities before the step
    Vector3 velocityB;
};

// Raises trigger and collision callbacks on the Behaviours of each collider's object and of its body's object
// (disabled ones included, so a script can switch itself on from a contact). Each callback runs on a
// snapshot, so scripts may destroy, disable or add objects and components while it runs; an event whose
// colliders are gone by its turn is skipped. Re-entrant: a callback that ends other contacts (by disabling a
// collider) gets those exits raised inside it.
class ContactDispatcher final {
public:
    ContactDispatcher();
    ~ContactDispatcher();

    void Dispatch(std::span<const ContactEvent> events, std::span<const ContactSample> contacts);

private:
    struct Frame;

    void DispatchOne(const ContactEvent& event, std::span<const ContactSample> contacts);
    void NotifySide(const ContactEvent& event, std::span<const ContactSample> contacts, bool sideA);
    void NotifyObject(GameObject& object, const ContactEvent& event, Collider& other, const Collision* collision);
    void FillCollision(Collision& collision, const ContactEvent& event, std::span<const ContactSample> contacts,
                       bool sideA, Collider& other) const;

    // One frame per nesting level, so nested dispatches never overwrite what an outer callback is reading.
    std::vector<std::unique_ptr<Frame>> frames_;
    int depth_ = 0;
};

}  // namespace engine
