/*
 * Keeps a joint registered with the physics world from enable to disable, using registered_ to
 * make removal and rebuilding do nothing outside that span.
 */
#include "engine/physics/ConstraintJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ConstraintJoint::Awake() {
    if (GetComponent<Rigidbody>() == nullptr) {
        GetGameObject().AddComponent<Rigidbody>();
    }
}

void ConstraintJoint::OnEnable() {
    PhysicsWorld::Get().AddConstraintJoint(*this);
    registered_ = true;
}

void ConstraintJoint::OnDisable() {
    if (!registered_) {
        return;
    }
    registered_ = false;
    // Find may give null, and then there is no world left to remove the joint from.
    if (PhysicsWorld* world = PhysicsWorld::Find()) {
        world->RemoveConstraintJoint(*this);
    }
}

void ConstraintJoint::ApplyChanges() {
    if (!registered_) {
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    // Leaving and rejoining makes the world measure the rest pose again, so limits count from
    // where the bodies are now: a hinge bent 30 degrees at this call has that bend as its new
    // zero.
    world.RemoveConstraintJoint(*this);
    world.AddConstraintJoint(*this);
}

Vector3 ConstraintJoint::GetWorldAnchor() const {
    return GetTransform().TransformPoint(anchor);
}

void ConstraintJoint::Describe(TypeTable<ConstraintJoint>& table) {
    table.Field("connectedBody", &ConstraintJoint::connectedBody);
    table.Field("anchor", &ConstraintJoint::anchor);
    table.Field("axis", &ConstraintJoint::axis);
    table.Field("enableCollision", &ConstraintJoint::enableCollision);
}

}  // namespace engine
