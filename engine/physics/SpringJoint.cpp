/*
 * Pulls or pushes a body towards a distance range from a connected body or a fixed world point.
 * Enabling registers the joint with PhysicsWorld; ApplySpring then works out the anchors, the
 * stretch and one impulse for the given time step, applied in opposite directions to the two
 * bodies.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kMinimumLength = 1e-5f;

}  // namespace

void SpringJoint::Awake() {
    // ApplySpring needs a Rigidbody on this object and gives up without one.
    if (GetComponent<Rigidbody>() == nullptr) {
        GetGameObject().AddComponent<Rigidbody>();
    }
}

void SpringJoint::OnEnable() {
    PhysicsWorld::Get().AddJoint(*this);
    registered_ = true;
}

void SpringJoint::OnDisable() {
    // registered_ keeps a disable with no matching enable from removing a joint that was not
    // added. Find may return null, in which case there is nothing to remove from.
    if (!registered_) {
        return;
    }
    registered_ = false;
    if (PhysicsWorld* world = PhysicsWorld::Find()) {
        world->RemoveJoint(*this);
    }
}

Vector3 SpringJoint::GetWorldAnchor() const {
    return GetTransform().TransformPoint(anchor);
}

// connectedAnchor is local to the connected body when there is one, and a world point otherwise.
Vector3 SpringJoint::GetWorldConnectedAnchor() const {
    if (Rigidbody* other = connectedBody.Resolve()) {
        return other->GetTransform().TransformPoint(connectedAnchor);
    }
    return connectedAnchor;
}

float SpringJoint::GetCurrentDistance() const {
    return Vector3::Distance(GetWorldAnchor(), GetWorldConnectedAnchor());
}

// Signed distance past the nearer limit, or 0 within the range. With limits 1 and 3 and tolerance
// 0.1, 3.05 gives 0, 3.2 gives 0.2 and 0.5 gives -0.5. Tolerance decides when the spring acts, but
// stretch is measured from the limit itself.
float SpringJoint::GetStretch(float distance) const {
    if (distance > maxDistance + tolerance) {
        return distance - maxDistance;
    }
    if (distance < minDistance - tolerance) {
        return distance - minDistance;
    }
    return 0.0f;
}

void SpringJoint::ApplySpring(float fixedDeltaTime) {
    Rigidbody* self = GetComponent<Rigidbody>();
    if (self == nullptr || !self->IsInPhysicsWorld()) {
        return;
    }
    Rigidbody* other = connectedBody.Resolve();
    if (other != nullptr && !other->IsInPhysicsWorld()) {
        other = nullptr;
    }
    if (autoConfigureConnectedAnchor && !anchorConfigured_) {
        Vector3 worldAnchor = GetWorldAnchor();
        connectedAnchor = other != nullptr ? other->GetTransform().InverseTransformPoint(worldAnchor) : worldAnchor;
    }
    // Set even when auto-configuring is off, so turning that on later does not overwrite
    // connectedAnchor while the flag stands.
    anchorConfigured_ = true;

    Vector3 pointA = GetWorldAnchor();
    Vector3 pointB = GetWorldConnectedAnchor();
    Vector3 offset = pointA - pointB;
    float distance = offset.magnitude();
    float stretch = GetStretch(distance);
    // Nearly coincident anchors give no usable axis, and dividing by their distance would blow up.
    if (stretch == 0.0f || distance < kMinimumLength) {
        return;
    }
    Vector3 axis = offset / distance;

    // The spring is solved implicitly (its force at the end of the step, not the start), so stiff springs on
    // light bodies stay stable where an explicit force would overshoot and blow up.
    PhysicsWorld& world = PhysicsWorld::Get();
    // Speed gained along the axis per unit of impulse. The mass scales enter here and again when
    // the impulse is applied, so the solved speed matches what the bodies receive.
    float response = world.GetImpulseResponse(*self, pointA, axis) * massScale;
    Vector3 relative = self->GetPointVelocity(pointA);
    if (other != nullptr) {
        response += world.GetImpulseResponse(*other, pointB, axis) * connectedMassScale;
        relative -= other->GetPointVelocity(pointB);
    }
    if (response <= 0.0f) {
        return;
    }
    float speed = Vector3::Dot(relative, axis);
    float h = fixedDeltaTime;
    // Solves v' = v - response * h * (spring * (stretch + h * v') + damper * v') for v'. At rest
    // with response 1, h 0.02, spring 100, damper 0 and stretch 0.5, v' is -1 / 1.04, about -0.96.
    // The axis points from B to A, so the negative impulse draws them together.
    float newSpeed = (speed - response * h * spring * stretch) / (1.0f + response * h * (damper + h * spring));
    float impulse = (newSpeed - speed) / response;
    world.ApplyImpulseAtPoint(*self, axis * (impulse * massScale), pointA);
    if (other != nullptr) {
        world.ApplyImpulseAtPoint(*other, axis * (-impulse * connectedMassScale), pointB);
    }
}

void SpringJoint::Describe(TypeTable<SpringJoint>& table) {
    table.Field("connectedBody", &SpringJoint::connectedBody);
    table.Field("anchor", &SpringJoint::anchor);
    table.Field("autoConfigureConnectedAnchor", &SpringJoint::autoConfigureConnectedAnchor);
    table.Field("connectedAnchor", &SpringJoint::connectedAnchor);
    table.Field("spring", &SpringJoint::spring);
    table.Field("damper", &SpringJoint::damper);
    table.Field("minDistance", &SpringJoint::minDistance);
    table.Field("maxDistance", &SpringJoint::maxDistance);
    table.Field("tolerance", &SpringJoint::tolerance);
    table.Field("massScale", &SpringJoint::massScale);
    table.Field("connectedMassScale", &SpringJoint::connectedMassScale);
}

}  // namespace engine
