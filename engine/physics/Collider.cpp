/*
 * Ties a collider to the physics world while it is enabled, and answers geometric queries about
 * this one collider. Enabling adds it to the world; after that, world_ and physicsSlot_ together
 * tell whether it is registered, and the setters, the disable step and the destructor reach the
 * world only when both say so. Queries build the world shape from the transform on each call, and
 * a mesh shape is handed on to the virtual mesh functions.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    // Normally gone already (OnDisable); this covers a collider torn down without its disable step.
    if (world_ != nullptr && physicsSlot_ >= 0) {
        world_->RemoveCollider(*this);
    }
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_ != nullptr && physicsSlot_ >= 0) {
        world_->RemoveCollider(*this);
    }
}

void Collider::SetIsTrigger(bool isTrigger) {
    // Setting the same value again returns early, so the world is not told of a change that did
    // not happen.
    if (isTrigger_ == isTrigger) {
        return;
    }
    isTrigger_ = isTrigger;
    MarkShapeChanged();
}

void Collider::SetSharedMaterial(Ref<PhysicMaterial> material) {
    sharedMaterial_ = material;
    MarkShapeChanged();
}

void Collider::MarkShapeChanged() {
    if (world_ != nullptr && physicsSlot_ >= 0) {
        world_->OnColliderChanged(*this);
    }
}

// The walk starts at the collider's own object, so a body there wins over one on a parent, and the
// nearest parent's body wins over those further up.
Rigidbody* Collider::GetAttachedRigidbody() const {
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->GetParent()) {
        if (Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
}

WorldShape Collider::GetWorldShape() const {
    const Transform& transform = GetTransform();
    // Scale goes into the local shape first; only then is the result placed by position and
    // rotation.
    return GetLocalShape(transform.GetLossyScale()).Placed(transform.GetPosition(), transform.GetRotation());
}

Bounds Collider::GetBounds() const {
    WorldShape shape = GetWorldShape();
    if (shape.kind == ShapeKind::Mesh) {
        return GetMeshBounds();
    }
    return shape.GetBounds();
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    WorldShape shape = GetWorldShape();
    if (shape.kind == ShapeKind::Mesh) {
        return ClosestPointOnMesh(position);
    }
    return shape.ClosestPoint(position);
}

Vector3 Collider::ClosestPointOnBounds(Vector3 position) const {
    return GetBounds().ClosestPoint(position);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // The negated comparison also turns away a NaN distance, which `maxDistance < 0` would let
    // through. A zero direction has no length to normalize by.
    if (ray.direction.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    // With a unit direction, distances are in world units: direction (0, 0, 2) and maxDistance 5
    // reach 5 units, not 10.
    Vector3 direction = ray.direction.normalized();
    WorldShape shape = GetWorldShape();
    std::optional<ShapeHit> found = shape.kind == ShapeKind::Mesh ? RaycastMesh(Ray(ray.origin, direction), maxDistance)
                                                                  : shape.Raycast(ray.origin, direction, maxDistance);
    if (!found) {
        return std::nullopt;
    }
    Rigidbody* body = GetAttachedRigidbody();
    RaycastHit hit;
    hit.point = found->point;
    hit.normal = found->normal;
    hit.distance = found->distance;
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    hit.rigidbody = Ref<Rigidbody>(body);
    // With a body attached the hit names the body's transform, which may be a parent of this
    // object; hit.collider still names the exact collider.
    hit.transform = Ref<Transform>(body != nullptr ? &body->GetTransform() : &GetTransform());
    return hit;
}

void Collider::Describe(TypeTable<Collider>& table) {
    table.Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
    table.Property("sharedMaterial", &Collider::GetSharedMaterial, &Collider::SetSharedMaterial);
}

}  // namespace engine
