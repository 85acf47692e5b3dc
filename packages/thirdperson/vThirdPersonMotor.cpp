/*
 * Runs the character's body: ground probing, jumps, air steering, capsule height, stamina and fall
 * damage. UpdateMotor calls the parts in a fixed order, so the grounding and vertical speed that
 * CheckGround stores are fresh for the parts after it. The parts share the Rigidbody's velocity:
 * each reads it, changes the components it cares about and writes it back. Start caches the
 * Rigidbody and the CapsuleCollider, and the ground check does nothing without both. Leaving the
 * ground starts a fall measurement, and landing turns it into damage.
 */
#include "packages/thirdperson/vThirdPersonMotor.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <memory>
#include <optional>
#include <string>

using namespace engine;

namespace {

// Also the length of both ground casts, so ground farther away counts as none.
constexpr float kGroundFar = 10.0f;  // meters reported when no ground is near
constexpr const char* kFrictionlessMaterialName = "vThirdPersonMotor.Frictionless";

// One material shared by every character, owned by the asset store.
Ref<PhysicMaterial> GetFrictionlessMaterial() {
    // Find needs somewhere to put its error text. Finding nothing is normal on the first call, so
    // the text is not used.
    std::string error;
    if (Object* existing = Assets::Find(typeid(PhysicMaterial), kFrictionlessMaterialName, error)) {
        // An asset of another type under this name makes the cast null, which gives an empty Ref.
        return Ref<PhysicMaterial>(dynamic_cast<PhysicMaterial*>(existing));
    }
    auto material = std::make_unique<PhysicMaterial>(kFrictionlessMaterialName);
    material->dynamicFriction = 0.0f;
    material->staticFriction = 0.0f;
    // Minimum takes the lower friction of the two surfaces, so zero on this side gives zero even
    // on rough ground where this mode decides the contact.
    material->frictionCombine = PhysicMaterialCombine::Minimum;
    return &Assets::Add<PhysicMaterial>(kFrictionlessMaterialName, std::move(material));
}

}  // namespace

void vThirdPersonMotor::Start() {
    qvCharacter::Start();
    currentStamina = maxStamina;
    // The first fall is measured from the spawn height, not from a leftover value.
    heightReached = GetTransform().GetPosition().y;
    _rigidbody = GetGameObject().GetComponent<Rigidbody>();
    _capsuleCollider = GetGameObject().GetComponent<CapsuleCollider>();
    if (Rigidbody* body = _rigidbody.Resolve()) {
        // The motor turns the body itself; contacts must not tip the capsule over.
        body->SetFreezeRotation(true);
    }
    if (CapsuleCollider* capsule = _capsuleCollider.Resolve()) {
        // The motor sets the body's velocity itself every step; ground friction would only eat it, and wall
        // friction would let the character hang on walls.
        if (!capsule->GetSharedMaterial()) {
            capsule->SetSharedMaterial(GetFrictionlessMaterial());
        }
        // Taken once, before any crouch or roll changes the capsule. Every later shape is derived
        // from these values, so reading them from a lowered capsule would make the character
        // permanently shorter.
        colliderHeightDefault = capsule->GetHeight();
        colliderRadiusDefault = capsule->GetRadius();
        colliderCenterDefault = capsule->GetCenter();
        colliderDirectionDefault = capsule->GetDirection();
    }
    // Start in the air when placed in the air, so the first fixed step does not see a take-off.
    if (_rigidbody && _capsuleCollider) {
        groundDistance = MeasureGroundDistance();
        isGrounded = groundDistance <= groundMinDistance;
    }
}

// Stamina drains first so an exhausted sprint ends in this step. The ground check precedes the
// jump and air parts, which depend on it; a delayed jump that starts here clears isGrounded, so
// AirControl already steers in the same step. Recovery is last and sees the delay that a drain has
// just restarted.
void vThirdPersonMotor::UpdateMotor() {
    CheckStamina();
    CheckGround();
    ControlCapsuleHeight();
    ControlJumpBehaviour();
    AirControl();
    StaminaRecovery();
}

void vThirdPersonMotor::Jump(bool consumeStamina) {
    // The cost is taken at the press, even when the take-off itself is delayed.
    if (consumeStamina) {
        ReduceStamina(jumpStamina, false);
    }
    isCrouching = false;
    // A standing jump gives the take-off animation time to crouch before the body leaves the ground.
    if (isGrounded && inputMagnitude < 0.1f && jumpStandingDelay > 0.0f) {
        jumpStandingCounter_ = jumpStandingDelay;
        return;
    }
    StartJump();
}

void vThirdPersonMotor::ControlSpeed(float velocity) {
    // While locked, moveSpeed keeps whatever was set elsewhere.
    if (lockSetMoveSpeed) {
        return;
    }
    moveSpeed = velocity;
}

// With `accumulative` the value is a rate per second: 30 over a 0.02 second step takes 0.6.
// Otherwise the whole value is taken at once, as for a jump or a roll. During a custom action
// nothing is charged and the recovery delay is not restarted.
void vThirdPersonMotor::ReduceStamina(float value, bool accumulative) {
    if (customAction) {
        return;
    }
    // Picks the step length of the loop that is running, so a rate drains equally from the frame
    // step and the fixed step.
    float stepSeconds = Time::inFixedTimeStep() ? Time::fixedDeltaTime() : Time::deltaTime();
    float amount = accumulative ? value * stepSeconds : value;
    currentStamina -= amount;
    currentStaminaRecoveryDelay = staminaRecoveryDelay;
    if (currentStamina > 0.0f) {
        return;
    }
    currentStamina = 0.0f;
    // Raised on each call that leaves stamina at zero, so listeners can hear it again if more is
    // spent while empty.
    onStaminaEnd.Invoke();
}

// Makes one fixed step's share of the turn, so it has to be called every step to complete it. It
// uses the free movement rotation speed even while strafing.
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

// Rolling gives two separate protections. When damage is ignored, the hit can still knock the
// character into a ragdoll unless that is ignored as well. When only the ragdoll is ignored, the
// damage goes through with its ragdoll flag cleared. The record is passed by value, so that change
// does not reach the caller.
void vThirdPersonMotor::TakeDamage(DamageRecord damage) {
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
    // Checked right after the drain, so the speed choice later in the same step no longer sees a
    // sprint.
    if (currentStamina <= 0.0f) {
        isSprinting = false;
    }
}

// Nothing is restored while the delay counts down, including the step in which it reaches zero.
// After that a staminaRecovery of 20 adds 0.4 per 0.02 second step, up to maxStamina.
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
    // The standing delay is handled before the jump itself; StartJump runs in the step that uses
    // up the delay.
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
        // jumpHeight is used as an upward speed. Writing it again every step cancels gravity while
        // the timer runs, so a value of 4 held for 0.3 seconds lifts the body about 1.2 meters.
        velocity.y = jumpHeight;
        SetVelocity(velocity);
    }
}

// A jump in the air starts a new arc too, so the fall that follows is measured from where it began.
void vThirdPersonMotor::StartJump() {
    isJumping = true;
    // Cleared here, so the next ground check sees no change from grounded to airborne and does not
    // restart the fall measurement.
    isGrounded = false;
    jumpCounter = jumpTimer;
    OnLeaveGround();
    Vector3 velocity = GetVelocity();
    velocity.y = jumpHeight;
    SetVelocity(velocity);
    // CheckGround read this speed before the jump began; without the write it would stay out of
    // date until the next check.
    verticalVelocity = jumpHeight;
}

void vThirdPersonMotor::OnLeaveGround() {
    // The starting point of the fall measurement. The controller's ControlFalling raises it while
    // the body climbs.
    heightReached = GetTransform().GetPosition().y;
}

void vThirdPersonMotor::OnLand() {
    // Needs the peak height from the flight, so it comes before anything resets that.
    CheckFallDamage();
    // Ending the jump here stops ControlJumpBehaviour, later in the same step, from pushing the
    // body up again.
    isJumping = false;
    jumpCounter = 0.0f;
}

void vThirdPersonMotor::CheckFallDamage() {
    // Falling speeds are negative, so a greater value means a slower fall. With a limit of -10,
    // landing at -6 does no damage and landing at -12 goes on to the height test.
    if (verticalVelocity > fallMinVerticalVelocity || fallDamage <= 0.0f || customAction) {
        return;
    }
    // With a peak of 12, a landing at 2 and a fallMinHeight of 4, 6 meters count; a fallDamage of
    // 10 makes that 60.
    float fallHeight = heightReached - GetTransform().GetPosition().y - fallMinHeight;
    if (fallHeight <= 0.0f) {
        return;
    }
    // The cast drops the fraction, so 7.9 becomes 7.
    DamageRecord damage(static_cast<int>(fallHeight * fallDamage));
    damage.ignoreReaction = true;
    damage.damageType = "fall";
    // Goes through this class's own TakeDamage, so the rolling protections apply to falls as well.
    TakeDamage(damage);
}

Vector3 vThirdPersonMotor::GetVelocity() const {
    const Rigidbody* body = _rigidbody.Resolve();
    return body != nullptr ? body->GetVelocity() : Vector3::zero;
}

void vThirdPersonMotor::SetVelocity(Vector3 velocity) {
    if (Rigidbody* body = _rigidbody.Resolve()) {
        body->SetVelocity(velocity);
    }
}

void vThirdPersonMotor::CheckGround() {
    // While the check is disabled, isGrounded, groundDistance and verticalVelocity keep their last
    // values.
    if (disableCheckGround || !_rigidbody || !_capsuleCollider) {
        return;
    }
    verticalVelocity = GetVelocity().y;
    // Also sets groundNormal_, so it has to run before the angle is computed.
    groundDistance = MeasureGroundDistance();
    groundAngle_ = Vector3::Angle(groundNormal_, Vector3::up);

    bool wasGrounded = isGrounded;
    bool grounded = wasGrounded;
    // In its first steps a rising jump is still within groundMinDistance and would otherwise land
    // at once.
    if (isJumping && verticalVelocity > 0.0f) {
        grounded = false;
    } else if (groundDistance <= groundMinDistance) {
        grounded = true;
    } else if (groundDistance >= groundMaxDistance) {
        grounded = false;
    }
    isGrounded = grounded;
    isSliding = useSlide && grounded && groundAngle_ > slopeLimit;
    if (grounded && !isJumping) {
        SnapToGround(Time::fixedDeltaTime());
    }
    if (wasGrounded && !grounded) {
        OnLeaveGround();
    } else if (!wasGrounded && grounded) {
        OnLand();
    }
}

// Between the two ground distances the character is still walking (down a step, over a bump): pull it down so
// it keeps its feet instead of floating off every edge.
void vThirdPersonMotor::SnapToGround(float deltaSeconds) {
    if (groundDistance <= 0.05f || deltaSeconds <= 0.0f) {
        return;
    }
    Vector3 velocity = GetVelocity();
    // Aims to close the gap in one step, at no more than 5 meters per second. A gap of 0.06 over
    // 0.02 seconds gives 3 down; a gap of 0.2 would need 10 and gets 5. The outer Min keeps a body
    // that already falls faster at its own speed.
    velocity.y = Mathf::Min(velocity.y, -Mathf::Min(groundDistance / deltaSeconds, 5.0f));
    SetVelocity(velocity);
}

// Returns the gap between the capsule's bottom and the ground, and updates groundNormal_ and
// groundHit on a hit. The capsule is used without a null check, so callers test for it first.
float vThirdPersonMotor::MeasureGroundDistance() {
    const CapsuleCollider* capsule = _capsuleCollider.Resolve();
    Transform& transform = GetTransform();
    float radius = capsule->GetRadius();
    Vector3 center = transform.TransformPoint(capsule->GetCenter());
    // Center of the capsule's lower sphere: a height of 1.8 and a radius of 0.3 put it 0.6 below
    // the capsule's center.
    Vector3 bottomSphere = center - Vector3::up * (capsule->GetHeight() * 0.5f - radius);
    // Without a hit the normal stays straight up, which gives a ground angle of zero.
    groundNormal_ = Vector3::up;

    // A slightly thinner sphere finds the ground under the whole foot; a ray finds it when the sphere starts in a
    // wall or a step edge.
    float best = kGroundFar;
    float castRadius = radius * 0.9f;
    if (std::optional<RaycastHit> hit =
            CastIgnoringSelf(bottomSphere, castRadius, Vector3::down, kGroundFar, groundLayer)) {
        // The thinner sphere travels farther before it touches. With a radius of 0.3 it casts
        // 0.27, so a hit at 0.13 means a real gap of 0.10.
        best = Mathf::Max(0.0f, hit->distance - (radius - castRadius));
        groundHit = *hit;
        groundNormal_ = hit->normal;
    }
    if (std::optional<RaycastHit> ray =
            Physics::Raycast(bottomSphere, Vector3::down, kGroundFar, groundLayer, QueryTriggerInteraction::Ignore)) {
        const Collider* collider = ray->collider.Resolve();
        bool own = collider != nullptr && IsOwnCollider(*collider);
        // The ray starts at the sphere's center, so a full radius comes off to measure from the
        // same bottom point.
        float rayDistance = Mathf::Max(0.0f, ray->distance - radius);
        if (!own && rayDistance < best) {
            best = rayDistance;
            groundHit = *ray;
            groundNormal_ = ray->normal;
        }
    }
    return best;
}

// The character's limbs (a ragdoll's bodies, hit boxes) are its own too: it never stands on its own leg.
bool vThirdPersonMotor::IsOwnCollider(const Collider& collider) const {
    return collider.GetTransform().IsChildOf(GetTransform());
}

std::optional<RaycastHit> vThirdPersonMotor::CastIgnoringSelf(Vector3 origin, float radius, Vector3 direction,
                                                              float distance, int layerMask) const {
    std::optional<RaycastHit> nearest;
    // Takes all hits, because a single cast could stop at one of the character's own limbs and
    // hide the ground behind it.
    for (const RaycastHit& hit :
         Physics::SphereCastAll(origin, radius, direction, distance, layerMask, QueryTriggerInteraction::Ignore)) {
        const Collider* collider = hit.collider.Resolve();
        // A distance of zero means the sphere already overlapped the collider at its start, which
        // gives no usable distance to a surface.
        if (collider == nullptr || IsOwnCollider(*collider) || hit.distance <= 0.0f) {
            continue;
        }
        if (!nearest || hit.distance < nearest->distance) {
            nearest = hit;
        }
    }
    return nearest;
}

void vThirdPersonMotor::ControlCapsuleHeight() {
    if (!_capsuleCollider) {
        return;
    }
    if (isCrouching) {
        inCrouchArea = !CanExitCrouch();
    }
    // A roll uses the crouch height too, and the full height comes back by itself once neither
    // state is on.
    bool low = isCrouching || isRolling;
    float height = low ? colliderHeightDefault * crouchHeightFactor : colliderHeightDefault;
    Vector3 center = colliderCenterDefault;
    // Lowering the center by half the lost height keeps the feet in place. A capsule of 1.8
    // centered at 0.9 with a factor of 0.5 becomes 0.9 high, centered at 0.45, and its bottom
    // stays at 0.
    center.y -= (colliderHeightDefault - height) * 0.5f;
    SetCapsuleShape(height, center);
}

void vThirdPersonMotor::SetCapsuleShape(float height, Vector3 center) {
    CapsuleCollider* capsule = _capsuleCollider.Resolve();
    if (capsule == nullptr) {
        return;
    }
    // Reshaping rebuilds the body's shape, so only touch it when something changed.
    if (!Mathf::Approximately(capsule->GetHeight(), height)) {
        capsule->SetHeight(height);
    }
    if (capsule->GetCenter() != center) {
        capsule->SetCenter(center);
    }
}

void vThirdPersonMotor::AirControl() {
    if (isGrounded || customAction || lockMovement) {
        return;
    }
    Rigidbody* body = _rigidbody.Resolve();
    if (body == nullptr) {
        return;
    }
    Vector3 velocity = body->GetVelocity();
    // With the stick at rest the body keeps its horizontal momentum; there is no braking in the
    // air.
    if (inputMagnitude > 0.1f) {
        Vector3 horizontal(velocity.x, 0.0f, velocity.z);
        float t = Mathf::Clamp01(airSmooth * Time::fixedDeltaTime());
        // moveDirection carries the stick's strength, so half a push steers toward half of
        // airSpeed.
        horizontal = Vector3::Lerp(horizontal, moveDirection * airSpeed, t);
        velocity.x = horizontal.x;
        velocity.z = horizontal.z;
    }
    if (body->GetUseGravity() && !isJumping && velocity.y < 0.0f) {
        // The value is added, so it has to be negative to speed up the fall. It applies only on
        // the way down, which leaves the rise of a jump unchanged.
        velocity.y += extraGravity * Time::fixedDeltaTime();
    }
    body->SetVelocity(velocity);
}

bool vThirdPersonMotor::CanExitCrouch() const {
    const CapsuleCollider* capsule = _capsuleCollider.Resolve();
    if (capsule == nullptr) {
        return true;
    }
    float radius = capsule->GetRadius();
    // Center of the crouched capsule's upper sphere, measured from the feet: a full height of 1.8,
    // a factor of 0.5 and a radius of 0.3 start the cast 0.6 up. From there it looks headDetect
    // meters upward for anything on autoCrouchLayer.
    Vector3 top = GetTransform().GetPosition() + Vector3::up * (colliderHeightDefault * crouchHeightFactor - radius);
    return !CastIgnoringSelf(top, radius * 0.9f, Vector3::up, headDetect, autoCrouchLayer).has_value();
}

void vThirdPersonMotor::ResetCapsule() {
    CapsuleCollider* capsule = _capsuleCollider.Resolve();
    if (capsule == nullptr) {
        return;
    }
    // Direction and radius are restored here because the crouch and roll code changes only the
    // height and center.
    capsule->SetDirection(colliderDirectionDefault);
    capsule->SetRadius(colliderRadiusDefault);
    SetCapsuleShape(colliderHeightDefault, colliderCenterDefault);
}

// True when the character is moving and a thin sphere cast from half a meter up finds nothing on
// the ground layers within a meter ahead.
bool vThirdPersonMotor::JumpFwdCondition() const {
    if (inputMagnitude <= 0.1f) {
        return false;
    }
    Vector3 knee = GetTransform().GetPosition() + Vector3::up * 0.5f;
    return !CastIgnoringSelf(knee, 0.1f, GetTransform().GetForward(), 1.0f, groundLayer).has_value();
}

void vThirdPersonMotor::Describe(TypeTable<vThirdPersonMotor>& table) {
    // The table holds tuning values. Running state such as currentStamina and the capsule defaults
    // is not in it; Start sets those.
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
    table.Field("useSlide", &vThirdPersonMotor::useSlide);
    table.Field("disableAnimations", &vThirdPersonMotor::disableAnimations);
}
