/*
 * Runs an AI body in two steps: Update refreshes the ground state, notices death and feeds the
 * animator, while OnAnimatorMove turns the requested movement into rigidbody velocity. SetMove and
 * StopMove only record a request in moveDirection, speedValue and input, and ControlSpeed later
 * applies it. The recorded speed is a band value, not meters per second; GetBandSpeed translates
 * it through the active speed set. CheckGround's isGrounded result gates OnAnimatorMove, so an
 * airborne body keeps the velocity it has.
 */
#include "packages/thirdperson/AIMotor.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/vAnimatorParameters.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kGroundProbe = 0.1f;  // meters above the feet the probe starts
constexpr float kGroundFar = 10.0f;   // meters reported when nothing is below
constexpr float kWalkBand = 0.5f;
constexpr float kRunBand = 1.0f;

Vector3 Flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

void AIMotor::Start() {
    qvCharacter::Start();
    GameObject& object = GetGameObject();
    _rigidbody = object.GetComponent<Rigidbody>();
    _capsuleCollider = object.GetComponent<CapsuleCollider>();
    animator = object.GetComponent<Animator>();
}

void AIMotor::Update() {
    qvCharacter::Update();
    UpdateAI();
}

// The order matters: OnDeath clears the movement request before the parameters are written, so the
// animator receives IsDead together with zero input in the same frame.
void AIMotor::UpdateAI() {
    CheckGround();
    if (!isDead) {
        deathHandled_ = false;  // brought back to life (a pooled enemy reused): it can die again
    }
    // deathHandled_ latches the death, so OnDeath runs once however many frames the character
    // stays dead.
    if (isDead && !deathHandled_) {
        deathHandled_ = true;
        OnDeath();
    }
    UpdateAnimatorParameters();
}

// Casts from slightly above the feet, so ground level with them or a little higher is still hit.
// With the 0.1 offset, a hit at 0.3 gives a groundDistance of 0.2, which counts as grounded under
// the default limit of 0.25.
void AIMotor::CheckGround() {
    const Vector3 feet = GetTransform().GetPosition();
    std::optional<RaycastHit> hit = std::nullopt;
    // All hits are gathered because the character's own colliders may lie nearest; a single
    // nearest-hit cast could stop at them and hide the floor.
    for (const RaycastHit& candidate : Physics::RaycastAll(Ray(feet + Vector3::up * kGroundProbe, Vector3::down),
                                                           kGroundFar, groundLayer, QueryTriggerInteraction::Ignore)) {
        const Transform& other = candidate.collider->GetTransform();
        if (&other == &GetTransform() || other.IsChildOf(GetTransform())) {
            continue;  // its own capsule and limbs
        }
        // Keeps the smallest distance, so the result does not depend on the order of the hits.
        if (!hit || candidate.distance < hit->distance) {
            hit = candidate;
        }
    }
    // Ground above the feet would give a negative distance (0.05 - 0.1), which is clamped to 0.
    groundDistance = hit ? std::max(hit->distance - kGroundProbe, 0.0f) : kGroundFar;
    isGrounded = groundDistance <= groundMinDistance;
}

void AIMotor::UpdateAnimatorParameters() {
    Animator* body = animator.Resolve();
    if (body == nullptr || !body->GetController()) {
        return;
    }
    // Both sources are band values: strafing takes the length of the local input, free movement
    // the scalar speedValue.
    const float magnitude = isStrafing ? input.magnitude() : speedValue;
    body->SetFloat(vAnimatorParameters::InputHorizontal, input.x);
    body->SetFloat(vAnimatorParameters::InputVertical, input.z);
    body->SetFloat(vAnimatorParameters::InputMagnitude, magnitude);
    body->SetBool(vAnimatorParameters::IsGrounded, isGrounded);
    body->SetBool(vAnimatorParameters::IsStrafing, isStrafing);
    body->SetBool(vAnimatorParameters::IsCrouching, isCrouching);
    body->SetBool(vAnimatorParameters::IsDead, isDead);
}

void AIMotor::OnDeath() {
    StopMove();
    ControlSpeed(0.0f);
    if (removeComponentsAfterDie) {
        RemoveComponents();
    }
}

// The corpse keeps its animator (the death pose) and this motor (its dead flag is read); its physics and every
// other behaviour go.
void AIMotor::RemoveComponents() {
    for (const auto& component : GetGameObject().GetAllComponents()) {
        Component* part = component.get();
        // Identity checks spare these three before the type test below, which would otherwise
        // match this motor as a behaviour.
        if (part == this || part == animator.Resolve() || part == &GetTransform()) {
            continue;
        }
        if (part->IsBehaviour() || dynamic_cast<Collider*>(part) != nullptr ||
            dynamic_cast<Rigidbody*>(part) != nullptr) {
            Object::Destroy(Ref<Object>(part));
        }
    }
}

// moveDirection has unit length, so input's length equals the band speed. A character facing world
// +x and sent along +x at 1 gets input (0, 0, 1). The conversion uses the facing at the time of
// the call; turning afterwards does not update input.
void AIMotor::SetMove(Vector3 worldDirection, float speed) {
    const Vector3 flat = Flat(worldDirection);
    // A purely vertical direction flattens to nothing and cannot be normalized, so it counts as a
    // request to stop.
    if (flat.sqrMagnitude() < Vector3::kEpsilon || speed <= 0.0f) {
        StopMove();
        return;
    }
    moveDirection = flat.normalized();
    speedValue = speed;
    input = GetTransform().InverseTransformDirection(moveDirection) * speed;
}

// The three fields are cleared together because different readers use them: OnAnimatorMove tests
// input, ControlSpeed uses moveDirection, and the animator gets input and speedValue.
void AIMotor::StopMove() {
    moveDirection = Vector3::zero;
    speedValue = 0.0f;
    input = Vector3::zero;
}

void AIMotor::RotateToward(Vector3 direction) {
    const Vector3 flat = Flat(direction);
    if (lockRotation || flat.sqrMagnitude() < Vector3::kEpsilon) {
        return;
    }
    Transform& body = GetTransform();
    const Quaternion wanted = Quaternion::LookRotation(flat.normalized());
    // The share of the remaining turn covered this frame: a rotationSpeed of 10 over 0.02 s gives
    // 0.2. Clamping keeps a long frame from overshooting. The free set is used even while
    // strafing.
    const float t = Mathf::Clamp01(freeSpeed.rotationSpeed * Time::deltaTime());
    body.SetRotation(Quaternion::Slerp(body.GetRotation(), wanted, t));
}

void AIMotor::ControlSpeed(float speed) {
    Rigidbody* body = _rigidbody.Resolve();
    if (body == nullptr || body->IsKinematic()) {
        return;
    }
    const MovementSpeed& speeds = isStrafing ? strafeSpeed : freeSpeed;
    const Vector3 velocity = body->GetVelocity();
    const Vector3 wanted = moveDirection * speed;
    const float t = Mathf::Clamp01(speeds.movementSmooth * Time::deltaTime());
    const Vector3 flat = Vector3::Lerp(Flat(velocity), wanted, t);
    // The vertical part is passed through unchanged, so easing does not cancel falling.
    body->SetVelocity({flat.x, velocity.y, flat.z});
}

// The limits are inclusive and the sign is ignored: 0.5 walks, 0.8 or -0.8 runs, 1.5 sprints.
float AIMotor::SpeedForBand(const MovementSpeed& speeds, float value) {
    const float band = std::fabs(value);
    if (band <= kWalkBand) {
        return speeds.walkSpeed;
    }
    if (band <= kRunBand) {
        return speeds.runningSpeed;
    }
    return speeds.sprintSpeed;
}

float AIMotor::GetBandSpeed() const {
    const MovementSpeed& speeds = isStrafing ? strafeSpeed : freeSpeed;
    if (isCrouching) {
        return speeds.crouchSpeed;
    }
    return SpeedForBand(speeds, isStrafing ? input.magnitude() : speedValue);
}

// Without root motion this is the package's whole locomotion: the body's velocity from the band speed.
void AIMotor::OnAnimatorMove() {
    if (!animator || !isGrounded || IsRagdolled() || isDead) {
        return;
    }
    // The body is eased toward rest rather than left alone, since otherwise it would keep its last
    // velocity.
    if (customAction || lockMovement || input.magnitude() < 0.1f) {
        ControlSpeed(0.0f);
        return;
    }
    ControlSpeed(GetBandSpeed());
}

void AIMotor::Describe(TypeTable<AIMotor>& table) {
    table.Base<qvCharacter>();
    table.Field("freeSpeed", &AIMotor::freeSpeed);
    table.Field("strafeSpeed", &AIMotor::strafeSpeed);
    table.Field("groundLayer", &AIMotor::groundLayer);
    table.Field("groundMinDistance", &AIMotor::groundMinDistance);
    table.Field("removeComponentsAfterDie", &AIMotor::removeComponentsAfterDie);
    table.Field("isStrafing", &AIMotor::isStrafing);
    table.Field("isCrouching", &AIMotor::isCrouching);
    table.Field("lockMovement", &AIMotor::lockMovement);
    table.Field("lockRotation", &AIMotor::lockRotation);
}
