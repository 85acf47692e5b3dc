#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, seen from the collider receiving the callback.
struct ContactPoint {
    Vector3 point;            // world space, between the two surfaces
    Vector3 normal;           // unit length, pointing from the other collider towards this one
    float separation = 0.0f;  // meters; negative while the two overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What OnCollisionEnter/Stay/Exit receive: the other side of the contact and how it touched.
// The engine reuses it between callbacks: valid during the callback only; copy what you need to keep.
struct Collision {
    Ref<Collider> collider;      // the other collider
    Ref<GameObject> gameObject;  // the other collider's game object
    Ref<Rigidbody> rigidbody;    // the other collider's body; empty for static colliders
    Ref<Transform> transform;    // the other body's transform, or the other collider's when it has no body
    // Velocity of the other side minus this side's, in meters per second, just before the contact was
    // solved (so an impact reads the speed of approach, not the speed after the bounce).
    Vector3 relativeVelocity;
    // Total impulse the solver applied to this side for this contact this step (newton seconds).
    Vector3 impulse;
    // Empty in OnCollisionExit.
    std::vector<ContactPoint> contacts;

    [[nodiscard]] int GetContactCount() const { return static_cast<int>(contacts.size()); }
    // Index 0..GetContactCount()-1; a zero contact (with a Check failure) outside that range.
    [[nodiscard]] ContactPoint GetContact(int index) const;
};

}  // namespace engine
