/*
 * Looks up the character's abilities once at start and answers every question about them from
 * those references. Nothing is cached: a query reads the ability's flags at the moment of the
 * call, and an empty reference answers false or None. The overrides for damage, air control,
 * ground check and capsule height ask these queries first and fall back to the package when no
 * running ability claims the job. Fall damage from abilities goes through the same TakeDamage, so
 * the same exemptions apply to it.
 */
#include "addon/core/qvThirdPersonMotor.h"

#include "addon/abilities/qvGrapplingHook.h"
#include "addon/abilities/qvGrapplingRope.h"
#include "addon/abilities/qvLandingRoll.h"
#include "addon/abilities/qvLockOn.h"
#include "addon/abilities/qvMultiJump.h"
#include "addon/abilities/qvSoftFlying.h"
#include "addon/abilities/qvSwimming.h"
#include "addon/abilities/qvWallRun.h"
#include "addon/core/qvFreeClimb.h"
#include "addon/vehicles/qvMotorcycleRider.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"

#include <optional>

using namespace engine;

namespace {

// The ability behind `ref` when it is set and available, else nullptr.
template <typename T>
T* ResolveAvailable(const Ref<T>& ref) {
    // Callers need a single null check, which covers both a missing ability and an unavailable
    // one.
    T* ability = ref.Resolve();
    if (ability == nullptr || !ability->IsAvailable()) {
        return nullptr;
    }
    return ability;
}

// Wraps an angle into -180 up to, but not including, 180: 270 becomes 450, repeats to 90 and gives
// -90; 180 gives -180.
float NormalizeAngle(float degrees) {
    float angle = Mathf::Repeat(degrees + 180.0f, 360.0f) - 180.0f;
    return angle;
}

}  // namespace

void qvThirdPersonMotor::Start() {
    vThirdPersonMotor::Start();
    // Queries made before this point find empty references and answer false.
    FindAbilities();
}

void qvThirdPersonMotor::FindAbilities() {
    GameObject& object = GetGameObject();
    qixVehicleRider = object.GetComponent<qvVehicleRider>();
    qixGrapplingHook = object.GetComponent<qvGrapplingHook>();
    qixGrapplingRope = object.GetComponent<qvGrapplingRope>();
    qixLandingRoll = object.GetComponent<qvLandingRoll>();
    qixLockOn = object.GetComponent<qvLockOn>();
    qixRider = object.GetComponent<qvMotorcycleRider>();
    qixMultiJump = object.GetComponent<qvMultiJump>();
    qixSoftFlying = object.GetComponent<qvSoftFlying>();
    qixSwimming = object.GetComponent<qvSwimming>();
    qixWallRun = object.GetComponent<qvWallRun>();
    vqixFreeClimb = object.GetComponent<qvFreeClimb>();
}

bool qvThirdPersonMotor::IsVehicleRiderAvailable() const {
    return ResolveAvailable(qixVehicleRider) != nullptr;
}

bool qvThirdPersonMotor::IsVehicleRiderOnAction() const {
    const qvVehicleRider* rider = ResolveAvailable(qixVehicleRider);
    // An ability that becomes unavailable in mid-action counts as not running, even with
    // isOnAction still set, and the overrides below stop giving way to it.
    return rider != nullptr && rider->isOnAction;
}

qvVehicleAssistant::VehicleType qvThirdPersonMotor::RidingVehicleType() const {
    if (!IsVehicleRiderOnAction()) {
        return qvVehicleAssistant::VehicleType::None;
    }
    // The rider was resolved by the check above, so only the assistant needs a null test.
    const qvVehicleAssistant* assistant = qixVehicleRider.Resolve()->vehicleAssistant.Resolve();
    if (assistant == nullptr) {
        return qvVehicleAssistant::VehicleType::None;
    }
    return assistant->vehicleType;
}

bool qvThirdPersonMotor::IsGrapplingHookAvailable() const {
    return ResolveAvailable(qixGrapplingHook) != nullptr;
}

bool qvThirdPersonMotor::IsGrapplingHookOnAction() const {
    const qvGrapplingHook* hook = ResolveAvailable(qixGrapplingHook);
    return hook != nullptr && hook->isOnAction;
}

bool qvThirdPersonMotor::IsGrapplingHookOnMoveAction() const {
    const qvGrapplingHook* hook = ResolveAvailable(qixGrapplingHook);
    // A flag separate from isOnAction. The damage exemptions use this one, so a hook that is on
    // action but not moving the character gives no protection.
    return hook != nullptr && hook->isOnMoveAction;
}

bool qvThirdPersonMotor::IsGrapplingRopeAvailable() const {
    return ResolveAvailable(qixGrapplingRope) != nullptr;
}

bool qvThirdPersonMotor::IsGrapplingRopeOnAction() const {
    const qvGrapplingRope* rope = ResolveAvailable(qixGrapplingRope);
    return rope != nullptr && rope->isOnAction;
}

bool qvThirdPersonMotor::IsGrapplingRopeOnMoveAction() const {
    const qvGrapplingRope* rope = ResolveAvailable(qixGrapplingRope);
    // As with the hook, the rope's damage exemptions depend on this flag and not on isOnAction.
    return rope != nullptr && rope->isOnMoveAction;
}

bool qvThirdPersonMotor::IsLandingRollAvailable() const {
    return ResolveAvailable(qixLandingRoll) != nullptr;
}

bool qvThirdPersonMotor::IsLandingRollOnAction() const {
    const qvLandingRoll* roll = ResolveAvailable(qixLandingRoll);
    return roll != nullptr && roll->isOnAction;
}

bool qvThirdPersonMotor::IsLockOnAvailable() const {
    return ResolveAvailable(qixLockOn) != nullptr;
}

bool qvThirdPersonMotor::IsLockOnHasTarget() const {
    const qvLockOn* lockOn = ResolveAvailable(qixLockOn);
    return lockOn != nullptr && lockOn->HasTarget();
}

bool qvThirdPersonMotor::IsRiderAvailable() const {
    return ResolveAvailable(qixRider) != nullptr;
}

bool qvThirdPersonMotor::IsRiderOnAction() const {
    const qvMotorcycleRider* rider = ResolveAvailable(qixRider);
    return rider != nullptr && rider->isOnAction;
}

bool qvThirdPersonMotor::IsMultiJumpAvailable() const {
    return ResolveAvailable(qixMultiJump) != nullptr;
}

bool qvThirdPersonMotor::IsSoftFlyingAvailable() const {
    return ResolveAvailable(qixSoftFlying) != nullptr;
}

bool qvThirdPersonMotor::IsSoftFlyingOnAction() const {
    const qvSoftFlying* flying = ResolveAvailable(qixSoftFlying);
    return flying != nullptr && flying->isOnAction;
}

bool qvThirdPersonMotor::IsSwimAvailable() const {
    return ResolveAvailable(qixSwimming) != nullptr;
}

bool qvThirdPersonMotor::IsSwimOnAction() const {
    const qvSwimming* swimming = ResolveAvailable(qixSwimming);
    return swimming != nullptr && swimming->isOnAction;
}

bool qvThirdPersonMotor::IsSwimOn() const {
    const qvSwimming* swimming = ResolveAvailable(qixSwimming);
    // Reads the swim mode instead of isOnAction, so the two swim queries can give different
    // answers.
    return swimming != nullptr && swimming->GetSwimMode() != qvSwimming::SwimModeAnimatorState::None;
}

bool qvThirdPersonMotor::IsWallRunAvailable() const {
    return ResolveAvailable(qixWallRun) != nullptr;
}

bool qvThirdPersonMotor::IsWallRunOnAction() const {
    const qvWallRun* wallRun = ResolveAvailable(qixWallRun);
    return wallRun != nullptr && wallRun->isOnAction;
}

bool qvThirdPersonMotor::IsVFreeClimbOnAction() const {
    // Resolved directly, without ResolveAvailable, so holding on is the whole test.
    const qvFreeClimb* climb = vqixFreeClimb.Resolve();
    return climb != nullptr && climb->IsHoldingOn();
}

// A dead character, or one whose running action ignores hits, takes no damage, but a ragdoll request still
// throws it unless that action also refuses ragdolls. A hit taken during such an action only loses the request.
void qvThirdPersonMotor::TakeDamage(DamageRecord damage) {
    // Damage and ragdoll are exempted separately, because each ability has one switch for each. A
    // landing roll with only noActiveRagdollWhileAction set still loses health but is not thrown.
    bool ignoring = IgnoreDamageRolling() || IgnoreDamageLandingRoll() || IgnoreDamageGrapplingRope() ||
                    IgnoreDamageGrapplingHook();
    bool ignoringRagdoll = IgnoreDamageActiveRagdollRolling() || IgnoreDamageActiveRagdollLandingRoll() ||
                           IgnoreDamageActiveRagdollGrapplingRope() || IgnoreDamageActiveRagdollGrapplingHook();
    // Dead characters share this branch so that a hit can still throw the body without reaching
    // the package's damage code.
    if (currentHealth <= 0.0f || ignoring) {
        if (damage.activeRagdoll && !ignoringRagdoll) {
            RaiseActiveRagdoll(damage);
        }
        return;
    }
    if (damage.activeRagdoll && ignoringRagdoll) {
        // The record was passed by value, so the caller's copy keeps its request.
        damage.activeRagdoll = false;
    }
    vThirdPersonMotor::TakeDamage(damage);
}

void qvThirdPersonMotor::ResetStamina() {
    currentStamina = maxStamina;
}

void qvThirdPersonMotor::RotateToDirection(Vector3 direction, bool /*immediate*/) {
    if (customAction || ragdolled || isSliding) {
        return;
    }
    // In the air the heading is fixed unless jumpAndRotate allows turning.
    if (!isGrounded && !jumpAndRotate) {
        return;
    }
    Transform& transform = GetTransform();
    Vector3 flat(direction.x, 0.0f, direction.z);
    // A straight up or down direction leaves nothing to face, and LookRotation needs a vector with
    // length.
    if (flat.magnitude() <= 0.00001f) {
        flat = transform.GetForward();
    }

    Vector3 current = transform.GetEulerAngles();
    // Only the yaw is taken from the look rotation, so a tilted forward vector from the fallback
    // above adds no pitch.
    float yaw = NormalizeAngle(Quaternion::LookRotation(flat, Vector3::up).eulerAngles().y);
    // Pitch and roll go back in as read, only wrapped: a pitch of 350 is written as -10, which is
    // the same orientation.
    transform.SetRotation(Quaternion::Euler(NormalizeAngle(current.x), yaw, NormalizeAngle(current.z)));
}

bool qvThirdPersonMotor::CanExitCrouch(bool checkByForce) {
    if (!isCrouching && !checkByForce) {
        return true;
    }
    const CapsuleCollider* capsule = _capsuleCollider.Resolve();
    // Without a capsule there is nothing to measure with, so standing up is allowed.
    if (capsule == nullptr) {
        return true;
    }
    float radius = capsule->GetRadius();
    // For a capsule of height 1.8 and radius 0.3 the cast starts 0.6 above the object's position.
    Vector3 origin = GetTransform().GetPosition() + Vector3::up * (capsule->GetHeight() * 0.5f - radius);
    std::optional<RaycastHit> hit =
        CastIgnoringSelf(origin, radius * 0.9f, Vector3::up, headDetect - 0.1f * radius, autoCrouchLayer);
    if (!hit) {
        return true;
    }
    // Written only when something blocks; with free head room groundHit keeps its earlier value.
    groundHit = *hit;
    return false;
}

void qvThirdPersonMotor::QIXCheckFallDamage(float minHeight, float minVerticalVelocity) {
    // Falling velocities are negative: with a limit of -10, a fall at -6 leaves here, while -10
    // and -12 go on.
    if (verticalVelocity > minVerticalVelocity || minHeight == 0.0f || customAction || fallDamage == 0.0f) {
        return;
    }
    // From a highest point of 12 down to 2 with a minHeight of 4, 6 metres count; at a fallDamage
    // of 2.6 that makes 15.6, dealt as 15.
    float fallHeight = heightReached - GetTransform().GetPosition().y - minHeight;
    if (fallHeight <= 0.0f) {
        return;
    }

    DamageRecord damage(static_cast<int>(fallHeight * fallDamage));
    damage.ignoreReaction = true;
    // This calls the override above, so a running landing roll that ignores damage also cancels
    // fall damage.
    TakeDamage(damage);
}

void qvThirdPersonMotor::AirControl() {
    qvLandingRoll* roll = ResolveAvailable(qixLandingRoll);
    // The speed limit is inclusive, both distance limits are not. With groundMinDistance 0.25 and
    // maxActionGroundDistance 3, a fast fall qualifies at 2 but not at 3.
    bool inRollBand = roll != nullptr && !isGrounded && verticalVelocity <= fallMinVerticalVelocity &&
                      groundDistance > groundMinDistance && groundDistance < roll->maxActionGroundDistance;
    if (inRollBand) {
        roll->StartAction();
        // Package air control is skipped for this call even if StartAction decides not to begin a
        // roll.
        return;
    }
    vThirdPersonMotor::AirControl();
}

void qvThirdPersonMotor::CheckGround() {
    // These abilities move the body off the ground themselves; a package check running alongside
    // would compete with them over the grounded state.
    if (IsSoftFlyingOnAction() || IsSwimOnAction()) {
        return;
    }
    vThirdPersonMotor::CheckGround();
}

void qvThirdPersonMotor::ControlCapsuleHeight() {
    // A new ability that resizes the capsule has to be added to this list, or the package sets the
    // height again while it runs.
    if (IsRiderOnAction() || IsVehicleRiderOnAction() || IsSoftFlyingOnAction() || IsSwimOnAction() ||
        IsWallRunOnAction()) {
        return;
    }
    vThirdPersonMotor::ControlCapsuleHeight();
}

bool qvThirdPersonMotor::IgnoreDamageLandingRoll() const {
    // The on-action query comes first because it proves the reference resolves; the dereference
    // after it relies on that order, as in the five methods below.
    return IsLandingRollOnAction() && qixLandingRoll.Resolve()->noDamageWhileAction;
}

bool qvThirdPersonMotor::IgnoreDamageActiveRagdollLandingRoll() const {
    return IsLandingRollOnAction() && qixLandingRoll.Resolve()->noActiveRagdollWhileAction;
}

bool qvThirdPersonMotor::IgnoreDamageGrapplingRope() const {
    return IsGrapplingRopeOnMoveAction() && qixGrapplingRope.Resolve()->noDamageOnAction;
}

bool qvThirdPersonMotor::IgnoreDamageActiveRagdollGrapplingRope() const {
    return IsGrapplingRopeOnMoveAction() && qixGrapplingRope.Resolve()->noRagdollOnAction;
}

bool qvThirdPersonMotor::IgnoreDamageGrapplingHook() const {
    return IsGrapplingHookOnMoveAction() && qixGrapplingHook.Resolve()->noDamageOnAction;
}

bool qvThirdPersonMotor::IgnoreDamageActiveRagdollGrapplingHook() const {
    return IsGrapplingHookOnMoveAction() && qixGrapplingHook.Resolve()->noActiveRagdollWhileAction;
}

void qvThirdPersonMotor::Describe(TypeTable<qvThirdPersonMotor>& table) {
    table.Base<vThirdPersonMotor>();
    // The ability references are not listed, as FindAbilities fills them at start.
    table.Operation("ResetStamina", &qvThirdPersonMotor::ResetStamina);
}
