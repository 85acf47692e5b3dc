#pragma once

#include "addon/vehicles/qvVehicleAssistant.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/vThirdPersonMotor.h"

class qvFreeClimb;
class qvGrapplingHook;
class qvGrapplingRope;
class qvLandingRoll;
class qvLockOn;
class qvMotorcycleRider;
class qvMultiJump;
class qvSoftFlying;
class qvSwimming;
class qvVehicleRider;
class qvWallRun;

// The add-on's motor layer, the hub of the abilities. At start it takes every ability component on the same
// object, once; then it answers for each whether it is there and available and whether it is running. Abilities
// ask before they start and while they run; the motor itself uses the answers to keep package behaviour (damage,
// the ground check, the capsule height, air control) from fighting a running ability.
class qvThirdPersonMotor : public vThirdPersonMotor {
public:
    // Ability references, taken at start; each may be empty. An ability added later is not seen.
    engine::Ref<qvVehicleRider> qixVehicleRider;
    engine::Ref<qvGrapplingHook> qixGrapplingHook;
    engine::Ref<qvGrapplingRope> qixGrapplingRope;
    engine::Ref<qvLandingRoll> qixLandingRoll;
    engine::Ref<qvLockOn> qixLockOn;
    engine::Ref<qvMotorcycleRider> qixRider;
    engine::Ref<qvMultiJump> qixMultiJump;
    engine::Ref<qvSoftFlying> qixSoftFlying;
    engine::Ref<qvSwimming> qixSwimming;
    engine::Ref<qvWallRun> qixWallRun;
    engine::Ref<qvFreeClimb> vqixFreeClimb;

    // Queries. "Available" means the reference is set and the ability's IsAvailable holds; every on-action query
    // also needs it available. No side effects.
    [[nodiscard]] bool IsVehicleRiderAvailable() const;
    [[nodiscard]] bool IsVehicleRiderOnAction() const;
    // The ridden vehicle's type while the vehicle rider is on action, else None.
    [[nodiscard]] qvVehicleAssistant::VehicleType RidingVehicleType() const;
    [[nodiscard]] bool IsGrapplingHookAvailable() const;
    [[nodiscard]] bool IsGrapplingHookOnAction() const;
    [[nodiscard]] bool IsGrapplingHookOnMoveAction() const;
    [[nodiscard]] bool IsGrapplingRopeAvailable() const;
    [[nodiscard]] bool IsGrapplingRopeOnAction() const;
    [[nodiscard]] bool IsGrapplingRopeOnMoveAction() const;
    [[nodiscard]] bool IsLandingRollAvailable() const;
    [[nodiscard]] bool IsLandingRollOnAction() const;
    [[nodiscard]] bool IsLockOnAvailable() const;
    [[nodiscard]] bool IsLockOnHasTarget() const;
    [[nodiscard]] bool IsRiderAvailable() const;
    [[nodiscard]] bool IsRiderOnAction() const;
    [[nodiscard]] bool IsMultiJumpAvailable() const;
    [[nodiscard]] bool IsSoftFlyingAvailable() const;
    [[nodiscard]] bool IsSoftFlyingOnAction() const;
    [[nodiscard]] bool IsSwimAvailable() const;
    [[nodiscard]] bool IsSwimOnAction() const;
    [[nodiscard]] bool IsSwimOn() const;
    [[nodiscard]] bool IsWallRunAvailable() const;
    [[nodiscard]] bool IsWallRunOnAction() const;
    // Holding on to a climbable surface; no availability test.
    [[nodiscard]] bool IsVFreeClimbOnAction() const;

    // Damage, unless a running roll, landing roll, rope swing or hook move ignores it (see the .cpp).
    void TakeDamage(DamageRecord damage) override;
    // Full stamina.
    virtual void ResetStamina();
    using vThirdPersonMotor::RotateToDirection;
    // Turns at once to face `direction` about the vertical axis only, keeping pitch and roll. A direction with no
    // horizontal part keeps the current heading. Nothing in a custom action, while ragdolled or sliding, or in
    // the air unless jumpAndRotate. `immediate` is kept for callers; the turn is always immediate.
    virtual void RotateToDirection(engine::Vector3 direction, bool immediate);
    using vThirdPersonMotor::CanExitCrouch;
    // True when there is head room to stand up; answers true at once when not crouching unless `checkByForce`.
    // Writes what it hit into groundHit.
    [[nodiscard]] virtual bool CanExitCrouch(bool checkByForce);
    // Fall damage for abilities that end a fall themselves (soft flying's touchdown): nothing when the fall was
    // slower than `minVerticalVelocity`, when `minHeight` is 0, in a custom action or with no fall damage;
    // otherwise (highest point - height - minHeight) x fallDamage, truncated, as a damage without reaction.
    virtual void QIXCheckFallDamage(float minHeight, float minVerticalVelocity);

    static void Describe(engine::TypeTable<qvThirdPersonMotor>& table);

protected:
    void Start() override;
    // Starts a landing roll instead of air control when falling fast into the roll's band above the ground.
    void AirControl() override;
    // Left to flying and swimming while they run.
    void CheckGround() override;
    // Left to the riders, flying, swimming and the wall run while they run: they size the capsule themselves.
    void ControlCapsuleHeight() override;

    [[nodiscard]] virtual bool IgnoreDamageLandingRoll() const;
    [[nodiscard]] virtual bool IgnoreDamageActiveRagdollLandingRoll() const;
    [[nodiscard]] virtual bool IgnoreDamageGrapplingRope() const;
    [[nodiscard]] virtual bool IgnoreDamageActiveRagdollGrapplingRope() const;
    [[nodiscard]] virtual bool IgnoreDamageGrapplingHook() const;
    [[nodiscard]] virtual bool IgnoreDamageActiveRagdollGrapplingHook() const;

private:
    void FindAbilities();
};
