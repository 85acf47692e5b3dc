#include "packages/thirdperson/vThirdPersonMotor.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void vThirdPersonMotor::Start() {
    qvCharacter::Start();
    currentStamina = maxStamina;
    heightReached = GetTransform().GetPosition().y;
}

void vThirdPersonMotor::UpdateMotor() {
    CheckStamina();
    CheckGround();
    ControlCapsuleHeight();
    ControlJumpBehaviour();
    AirControl();
    StaminaRecovery();
}

void vThirdPersonMotor::Jump(bool consumeStamina) {
    if (lockActions || customAction || isDead) {
        return;
    }
    if (!isGrounded || isJumping || isRolling || jumpStandingCounter_ > 0.0f || groundAngle_ > slopeLimit) {
        return;
    }
    if (consumeStamina && currentStamina < jumpStamina) {
        return;
    }

    if (consumeStamina) {
        ReduceStamina(jumpStamina, false);
    }
    isCrouching = false;
    // A standing jump gives the take-off animation time to crouch before the body leaves the ground.
    if (inputMagnitude < 0.1f && jumpStandingDelay > 0.0f) {
        jumpStandingCounter_ = jumpStandingDelay;
        return;
    }
    StartJump();
}

void vThirdPersonMotor::ReduceStamina(float value, bool accumulative) {
    if (customAction) {
        return;
    }
    float stepSeconds = Time::inFixedTimeStep() ? Time::fixedDeltaTime() : Time::deltaTime();
    float amount = accumulative ? value * stepSeconds : value;
    currentStamina -= amount;
    currentStaminaRecoveryDelay = staminaRecoveryDelay;
    if (currentStamina > 0.0f) {
        return;
    }
    currentStamina = 0.0f;
    onStaminaEnd.Invoke();
}

void vThirdPersonMotor::RotateToDirection(Vector3 direction) {
    Vector3 flat(direction.x, 0.0f, direction.z);
    if (flat.sqrMagnitude() < 0.0001f) {
        return;
    }
    Transform& transform = GetTransform();
    Quaternion target = Quaternion::LookRotation(flat.normalized(), Vector3::up);
    float step = Mathf::Clamp01(freeSpeed.rotationSpeed * Time::fixedDeltaTime());
    transform.SetRotation(Quaternion::Slerp(transform.GetRotation(), target, step));
}

void vThirdPersonMotor::TakeDamage(vDamage damage) {
    if (IgnoreDamageRolling()) {
        if (damage.activeRagdoll && !IgnoreDamageActiveRagdollRolling()) {
            RaiseActiveRagdoll(damage);
        }
        return;
    }
    if (damage.activeRagdoll && IgnoreDamageActiveRagdollRolling()) {
        damage.activeRagdoll = false;
    }
    qvCharacter::TakeDamage(damage);
}

bool vThirdPersonMotor::IgnoreDamageRolling() const {
    return isRolling && noDamageWhileRolling;
}

bool vThirdPersonMotor::IgnoreDamageActiveRagdollRolling() const {
    return isRolling && noActiveRagdollWhileRolling;
}

void vThirdPersonMotor::CheckStamina() {
    if (!isSprinting) {
        return;
    }
    ReduceStamina(sprintStamina, true);
    if (currentStamina <= 0.0f) {
        isSprinting = false;
    }
}

void vThirdPersonMotor::StaminaRecovery() {
    if (currentStaminaRecoveryDelay > 0.0f) {
        currentStaminaRecoveryDelay -= Time::fixedDeltaTime();
        return;
    }
    if (isSprinting || currentStamina >= maxStamina) {
        return;
    }
    currentStamina = Mathf::Min(currentStamina + staminaRecovery * Time::fixedDeltaTime(), maxStamina);
}

void vThirdPersonMotor::ControlJumpBehaviour() {
    if (jumpStandingCounter_ > 0.0f) {
        jumpStandingCounter_ -= Time::fixedDeltaTime();
        if (jumpStandingCounter_ <= 0.0f) {
            jumpStandingCounter_ = 0.0f;
            StartJump();
        }
        return;
    }
    if (!isJumping) {
        return;
    }
    jumpCounter -= Time::fixedDeltaTime();
    if (jumpCounter <= 0.0f) {
        jumpCounter = 0.0f;
        // An impulse jump stays a jump until the body stops rising; a held jump ends with its timer.
        if (!jumpWithRigidbodyForce || verticalVelocity <= 0.0f) {
            isJumping = false;
        }
        return;
    }
    if (!jumpWithRigidbodyForce) {
        Vector3 velocity = GetVelocity();
        velocity.y = jumpHeight;
        SetVelocity(velocity);
    }
}

void vThirdPersonMotor::StartJump() {
    isJumping = true;
    isGrounded = false;
    jumpCounter = jumpTimer;
    OnLeaveGround();
    Vector3 velocity = GetVelocity();
    velocity.y = jumpHeight;
    SetVelocity(velocity);
    verticalVelocity = jumpHeight;
}

void vThirdPersonMotor::OnLeaveGround() {
    heightReached = GetTransform().GetPosition().y;
}

void vThirdPersonMotor::OnLand() {
    CheckFallDamage();
    isJumping = false;
    jumpCounter = 0.0f;
}

void vThirdPersonMotor::CheckFallDamage() {
    if (verticalVelocity > fallMinVerticalVelocity || fallDamage <= 0.0f || customAction) {
        return;
    }
    float fallHeight = heightReached - GetTransform().GetPosition().y - fallMinHeight;
    if (fallHeight <= 0.0f) {
        return;
    }
    vDamage damage(static_cast<int>(fallHeight * fallDamage));
    damage.ignoreReaction = true;
    damage.damageType = "fall";
    TakeDamage(damage);
}

// The body, ground and capsule steps work on the character's Rigidbody and CapsuleCollider. Until the physics
// layer is in, a motor has no body: nothing moves, and the ground state is what the abilities set.
Vector3 vThirdPersonMotor::GetVelocity() const {
    return {};
}

void vThirdPersonMotor::SetVelocity(Vector3 /*velocity*/) {}

void vThirdPersonMotor::CheckGround() {}

void vThirdPersonMotor::ControlCapsuleHeight() {}

void vThirdPersonMotor::AirControl() {}

bool vThirdPersonMotor::CanExitCrouch() const {
    return true;
}

void vThirdPersonMotor::ResetCapsule() {}

bool vThirdPersonMotor::JumpFwdCondition() const {
    return inputMagnitude > 0.1f;
}

void vThirdPersonMotor::Describe(TypeTable<vThirdPersonMotor>& table) {
    table.Base<qvCharacter>();
    table.Field("freeSpeed", &vThirdPersonMotor::freeSpeed);
    table.Field("strafeSpeed", &vThirdPersonMotor::strafeSpeed);
    table.Field("airSpeed", &vThirdPersonMotor::airSpeed);
    table.Field("airSmooth", &vThirdPersonMotor::airSmooth);
    table.Field("extraGravity", &vThirdPersonMotor::extraGravity);
    table.Field("jumpHeight", &vThirdPersonMotor::jumpHeight);
    table.Field("jumpWithRigidbodyForce", &vThirdPersonMotor::jumpWithRigidbodyForce);
    table.Field("jumpAndRotate", &vThirdPersonMotor::jumpAndRotate);
    table.Field("jumpTimer", &vThirdPersonMotor::jumpTimer);
    table.Field("jumpStandingDelay", &vThirdPersonMotor::jumpStandingDelay);
    table.Field("groundLayer", &vThirdPersonMotor::groundLayer);
    table.Field("groundMinDistance", &vThirdPersonMotor::groundMinDistance);
    table.Field("groundMaxDistance", &vThirdPersonMotor::groundMaxDistance);
    table.Field("slopeLimit", &vThirdPersonMotor::slopeLimit);
    table.Field("fallMinVerticalVelocity", &vThirdPersonMotor::fallMinVerticalVelocity);
    table.Field("fallMinHeight", &vThirdPersonMotor::fallMinHeight);
    table.Field("fallDamage", &vThirdPersonMotor::fallDamage);
    table.Field("headDetect", &vThirdPersonMotor::headDetect);
    table.Field("autoCrouchLayer", &vThirdPersonMotor::autoCrouchLayer);
    table.Field("crouchHeightFactor", &vThirdPersonMotor::crouchHeightFactor);
    table.Field("rollSpeed", &vThirdPersonMotor::rollSpeed);
    table.Field("rollDuration", &vThirdPersonMotor::rollDuration);
    table.Field("rollAgainAfter", &vThirdPersonMotor::rollAgainAfter);
    table.Field("noDamageWhileRolling", &vThirdPersonMotor::noDamageWhileRolling);
    table.Field("noActiveRagdollWhileRolling", &vThirdPersonMotor::noActiveRagdollWhileRolling);
    table.Field("maxStamina", &vThirdPersonMotor::maxStamina);
    table.Field("staminaRecovery", &vThirdPersonMotor::staminaRecovery);
    table.Field("staminaRecoveryDelay", &vThirdPersonMotor::staminaRecoveryDelay);
    table.Field("sprintStamina", &vThirdPersonMotor::sprintStamina);
    table.Field("jumpStamina", &vThirdPersonMotor::jumpStamina);
    table.Field("rollStamina", &vThirdPersonMotor::rollStamina);
    table.Field("disableAnimations", &vThirdPersonMotor::disableAnimations);
}
