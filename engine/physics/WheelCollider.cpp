/*
 * Simulates a vehicle wheel as one ray to the ground plus a spin that carries over from step to
 * step. OnEnable registers the wheel with the physics world, and ApplyWheel then does the work of
 * each fixed step: it finds the ground, turns suspension compression into a load, scales the tyre
 * forces by that load and pushes the body. The load has to come first because both friction forces
 * are multiples of it. The results stay in hit_, travel_ and spinAngle_, which the getters read
 * between steps.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Below this ground speed slips are measured against it instead, so a standing wheel reads small, steady slips
// rather than dividing by nearly nothing.
constexpr float kMinSlipSpeed = 1.0f;
// Of the speed across the tyre, the share one wheel may take away in one step: up to four wheels together then
// stop a sideways slide within a few steps but never push it back the other way.
constexpr float kSidewaysStopShare = 0.25f;
constexpr int kMaxSubsteps = 64;
// The vehicle's own colliders take up places here too, since they are filtered out only after the
// cast.
constexpr std::size_t kHitBuffer = 8;

}  // namespace

struct WheelCollider::Contact {
    RaycastHit hit;
    float travel = 0.0f;
};

// With the default curve, slip 0.2 gives 0.5, 0.6 gives 0.75 and 2.0 gives 0.5. Negative slip
// reads the same as positive, so callers put the direction back themselves.
float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    float value = 0.0f;
    if (s <= extremumSlip) {
        // An extremumSlip of 0 gives full grip at slip 0 instead of dividing 0 by 0.
        value = extremumSlip > 0.0f ? extremumValue * s / extremumSlip : extremumValue;
    } else if (s < asymptoteSlip) {
        // The divisor is positive because s lies strictly between the two slips. If asymptoteSlip
        // is not above extremumSlip, this branch is never taken and grip drops straight to the
        // asymptote.
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * t;
    } else {
        value = asymptoteValue;
    }
    return value * stiffness;
}

float WheelCollider::rpm() const {
    return angularVelocity_ * 60.0f / (2.0f * Mathf::PI);
}

// Spin is applied first, then steering, then the object's rotation, so the axle turns with the
// steering. The suspension travel and spin are from the last step, but the transform is read now.
WheelPose WheelCollider::GetWorldPose() const {
    const Transform& transform = GetTransform();
    Vector3 up = transform.GetUp();
    Vector3 top = transform.TransformPoint(center);
    Quaternion steer = Quaternion::AngleAxis(steerAngle, Vector3::up);
    Quaternion spin = Quaternion::AngleAxis(spinAngle_, Vector3::right);
    return WheelPose{top - up * travel_, transform.GetRotation() * steer * spin};
}

// At least one sub-step is kept because SpinOnGround divides the step time by the count.
void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
    substepSpeedThreshold_ = speedThreshold;
    stepsBelowThreshold_ = std::clamp(stepsBelowThreshold, 1, kMaxSubsteps);
    stepsAboveThreshold_ = std::clamp(stepsAboveThreshold, 1, kMaxSubsteps);
}

Rigidbody* WheelCollider::GetAttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void WheelCollider::OnEnable() {
    // Hangs at full extension until the first step finds ground.
    travel_ = std::max(suspensionDistance, 0.0f);
    PhysicsWorld::Get().AddWheel(*this);
    registered_ = true;
}

void WheelCollider::OnDisable() {
    // Makes isGrounded false at once, even when the wheel was never registered. The spin speed is
    // kept and carries on after enabling again.
    hit_.reset();
    if (!registered_) {
        return;
    }
    registered_ = false;
    if (PhysicsWorld* world = PhysicsWorld::Find()) {
        world->RemoveWheel(*this);
    }
}

// Half of mass times radius squared: the default 20 kg and 0.5 m give 2.5. The floors keep the
// result above zero, because the spin methods divide by it.
float WheelCollider::SpinInertia() const {
    float r = std::max(radius, 0.01f);
    return std::max(0.5f * std::max(mass, 0.01f) * r * r, 1e-4f);
}

int WheelCollider::SubstepsFor(float speed) const {
    return speed < substepSpeedThreshold_ ? stepsBelowThreshold_ : stepsAboveThreshold_;
}

std::optional<WheelCollider::Contact> WheelCollider::CastForGround(const Rigidbody* body) const {
    const Transform& transform = GetTransform();
    Vector3 origin = transform.TransformPoint(center);
    Vector3 down = -transform.GetUp();
    // Reaches to the bottom of the tyre at full extension: 0.3 + 0.5 = 0.8 m with the defaults.
    float length = std::max(suspensionDistance, 0.0f) + std::max(radius, 0.0f);
    std::array<RaycastHit, kHitBuffer> hits;
    int count = Physics::RaycastNonAlloc(Ray(origin, down), hits, length, layerMask, QueryTriggerInteraction::Ignore);
    const RaycastHit* nearest = nullptr;
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = hits[static_cast<std::size_t>(i)];
        // The vehicle's own colliders are not ground.
        if (body != nullptr && hit.rigidbody.Resolve() == body) {
            continue;
        }
        // Keeps the smallest distance seen, so the order of the hits does not matter.
        if (nearest == nullptr || hit.distance < nearest->distance) {
            nearest = &hit;
        }
    }
    if (nearest == nullptr) {
        return std::nullopt;
    }
    Contact contact;
    contact.hit = *nearest;
    // A hit at 0.65 m with radius 0.5 leaves 0.15 m of travel. A hit nearer than the radius counts
    // as fully compressed, travel 0.
    contact.travel = std::clamp(nearest->distance - radius, 0.0f, std::max(suspensionDistance, 0.0f));
    return contact;
}

void WheelCollider::SpinFreely(float seconds) {
    angularVelocity_ += motorTorque / SpinInertia() * seconds;
    SlowSpin(seconds);
}

void WheelCollider::SlowSpin(float seconds) {
    // Speed lost in this time, in radians per second. With inertia 2.5, brake torque 100, damping
    // 0.25 and a spin of 10, 0.02 s takes away 0.82.
    const float slowing =
        (std::max(brakeTorque, 0.0f) + std::max(wheelDampingRate, 0.0f) * std::fabs(angularVelocity_)) / SpinInertia() *
        seconds;
    angularVelocity_ =
        std::fabs(angularVelocity_) <= slowing ? 0.0f : angularVelocity_ - Mathf::Sign(angularVelocity_) * slowing;
}

// slipRatio returns the value of the last sub-step, while the returned force is the average over
// them all.
float WheelCollider::SpinOnGround(float seconds, float groundSpeed, float load, float& slipRatio) {
    const int steps = SubstepsFor(std::fabs(groundSpeed));
    const float dt = seconds / static_cast<float>(steps);
    const float inertia = SpinInertia();
    const float rollingSpin = groundSpeed / radius;
    float forceSum = 0.0f;
    for (int i = 0; i < steps; ++i) {
        angularVelocity_ += motorTorque / inertia * dt;
        const float treadSpeed = angularVelocity_ * radius;
        // A tread speed of 12 over ground at 10 gives 2 / 12, about 0.17.
        slipRatio =
            (treadSpeed - groundSpeed) / std::max({std::fabs(groundSpeed), std::fabs(treadSpeed), kMinSlipSpeed});
        // Zero slip is handled apart because Evaluate(0) can return full grip when extremumSlip is
        // 0.
        float force = slipRatio == 0.0f ? 0.0f : Mathf::Sign(slipRatio) * forwardFriction.Evaluate(slipRatio) * load;
        // The road pulls the spin toward rolling; it never pulls it past, which keeps stiff tyres on a light wheel
        // stable at any step size. A wheel that reaches rolling passes on only what that took.
        const float before = angularVelocity_ - rollingSpin;
        float after = before - force * radius / inertia * dt;
        // Opposite signs mean the road would carry the spin past rolling. The force is then cut to
        // what brings the difference to exactly zero: 1 rad/s too fast, with inertia 2.5, radius
        // 0.5 and dt 0.004, allows 1250 N.
        if (before * after < 0.0f) {
            force = before * inertia / (radius * dt);
            after = 0.0f;
        }
        angularVelocity_ = rollingSpin + after;
        // The brake acts last, so a brake stronger than the road's pull holds the wheel locked.
        SlowSpin(dt);
        forceSum += force;
    }
    // The average, applied over the whole step, gives the body the same impulse as the sub-steps
    // together.
    return forceSum / static_cast<float>(steps);
}

void WheelCollider::ApplyWheel(float fixedDeltaTime) {
    if (!IsActiveAndEnabled() || fixedDeltaTime <= 0.0f) {
        hit_.reset();
        return;
    }
    Rigidbody* body = GetAttachedRigidbody();
    std::optional<Contact> contact = CastForGround(body);
    if (!contact) {
        hit_.reset();
        travel_ = std::max(suspensionDistance, 0.0f);
        SpinFreely(fixedDeltaTime);
        spinAngle_ = Mathf::Repeat(spinAngle_ + angularVelocity_ * fixedDeltaTime * Mathf::Rad2Deg, 360.0f);
        return;
    }

    const Transform& transform = GetTransform();
    const Vector3 up = transform.GetUp();
    const RaycastHit& ground = contact->hit;
    Vector3 normal = ground.normal;
    Quaternion steer = Quaternion::AngleAxis(steerAngle, up);
    Vector3 forward = Vector3::ProjectOnPlane(steer * transform.GetForward(), normal).normalized();
    Vector3 sideways = Vector3::Cross(normal, forward).normalized();

    const bool pushes = body != nullptr && body->IsInPhysicsWorld() && !body->IsKinematic();
    Vector3 velocity;
    if (pushes) {
        velocity = body->GetPointVelocity(ground.point);
    }
    Rigidbody* groundBody = ground.rigidbody.Resolve();
    if (groundBody != nullptr && groundBody != body) {
        // Slip is measured relative to the ground, so a wheel carried along by a moving platform
        // does not seem to slide.
        velocity -= groundBody->GetPointVelocity(ground.point);
    }

    float compression = std::max(suspensionDistance, 0.0f) - contact->travel;
    float compressionSpeed = -Vector3::Dot(velocity, up);
    // With the default spring, 0.15 m of compression closing at 0.2 m/s gives 5250 + 900 = 6150 N.
    // The floor at zero keeps a fast rebound from pulling the body down.
    float load = std::max(suspensionSpring.spring * compression + suspensionSpring.damper * compressionSpeed, 0.0f);

    float groundSpeed = Vector3::Dot(velocity, forward);
    float sideSpeed = Vector3::Dot(velocity, sideways);
    float slipRatio = 0.0f;
    float forwardForce = SpinOnGround(fixedDeltaTime, groundSpeed, load, slipRatio);
    float slipAngle = std::atan2(sideSpeed, std::max(std::fabs(groundSpeed), kMinSlipSpeed));
    float sideForce = -Mathf::Sign(slipAngle) * sidewaysFriction.Evaluate(slipAngle) * load;
    // No slide means no force, whatever Sign and the curve return at zero.
    if (slipAngle == 0.0f) {
        sideForce = 0.0f;
    }

    Vector3 pushPoint = ground.point + normal * forceAppPointDistance;
    if (pushes) {
        PhysicsWorld& world = PhysicsWorld::Get();
        float response = world.GetImpulseResponse(*body, pushPoint, sideways);
        if (response > 0.0f) {
            // The response serves as sideways speed gained per unit of impulse. For a slide of 2
            // m/s, a response of 0.001 and a step of 0.02 s, the limit is 25000 N.
            float stopping = kSidewaysStopShare * std::fabs(sideSpeed) / (response * fixedDeltaTime);
            sideForce = std::clamp(sideForce, -stopping, stopping);
        }
        Vector3 force = up * load + forward * forwardForce + sideways * sideForce;
        body->AddForceAtPosition(force, pushPoint);
        // Ground that is itself a dynamic body receives the opposite force.
        if (groundBody != nullptr && groundBody != body && !groundBody->IsKinematic()) {
            groundBody->AddForceAtPosition(-force, ground.point);
        }
    }

    travel_ = contact->travel;
    spinAngle_ = Mathf::Repeat(spinAngle_ + angularVelocity_ * fixedDeltaTime * Mathf::Rad2Deg, 360.0f);

    WheelHit hit;
    hit.point = ground.point;
    hit.normal = normal;
    hit.forwardDir = forward;
    hit.sidewaysDir = sideways;
    hit.force = load;
    hit.forwardSlip = slipRatio;
    hit.sidewaysSlip = slipAngle;
    hit.collider = ground.collider;
    if (const Collider* collider = ground.collider.Resolve()) {
        hit.physicMaterial = collider->GetSharedMaterial();
    }
    hit_ = hit;
}

// Only settings are listed; spin, travel, contact and the sub-step settings are not part of the
// table.
void WheelCollider::Describe(TypeTable<WheelCollider>& table) {
    table.Field("center", &WheelCollider::center);
    table.Field("radius", &WheelCollider::radius);
    table.Field("suspensionDistance", &WheelCollider::suspensionDistance);
    table.Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance);
    table.Field("mass", &WheelCollider::mass);
    table.Field("wheelDampingRate", &WheelCollider::wheelDampingRate);
    table.Field("suspensionSpring", &WheelCollider::suspensionSpring);
    table.Field("forwardFriction", &WheelCollider::forwardFriction);
    table.Field("sidewaysFriction", &WheelCollider::sidewaysFriction);
    table.Field("motorTorque", &WheelCollider::motorTorque);
    table.Field("brakeTorque", &WheelCollider::brakeTorque);
    table.Field("steerAngle", &WheelCollider::steerAngle);
    table.Field("layerMask", &WheelCollider::layerMask);
}

}  // namespace engine
