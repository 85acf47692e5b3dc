/*
 * Keeps one body's settings, velocities and waiting input, and hands changes to the PhysicsWorld
 * that simulates it. The body counts as held by the world while world_ is set and physicsSlot_ is
 * 0 or more; nothing here assigns either, so enabling and disabling just ask the world to add or
 * remove the body. Setters check their value, store it, then tell the world if it holds the body.
 * Forces are summed in pending_ and announced through QueueInput, while position and rotation live
 * in the Transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {
namespace {

// NotifyWorld takes a plain unsigned, and a scoped enum does not convert to one by itself.
unsigned Bits(BodyChange change) {
    return static_cast<unsigned>(change);
}

}  // namespace

Rigidbody::~Rigidbody() {
    // Normally gone already (OnDisable); this covers a body torn down without its disable step.
    if (world_ != nullptr && physicsSlot_ >= 0) {
        world_->RemoveBody(*this);
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_ != nullptr && physicsSlot_ >= 0) {
        world_->RemoveBody(*this);
    }
}

// Outside the world this does nothing: the setter has already stored the new value in its field,
// where it stays until the body is added.
void Rigidbody::NotifyWorld(unsigned change) {
    if (world_ != nullptr && physicsSlot_ >= 0) {
        world_->OnBodyChanged(*this, change);
    }
}

// Returns true when the value must be dropped, so callers test it and return. One NaN let into a
// running sum would make every later total NaN as well.
bool Rigidbody::RefuseNonFinite(Vector3 value, const char* operation) const {
    if (IsFinite(value)) {
        return false;
    }
    Debug::LogWarning("Rigidbody.{}: refused a non-finite value ({}, {}, {}) on '{}'", operation, value.x, value.y,
                      value.z, GetName());
    return true;
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison because NaN fails every comparison: mass <= 0 would let NaN
    // through, while !(mass > 0) catches it. Infinity passes that test and is caught by isfinite.
    // The drag setters use the same form but accept 0.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Debug::LogWarning("Rigidbody.SetMass: mass {} on '{}' must be a finite value above 0", mass, GetName());
        return;
    }
    mass_ = mass;
    NotifyWorld(Bits(BodyChange::Mass));
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0.0f) || !std::isfinite(drag)) {
        Debug::LogWarning("Rigidbody.SetDrag: drag {} on '{}' must be a finite value of 0 or more", drag, GetName());
        return;
    }
    drag_ = drag;
    NotifyWorld(Bits(BodyChange::Damping));
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!(angularDrag >= 0.0f) || !std::isfinite(angularDrag)) {
        Debug::LogWarning("Rigidbody.SetAngularDrag: angular drag {} on '{}' must be a finite value of 0 or more",
                          angularDrag, GetName());
        return;
    }
    angularDrag_ = angularDrag;
    NotifyWorld(Bits(BodyChange::Damping));
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // Setting the same value again is dropped here, so the world hears about real switches and not
    // about repeated assignments.
    if (isKinematic_ == isKinematic) {
        return;
    }
    isKinematic_ = isKinematic;
    NotifyWorld(Bits(BodyChange::Kinematic));
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity_ == useGravity) {
        return;
    }
    useGravity_ = useGravity;
    NotifyWorld(Bits(BodyChange::Gravity));
}

// While the world holds the body its simulated velocity is the current one, and velocity_ may lag
// behind it, so the field answers just for a body outside the world.
Vector3 Rigidbody::GetVelocity() const {
    return world_ != nullptr && physicsSlot_ >= 0 ? world_->GetBodyVelocity(*this) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (RefuseNonFinite(velocity, "SetVelocity")) {
        return;
    }
    // Stored even when the world also gets it, so a velocity set before the body is enabled is not
    // lost.
    velocity_ = velocity;
    if (world_ != nullptr && physicsSlot_ >= 0) {
        world_->SetBodyVelocity(*this, velocity);
    }
}

Vector3 Rigidbody::GetAngularVelocity() const {
    return world_ != nullptr && physicsSlot_ >= 0 ? world_->GetBodyAngularVelocity(*this) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (RefuseNonFinite(angularVelocity, "SetAngularVelocity")) {
        return;
    }
    angularVelocity_ = angularVelocity;
    if (world_ != nullptr && physicsSlot_ >= 0) {
        world_->SetBodyAngularVelocity(*this, angularVelocity);
    }
}

Vector3 Rigidbody::GetPosition() const {
    return GetTransform().GetPosition();
}

void Rigidbody::SetPosition(Vector3 position) {
    if (RefuseNonFinite(position, "SetPosition")) {
        return;
    }
    GetTransform().SetPosition(position);
}

Quaternion Rigidbody::GetRotation() const {
    return GetTransform().GetRotation();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (!IsFinite(rotation)) {
        Debug::LogWarning("Rigidbody.SetRotation: refused a non-finite rotation on '{}'", GetName());
        return;
    }
    GetTransform().SetRotation(rotation);
}

// A body outside the world has no centre worked out from its colliders to read, so it reports the
// one set by game code, or the local origin if there is none.
Vector3 Rigidbody::GetCenterOfMass() const {
    if (world_ != nullptr && physicsSlot_ >= 0) {
        return world_->GetBodyCenterOfMass(*this);
    }
    return centerOfMass_.value_or(Vector3::zero);
}

void Rigidbody::SetCenterOfMass(Vector3 centerOfMass) {
    if (RefuseNonFinite(centerOfMass, "SetCenterOfMass")) {
        return;
    }
    centerOfMass_ = centerOfMass;
    NotifyWorld(Bits(BodyChange::Shape));
}

void Rigidbody::ResetCenterOfMass() {
    // An empty optional, unlike a stored zero vector, means the centre is to be worked out again;
    // the Shape change tells the world to do so.
    centerOfMass_.reset();
    NotifyWorld(Bits(BodyChange::Shape));
}

Vector3 Rigidbody::GetWorldCenterOfMass() const {
    const Transform& transform = GetTransform();
    // The local centre is rotated and moved but not scaled by the transform.
    return transform.GetPosition() + transform.GetRotation() * GetCenterOfMass();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    collisionDetectionMode_ = mode;
    NotifyWorld(Bits(BodyChange::Detection));
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    NotifyWorld(Bits(BodyChange::Constraints));
}

// True when all three rotation axes are frozen. With FreezeRotationX alone, 16 & 112 gives 16, not
// 112, so the answer is false.
bool Rigidbody::GetFreezeRotation() const {
    return HasConstraint(constraints_, RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    int rotation = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    int value = static_cast<int>(constraints_);
    // Position bits survive either way. From 18 (position X and rotation X), freezing gives 18 |
    // 112 = 114, and unfreezing that gives 114 & ~112 = 2. The earlier single-axis rotation freeze
    // is not brought back.
    SetConstraints(static_cast<RigidbodyConstraints>(freeze ? (value | rotation) : (value & ~rotation)));
}

void Rigidbody::QueueInput() {
    if (world_ != nullptr && physicsSlot_ >= 0) {
        world_->QueueBodyInput(*this);
    }
}

// Each mode has its own sum because the units differ and the world has to treat them differently.
// Calls add up: two forces of 5 N along one axis wait as 10 N.
void Rigidbody::AddLinear(Vector3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: pending_.force += force; break;
        case ForceMode::Acceleration: pending_.acceleration += force; break;
        case ForceMode::Impulse: pending_.impulse += force; break;
        case ForceMode::VelocityChange: pending_.velocityChange += force; break;
    }
    pending_.any = true;
    QueueInput();
}

void Rigidbody::AddAngular(Vector3 torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: pending_.torque += torque; break;
        case ForceMode::Acceleration: pending_.angularAcceleration += torque; break;
        case ForceMode::Impulse: pending_.angularImpulse += torque; break;
        case ForceMode::VelocityChange: pending_.angularVelocityChange += torque; break;
    }
    pending_.any = true;
    QueueInput();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // The finite check comes first, so a bad value is reported even on a kinematic body. Input for
    // a kinematic body or one outside the world is dropped, not saved for later.
    if (RefuseNonFinite(force, "AddForce") || isKinematic_ || !IsInPhysicsWorld()) {
        return;
    }
    AddLinear(force, mode);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    if (RefuseNonFinite(force, "AddRelativeForce") || isKinematic_ || !IsInPhysicsWorld()) {
        return;
    }
    // Turned into world space now, with the rotation at the time of the call; a body that turns
    // before the step does not carry the force round with it.
    AddLinear(GetTransform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (RefuseNonFinite(torque, "AddTorque") || isKinematic_ || !IsInPhysicsWorld()) {
        return;
    }
    AddAngular(torque, mode);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    if (RefuseNonFinite(torque, "AddRelativeTorque") || isKinematic_ || !IsInPhysicsWorld()) {
        return;
    }
    AddAngular(GetTransform().TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (RefuseNonFinite(force, "AddForceAtPosition") || RefuseNonFinite(position, "AddForceAtPosition") ||
        isKinematic_ || !IsInPhysicsWorld()) {
        return;
    }
    AddLinear(force, mode);
    // The turning part is the lever arm from the centre of mass crossed with the force. A force of
    // (0, 0, 10) applied 2 m along +X gives a torque of (0, -20, 0); a force through the centre
    // gives none.
    AddAngular(Vector3::Cross(position - GetWorldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(explosionForce) || !std::isfinite(explosionRadius) || !std::isfinite(upwardsModifier) ||
        RefuseNonFinite(explosionPosition, "AddExplosionForce")) {
        Debug::LogWarning("Rigidbody.AddExplosionForce: refused non-finite settings on '{}'", GetName());
        return;
    }
    // world_ is used directly below, so the pointer is tested here as well as the slot.
    if (isKinematic_ || world_ == nullptr || physicsSlot_ < 0) {
        return;
    }
    Vector3 nearest = world_->GetClosestPointOnBody(*this, explosionPosition);
    float distance = Vector3::Distance(nearest, explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) {
        return;
    }
    // With radius 10 and the nearest point 4 m away, falloff is 1 - 4 / 10 = 0.6, so a force of
    // 500 pushes with 300. A radius of 0 or less skips the division and gives 1.
    float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // The lifted centre only bends the direction; the falloff above measured from the real one.
    Vector3 liftedCenter = explosionPosition - Vector3::up * upwardsModifier;
    Vector3 direction = (GetWorldCenterOfMass() - liftedCenter).normalized();
    // No push when the lifted centre coincides with the centre of mass, which leaves no direction,
    // or when the nearest point lies exactly on the radius, where falloff is 0.
    if (direction.sqrMagnitude() == 0.0f || falloff <= 0.0f) {
        return;
    }
    // Applied where the body is nearest the blast, so an off-centre blast also turns it.
    AddForceAtPosition(direction * (explosionForce * falloff), nearest, mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (RefuseNonFinite(position, "MovePosition")) {
        return;
    }
    // A later call before the step replaces the target, whereas forces add up. There is no
    // kinematic test here, since dynamic bodies may be moved this way too.
    moveTarget_ = position;
    QueueInput();
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!IsFinite(rotation)) {
        Debug::LogWarning("Rigidbody.MoveRotation: refused a non-finite rotation on '{}'", GetName());
        return;
    }
    // Normalized because game code may pass a quaternion that has drifted from unit length, and a
    // rotation target should carry no scale.
    moveRotationTarget_ = rotation.normalized();
    QueueInput();
}

void Rigidbody::Sleep() {
    if (world_ != nullptr && physicsSlot_ >= 0) {
        world_->SleepBody(*this);
    }
}

void Rigidbody::WakeUp() {
    if (world_ != nullptr && physicsSlot_ >= 0) {
        world_->WakeBody(*this);
    }
}

bool Rigidbody::IsSleeping() const {
    return world_ != nullptr && physicsSlot_ >= 0 && world_->IsBodySleeping(*this);
}

// Adds the spin at that point to the body's own velocity. Turning at (0, 2, 0) rad/s, a point 3 m
// along +X from the centre of mass gains (0, 0, -6) m/s.
Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    return GetVelocity() + Vector3::Cross(GetAngularVelocity(), worldPoint - GetWorldCenterOfMass());
}

Vector3 Rigidbody::GetRelativePointVelocity(Vector3 localPoint) const {
    return GetPointVelocity(GetTransform().TransformPoint(localPoint));
}

// Values go in through the setters rather than the fields, so data set by name gets the same
// checks and world notifications as a direct call.
void Rigidbody::Describe(TypeTable<Rigidbody>& table) {
    table.Property("mass", &Rigidbody::GetMass, &Rigidbody::SetMass);
    table.Property("drag", &Rigidbody::GetDrag, &Rigidbody::SetDrag);
    table.Property("angularDrag", &Rigidbody::GetAngularDrag, &Rigidbody::SetAngularDrag);
    table.Property("useGravity", &Rigidbody::GetUseGravity, &Rigidbody::SetUseGravity);
    table.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic);
    table.Property("interpolation", &Rigidbody::GetInterpolation, &Rigidbody::SetInterpolation);
    table.Property("collisionDetectionMode", &Rigidbody::GetCollisionDetectionMode,
                   &Rigidbody::SetCollisionDetectionMode);
    table.Property("constraints", &Rigidbody::GetConstraints, &Rigidbody::SetConstraints);
    table.Operation("Sleep", &Rigidbody::Sleep);
    table.Operation("WakeUp", &Rigidbody::WakeUp);
}

}  // namespace engine
