/*
 * Holds the motorcycle's rules that stay the same whatever turns the wheels. Awake finds the
 * components, Start takes the resting values and Init fills health and stamina, in that order.
 * After that the Update methods work through shared fields: boostInput, isGrounded, isJumping and
 * maxStamina.current. Boost and jumps both spend through ReduceStamina and then set
 * staminaRecoveryDelay, which StaminaRecovery counts down before it gives anything back.
 * VehicleStabilizer keeps new riders off through IsAvailableGetOn until the motorcycle rests.
 */
#include "addon/vehicles/qvMotorcycleBase.h"

#include "addon/core/qvEngineSound.h"
#include "addon/core/qvGroundData.h"
#include "addon/core/qvWheelFrictionData.h"
#include "addon/vehicles/qvMotorcycleRider.h"
#include "addon/vehicles/qvVWLauncher.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kKmhPerMs = 3.6f;
// The sideways part of the jump impulse, tuned with the jump force.
constexpr float kJumpSidewaysImpulse = -0.7596879f;

}  // namespace

void qvMotorcycleBase::Awake() {
    capsuleCollider = Ref<CapsuleCollider>(GetComponent<CapsuleCollider>());
    rb = Ref<Rigidbody>(GetComponent<Rigidbody>());
    if (Rigidbody* body = rb.Resolve()) {
        if (const Transform* com = centerOfMass.Resolve()) {
            body->SetCenterOfMass(GetTransform().InverseTransformPoint(com->GetPosition()));
        }
        // The motorcycle starts out frozen: a kinematic body is not moved by gravity or forces
        // until this is switched off.
        body->SetIsKinematic(true);
    }
    engineSound = Ref<qvEngineSound>(GetComponent<qvEngineSound>());
    steeringAngle.current = 0.0f;
    engineRPM.current = 0.0f;
}

void qvMotorcycleBase::Start() {
    qvHealthController::Start();
    // UpdateAirControl keeps the larger of this and the current height. Below zero the real start
    // matters: at y = -5, a start of 0 would stand as the highest point.
    heightReached = GetTransform().GetPosition().y;
    if (const Transform* handlebar = steeringWheel.Resolve()) {
        orginSteeringWheelRotation = handlebar->GetLocalRotation();
    }
    SetIsAvailable(true);
}

bool qvMotorcycleBase::HasVehicleWeapon() const {
    return gunLauncher.IsValid() || rocketLauncher.IsValid();
}

// Called from qvMotorcycleInput::Start. It needs the capsule that Awake looked up, and it sets
// health and stamina to their maximum, so a later call refills both.
void qvMotorcycleBase::Init() {
    animator = Ref<Animator>(GetComponent<Animator>());
    if (CapsuleCollider* capsule = capsuleCollider.Resolve()) {
        for (Collider* collider : GetComponentsInChildren<Collider>(true)) {
            // Switched-off ones (the wheel models while the wheel colliders roll) have no pair to ignore.
            if (collider != capsule && collider->IsInPhysicsWorld()) {
                Physics::IgnoreCollision(*collider, *capsule);
            }
        }
    }
    currentHealth = static_cast<float>(maxHealth);
    currentHealthRecoveryDelay = healthRecoveryDelay;
    maxStamina.current = maxStamina.origin;
    staminaRecovery.current = staminaRecovery.origin;
}

void qvMotorcycleBase::UpdateAnimator(float /*deltaTime*/) {}

// With accumulative set, value is a rate per second and is meant to be passed once per fixed step:
// 15 at a step of 0.02 s takes 0.3. Otherwise value is taken whole, as for a jump.
void qvMotorcycleBase::ReduceStamina(float value, bool accumulative) {
    const float amount = accumulative ? value * Time::fixedDeltaTime() : value;
    maxStamina.current -= amount;
    onChangeStamina.Invoke(maxStamina.current);
    if (maxStamina.current < 0.0f) {
        maxStamina.current = 0.0f;
        onStaminaEnd.Invoke();
    }
}

void qvMotorcycleBase::ChangeStamina(int value) {
    maxStamina.current = Mathf::Clamp(maxStamina.current + static_cast<float>(value), 0.0f, maxStamina.origin);
    onChangeStamina.Invoke(maxStamina.current);
}

// Changes the maximum and leaves the current stamina alone. If 500 drops to 400 with 450 left,
// StaminaRecovery brings the 450 down to 400 once its delay has run out.
void qvMotorcycleBase::ChangeMaxStamina(int value) {
    maxStamina.origin += static_cast<float>(value);
    if (maxStamina.origin <= 0.0f) {
        maxStamina.origin = 0.0f;
    }
    onChangeMaxStamina.Invoke(maxStamina.origin);
}

void qvMotorcycleBase::RemoveComponents() {}

void qvMotorcycleBase::StaminaRecovery(float deltaTime) {
    // The call that uses up the delay also returns, so recovery starts on the next one. A delay of
    // 2 s at steps of 0.02 s holds for about 100 calls.
    if (staminaRecoveryDelay > 0.0f) {
        staminaRecoveryDelay -= deltaTime;
        return;
    }
    if (maxStamina.current > maxStamina.origin) {
        maxStamina.current = maxStamina.origin;
    } else if (maxStamina.current < maxStamina.origin) {
        // No cap here: an overshoot of less than one step is taken back on the next.
        maxStamina.current += staminaRecovery.current;
    }
    onChangeStamina.Invoke(maxStamina.current);
}

// Charges for boost and drops boostInput when it cannot be paid. boostStamina is both the price
// per second and the least that must be left, so at 15 a second boost ends just under 15, not at
// 0.
void qvMotorcycleBase::UpdateBoostStamina(float /*deltaTime*/) {
    if (IsDead()) {
        boostInput = false;
        return;
    }
    if (!boostInput || maxSpeed.current <= MIN_SPEED_THRESHOLD) {
        return;
    }
    if (boostStamina > 0.0f && maxStamina.current >= boostStamina) {
        ReduceStamina(boostStamina, true);
        // Set again on each boosting step, so the wait counts from the last step of the boost, not
        // from its start.
        staminaRecoveryDelay = bostStaminaRecoveryDelay;
    } else {
        // Holds until qvMotorcycleInput::BoostInput next reads the binding and writes the field
        // again.
        boostInput = false;
    }
}

void qvMotorcycleBase::UpdateAirControl(float deltaTime) {
    heightReached = Mathf::Max(heightReached, GetTransform().GetPosition().y);
    UpdateJump(deltaTime);
}

// While the jump time runs, the upward speed is pinned to jumpHeight, so gravity does not slow the
// climb: 5 m/s over 0.4 s lifts the motorcycle about 2 m. Gravity takes over once isJumping is
// false.
void qvMotorcycleBase::UpdateJump(float deltaTime) {
    if (!isJumping) {
        return;
    }
    jumpDuration.current -= deltaTime;
    if (jumpDuration.current <= 0.0f) {
        jumpDuration.current = 0.0f;
        isJumping = false;
    }
    Rigidbody* body = rb.Resolve();
    if (body == nullptr) {
        return;
    }
    Vector3 velocity = body->GetVelocity();
    velocity.y = jumpHeight;
    body->SetVelocity(velocity);
    if (boostInput) {
        body->AddRelativeForce(Vector3::forward * (jumpForce * jumpBoostForceMultiplier), ForceMode::Acceleration);
    }
}

// Presses the motorcycle along its own down axis, harder with speed: 15 * 30 = 450 at a current
// speed of 30. Off the ground nothing is added.
void qvMotorcycleBase::UpdateDownForce() {
    Rigidbody* body = rb.Resolve();
    if (!isGrounded || body == nullptr) {
        return;
    }
    body->AddRelativeForce(Vector3::down * (downForce * maxSpeed.current), ForceMode::Force);
}

// Multiplying on the right turns it about its own forward axis, so an upside-down motorcycle comes
// upright and keeps its heading. The caller must know it is overturned, since an upright one would
// be turned over.
void qvMotorcycleBase::UpdateFlip() {
    Transform& transform = GetTransform();
    transform.SetRotation(transform.GetRotation() * Quaternion::Euler(0.0f, 0.0f, 180.0f));
}

void qvMotorcycleBase::EnableLaunchers(Ref<Transform> sender, bool enable) {
    if (qvVWLauncher* gun = gunLauncher.Resolve()) {
        gun->SetEnable(sender, rb, enable);
    }
    if (qvVWRocketLauncher* rockets = rocketLauncher.Resolve()) {
        rockets->SetEnable(sender, rb, enable);
    }
}

void qvMotorcycleBase::LaunchGun() {
    if (qvVWLauncher* gun = gunLauncher.Resolve()) {
        gun->Shoot();
    }
}

void qvMotorcycleBase::LaunchRocket() {
    if (qvVWRocketLauncher* rockets = rocketLauncher.Resolve()) {
        rockets->Shoot();
    }
}

// Forward goes to drive in one call, while reverse steps down one gear per call: from 1, with
// input.z at -1, the calls give 0, then -1, and then SetGear refuses -2. From -0.2 to 0.2 counts
// as no throttle.
void qvMotorcycleBase::UpdateGear(float /*deltaTime*/) {
    if (!isEngineOn || handBrakeInput) {
        SetGear(0);
        return;
    }
    if (input.z > 0.2f) {
        SetGear(1);
    } else if (input.z < -0.2f) {
        SetGear(gear - 1);
    } else {
        SetGear(0);
    }
}

void qvMotorcycleBase::SetGear(int targetGear) {
    // UpdateGear asks for a gear on each call, so an unchanged one must end here or the shift
    // sound would keep playing.
    if (targetGear < -1 || targetGear > 1 || targetGear == gear) {
        return;
    }
    if (qvEngineSound* sound = engineSound.Resolve()) {
        sound->PlayOneShot(qvEngineSound::AudioSourceType::GearShifting);
    }
    gear = targetGear;
}

// With the default of 3, one jump from the ground and two more in the air are allowed; a fourth is
// refused until isGrounded resets the count.
void qvMotorcycleBase::Jump() {
    if (!isEngineOn) {
        return;
    }
    if (isGrounded) {
        maxJumpCount.current = 0;
    }
    if (maxJumpCount.current >= maxJumpCount.origin || maxStamina.current < jumpStamina) {
        return;
    }
    maxJumpCount.current += 1;
    if (jumpStamina > 0.0f) {
        ReduceStamina(jumpStamina, false);
        staminaRecoveryDelay = jumpStaminaRecoveryDelay;
    }
    if (Rigidbody* body = rb.Resolve()) {
        body->AddForce(Vector3::up * jumpForce + Vector3::right * kJumpSidewaysImpulse, ForceMode::Impulse);
    }
    isJumping = true;
    jumpDuration.current = jumpDuration.origin;
    // isGrounded still holds its value from before the impulse, which tells a ground jump from an
    // air jump.
    if (isGrounded) {
        OnJumpOnGround.Invoke();
    } else {
        OnJumpOnAir.Invoke();
    }
}

// Keeps the direction and shortens the length. With a limit of 36 km/h, which is 10 m/s, a speed
// of 20 m/s gives 400 > 100 and is cut to 10 m/s. limitSpeed has to be 0 or more.
Vector3 qvMotorcycleBase::ClampMaxVelocityBySpeed(Vector3 sourceVelocity, float limitSpeed) const {
    const float limit = limitSpeed / kKmhPerMs;
    if (sourceVelocity.sqrMagnitude() > limit * limit) {
        return sourceVelocity.normalized() * limit;
    }
    return sourceVelocity;
}

void qvMotorcycleBase::OnActiveRagdoll(std::optional<DamageRecord> /*damage*/) {
    qvMotorcycleRider* current = rider.Resolve();
    if (current != nullptr && current->riderState == qvMotorcycleRider::MotorcycleRidingState::Riding) {
        current->ExitByForce(true);
    }
}

Routine qvMotorcycleBase::VehicleStabilizer(std::function<void()> callback) {
    co_await WaitSeconds(stabilierCheckDelay);
    while (true) {
        // Looked up again each round, because the body may go away during a wait. Without one the
        // speed counts as 0 and isGrounded alone decides.
        const Rigidbody* body = rb.Resolve();
        const float speed = body != nullptr ? body->GetVelocity().magnitude() : 0.0f;
        // Frozen only once it has come to rest, so a bike left standing is free to mount again.
        if (isGrounded && speed < stabilizerRestSpeed) {
            // Cleared before the callback, so code run by it no longer finds IsAvailableGetOn
            // refusing because of the stabilizer.
            stabilizerCoroutine = {};
            callback();
            co_return;
        }
        co_await WaitEndOfFrame();
    }
}

// The rider already set as occupant passes the first test and may ask again. A running stabilizer
// refuses everyone, because its callback is still to come.
bool qvMotorcycleBase::IsAvailableGetOn(const qvMotorcycleRider* asking) const {
    const qvMotorcycleRider* current = rider.Resolve();
    if (current != nullptr && current != asking) {
        return false;
    }
    if (!IsAvailable() || IsDead()) {
        return false;
    }
    return !stabilizerCoroutine.IsRunning();
}

// The strings match the member spellings, bost and orgin included. References found at run time,
// such as rb and engineSound, are not entered.
void qvMotorcycleBase::Describe(TypeTable<qvMotorcycleBase>& table) {
    table.Base<qvHealthController>();
    table.Field("maxStamina", &qvMotorcycleBase::maxStamina);
    table.Field("staminaRecovery", &qvMotorcycleBase::staminaRecovery);
    table.Field("staminaRecoveryDelay", &qvMotorcycleBase::staminaRecoveryDelay);
    table.Field("inventoryCameraPosition", &qvMotorcycleBase::inventoryCameraPosition);
    table.Field("maxJumpCount", &qvMotorcycleBase::maxJumpCount);
    table.Field("jumpStamina", &qvMotorcycleBase::jumpStamina);
    table.Field("jumpStaminaRecoveryDelay", &qvMotorcycleBase::jumpStaminaRecoveryDelay);
    table.Field("jumpDuration", &qvMotorcycleBase::jumpDuration);
    table.Field("jumpHeight", &qvMotorcycleBase::jumpHeight);
    table.Field("jumpForce", &qvMotorcycleBase::jumpForce);
    table.Field("boostMultiplier", &qvMotorcycleBase::boostMultiplier);
    table.Field("boostStamina", &qvMotorcycleBase::boostStamina);
    table.Field("bostStaminaRecoveryDelay", &qvMotorcycleBase::bostStaminaRecoveryDelay);
    table.Field("jumpBoostForceMultiplier", &qvMotorcycleBase::jumpBoostForceMultiplier);
    table.Field("overturnedAngle", &qvMotorcycleBase::overturnedAngle);
    table.Field("bodyTransform", &qvMotorcycleBase::bodyTransform);
    table.Field("centerOfMass", &qvMotorcycleBase::centerOfMass);
    table.Field("steeringWheel", &qvMotorcycleBase::steeringWheel);
    table.Field("steeringWheelAxis", &qvMotorcycleBase::steeringWheelAxis);
    table.Field("steeringAngle", &qvMotorcycleBase::steeringAngle);
    table.Field("orginSteeringWheelRotation", &qvMotorcycleBase::orginSteeringWheelRotation);
    table.Field("maxSpeed", &qvMotorcycleBase::maxSpeed);
    table.Field("boostSpeed", &qvMotorcycleBase::boostSpeed);
    table.Field("gear", &qvMotorcycleBase::gear);
    table.Field("engineRPM", &qvMotorcycleBase::engineRPM);
    table.Field("gearShiftUpRPM", &qvMotorcycleBase::gearShiftUpRPM);
    table.Field("gearShiftDownRPM", &qvMotorcycleBase::gearShiftDownRPM);
    table.Field("engineRPMInertia", &qvMotorcycleBase::engineRPMInertia);
    table.Field("maxMotorTorque", &qvMotorcycleBase::maxMotorTorque);
    table.Field("maxBrakeTorque", &qvMotorcycleBase::maxBrakeTorque);
    table.Field("ikLeftHand", &qvMotorcycleBase::ikLeftHand);
    table.Field("ikRightHand", &qvMotorcycleBase::ikRightHand);
    table.Field("ikLeftFoot", &qvMotorcycleBase::ikLeftFoot);
    table.Field("ikRightFoot", &qvMotorcycleBase::ikRightFoot);
    table.Field("waterSplashFXPrefab", &qvMotorcycleBase::waterSplashFXPrefab);
    table.Field("throttleInputSmooth", &qvMotorcycleBase::throttleInputSmooth);
    table.Field("throttleSmoothDamp", &qvMotorcycleBase::throttleSmoothDamp);
    table.Field("throttleInputAbs", &qvMotorcycleBase::throttleInputAbs);
    table.Field("steerInputAbs", &qvMotorcycleBase::steerInputAbs);
    table.Field("steeringSmoothDamp", &qvMotorcycleBase::steeringSmoothDamp);
    table.Field("brakeInput", &qvMotorcycleBase::brakeInput);
    table.Field("handBrakeInput", &qvMotorcycleBase::handBrakeInput);
    table.Field("boostInput", &qvMotorcycleBase::boostInput);
    table.Field("gearShiftingInput", &qvMotorcycleBase::gearShiftingInput);
    table.Field("moveDirection", &qvMotorcycleBase::moveDirection);
    table.Field("wheelColliderMassRatio", &qvMotorcycleBase::wheelColliderMassRatio);
    table.Field("maxAngularVelocity", &qvMotorcycleBase::maxAngularVelocity);
    table.Field("downForce", &qvMotorcycleBase::downForce);
    table.Field("wheelFrictionData", &qvMotorcycleBase::wheelFrictionData);
    table.Field("groundData", &qvMotorcycleBase::groundData);
    table.Field("ESPThreshold", &qvMotorcycleBase::ESPThreshold);
    table.Field("ESPStrength", &qvMotorcycleBase::ESPStrength);
    table.Field("frontSlip", &qvMotorcycleBase::frontSlip);
    table.Field("rearSlip", &qvMotorcycleBase::rearSlip);
    table.Field("stabilierCheckDelay", &qvMotorcycleBase::stabilierCheckDelay);
    table.Field("stabilizerRestSpeed", &qvMotorcycleBase::stabilizerRestSpeed);
    table.Field("gunLauncher", &qvMotorcycleBase::gunLauncher);
    table.Field("rocketLauncher", &qvMotorcycleBase::rocketLauncher);
    table.Field("debugMode", &qvMotorcycleBase::debugMode);
    table.Field("lockMovement", &qvMotorcycleBase::lockMovement);
    table.Field("changingGear", &qvMotorcycleBase::changingGear);
    table.Field("isDisabledCheckGround", &qvMotorcycleBase::isDisabledCheckGround);
    table.Field("isGrounded", &qvMotorcycleBase::isGrounded);
    table.Operation("Init", &qvMotorcycleBase::Init);
    table.Operation("ChangeStamina", &qvMotorcycleBase::ChangeStamina);
    table.Operation("ChangeMaxStamina", &qvMotorcycleBase::ChangeMaxStamina);
    table.Operation("UpdateDownForce", &qvMotorcycleBase::UpdateDownForce);
    table.Operation("UpdateFlip", &qvMotorcycleBase::UpdateFlip);
    table.Operation("LaunchGun", &qvMotorcycleBase::LaunchGun);
    table.Operation("LaunchRocket", &qvMotorcycleBase::LaunchRocket);
    table.Operation("SetGear", &qvMotorcycleBase::SetGear);
    table.Operation("Jump", &qvMotorcycleBase::Jump);
}
