#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Where a ray or a swept shape touched a collider.
// A swept shape that starts out overlapping a collider reports it (in the -All and -NonAlloc forms) at
// distance 0, with point zero and the normal opposite to the sweep direction.
struct RaycastHit {
    Vector3 point;          // world space, on the collider's surface
    Vector3 normal;         // unit length, the surface normal there
    float distance = 0.0f;  // meters from the ray origin (or that the swept shape travelled)
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's body; empty for static colliders
    Ref<Transform> transform;  // the body's transform, or the collider's when it has none
};

}  // namespace engine
