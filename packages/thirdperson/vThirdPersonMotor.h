#pragma once

#include "addon/core/qvCharacter.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "packages/thirdperson/MovementSpeed.h"

#include <optional>

namespace engine {
class CapsuleCollider;
class Collider;
class Rigidbody;
}  // namespace engine

// The character's locomotion on a capsule rigid body: ground checks, walking, running, sprinting, crouching,
// rolling, jumping, falling and landing, stamina, and the locks abilities set while they own the body. Lives on
// the character's root object with a Rigidbody and a CapsuleCollider. The controller above calls UpdateMotor
// every fixed step; each step of that loop is virtual so the layers above can replace it.
class vThirdPersonMotor : public qvCharacter {
public:
    // Locomotion speeds (the hero and the hub write these).
    MovementSpeed freeSpeed;
    MovementSpeed strafeSpeed;
    float airSpeed = 5.0f;        // meters per second of horizontal control in the air
    float airSmooth = 6.0f;       // per second: how fast the air velocity follows the input
    float extraGravity = -10.0f;  // meters per second squared added while falling, for a snappier arc

    // Jumping.
    float jumpHeight = 4.0f;              // meters per second of upward speed while the jump lasts
    bool jumpWithRigidbodyForce = false;  // one upward impulse instead of a held upward speed
    bool jumpAndRotate = true;            // turning is allowed in the air
    float jumpTimer = 0.3f;               // seconds the upward push lasts
    float jumpStandingDelay = 0.0f;       // seconds a standing jump waits before it leaves the ground

    // Ground.
    engine::LayerMask groundLayer{1};        // what the ground checks hit (Default)
    float groundMinDistance = 0.25f;         // meters: closer than this counts as grounded
    float groundMaxDistance = 0.5f;          // meters: farther than this counts as airborne
    float slopeLimit = 75.0f;                // degrees: steeper ground makes the character slide
    float fallMinVerticalVelocity = -10.0f;  // meters per second: slower falls never hurt or roll
    float fallMinHeight = 6.0f;              // meters of drop that never hurt
    float fallDamage = 10.0f;                // health per meter fallen beyond fallMinHeight

    // Crouching and rolling.
    float headDetect = 0.95f;              // meters above the crouched capsule that must be clear to stand up
    engine::LayerMask autoCrouchLayer{1};  // low ceilings that keep the character crouched
    float crouchHeightFactor = 0.6f;       // crouched capsule height as a share of the default
    float rollSpeed = 7.0f;                // meters per second
    float rollDuration = 0.8f;             // seconds
    float rollAgainAfter = 0.7f;           // share of the roll after which a new roll may start
    bool noDamageWhileRolling = true;
    bool noActiveRagdollWhileRolling = true;

    // Stamina.
    float maxStamina = 200.0f;
    float currentStamina = 200.0f;
    float staminaRecovery = 20.0f;      // per second, once the delay has run out
    float staminaRecoveryDelay = 1.0f;  // seconds after a use before recovery starts
    float currentStaminaRecoveryDelay = 0.0f;
    float sprintStamina = 30.0f;  // per second of sprint
    float jumpStamina = 30.0f;
    float rollStamina = 25.0f;
    engine::Event<> onStaminaEnd;

    // Locks set by abilities, vehicles and the hero while they own the body.
    bool lockMovement = false;
    bool lockRotation = false;
    bool lockSetMoveSpeed = false;
    bool lockActions = false;              // no jump, roll or crouch
    bool lockUpdateMoveDirection = false;  // the move direction keeps its last value whatever the stick does
    bool disableCheckGround = false;       // the ground check is skipped; the grounded state is the owner's to set
    bool useSlide = true;                  // ground steeper than slopeLimit makes the character slide
    bool disableAnimations = false;        // stops the animator layer writing its parameters

    // Default capsule, read from the collider at start; abilities that reshape the capsule put it back from here.
    float colliderHeightDefault = 2.0f;
    float colliderRadiusDefault = 0.3f;
    engine::Vector3 colliderCenterDefault{0.0f, 1.0f, 0.0f};
    int colliderDirectionDefault = 1;  // 0 = X, 1 = Y, 2 = Z

    // State, read by the abilities, the hero and the hub; written by the motor and the controller.
    engine::Vector3 input;          // move input: x right, z forward, each -1..1
    engine::Vector3 moveDirection;  // world direction the input asks for (no vertical part)
    float inputMagnitude = 0.0f;    // 0..1, the animator's "InputMagnitude"
    float horizontalSpeed = 0.0f;   // -1..1, the input's sideways part, the animator's strafe "InputHorizontal"
    float verticalSpeed = 0.0f;     // -1..1, the input's forward part, the animator's strafe "InputVertical"
    float moveSpeed = 0.0f;         // meters per second chosen for this step
    bool isGrounded = true;
    bool isJumping = false;
    bool isSprinting = false;
    bool isCrouching = false;
    bool isRolling = false;
    bool canRollAgain = false;  // late in a roll a new one may start
    bool isSliding = false;
    bool isStrafing = false;
    bool inCrouchArea = false;      // under a low ceiling
    float groundDistance = 0.0f;    // meters from the capsule's bottom to the ground below, 10 when nothing is close
    engine::RaycastHit groundHit;   // the last ground (or head-room) probe's hit
    float verticalVelocity = 0.0f;  // meters per second, up is positive
    float heightReached = 0.0f;     // highest point of the current fall, meters
    float jumpCounter = 0.0f;       // seconds of upward push left
    float rollCounter = 0.0f;       // seconds of roll left

    // Bound at start from the same object.
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::CapsuleCollider> _capsuleCollider;

    // The fixed-step locomotion: each step in turn. Called by the controller.
    virtual void UpdateMotor();

    // Starts a jump wherever the character is, on the ground or in the air: the jumping flag, the jump timer and
    // the upward speed, and jumpStamina when `consumeStamina`. Whether a jump is allowed is the caller's to test
    // (the input's JumpConditions for the jump button; an ability's own rules for an air jump).
    virtual void Jump(bool consumeStamina);
    // Sets the speed this step moves at (meters per second). The locomotion picks it from the speed records; an
    // AI or an ability may set it itself. Skipped while lockSetMoveSpeed holds.
    virtual void ControlSpeed(float velocity);
    // Lowers stamina by `value`, or by `value` per second of this step when `accumulative`. Nothing happens in a
    // custom action. Raises onStaminaEnd when it reaches 0.
    void ReduceStamina(float value, bool accumulative);
    // Turns toward `direction` (its vertical part ignored) at the free rotation speed, one step's worth.
    void RotateToDirection(engine::Vector3 direction);
    // True when the character can stand up from a crouch here: nothing of the auto-crouch layers over its head.
    [[nodiscard]] bool CanExitCrouch() const;
    // Back to the default capsule.
    void ResetCapsule();

    // Damage through the character, skipped while a roll ignores it.
    void TakeDamage(DamageRecord damage) override;

    [[nodiscard]] virtual bool JumpFwdCondition() const;
    // True while a standing jump waits for its take-off.
    [[nodiscard]] bool IsJumpPending() const { return jumpStandingCounter_ > 0.0f; }
    [[nodiscard]] float GroundAngle() const { return groundAngle_; }
    [[nodiscard]] engine::Vector3 GroundNormal() const { return groundNormal_; }

    static void Describe(engine::TypeTable<vThirdPersonMotor>& table);

protected:
    void Start() override;

    // The overridable steps of UpdateMotor, in the order it runs them.
    virtual void CheckStamina();
    virtual void CheckGround();
    virtual void ControlCapsuleHeight();
    virtual void ControlJumpBehaviour();
    virtual void AirControl();
    virtual void StaminaRecovery();

    // Rolls that ignore a hit.
    [[nodiscard]] virtual bool IgnoreDamageRolling() const;
    [[nodiscard]] virtual bool IgnoreDamageActiveRagdollRolling() const;

    // Leaves the ground with the upward speed of the jump.
    void StartJump();
    // Called the step the character leaves the ground and the step it lands.
    virtual void OnLeaveGround();
    virtual void OnLand();
    // Fall damage for a landing after a fall from heightReached.
    void CheckFallDamage();

    // The body's velocity, or zero without a body.
    [[nodiscard]] engine::Vector3 GetVelocity() const;
    void SetVelocity(engine::Vector3 velocity);

    float groundAngle_ = 0.0f;  // degrees between the ground normal and up
    engine::Vector3 groundNormal_{0.0f, 1.0f, 0.0f};
    float jumpStandingCounter_ = 0.0f;

    // A collider of the character itself or of anything below it.
    [[nodiscard]] bool IsOwnCollider(const engine::Collider& collider) const;
    // The nearest hit of a sphere swept from `origin`, skipping the character's own colliders and shapes that
    // start out overlapping.
    [[nodiscard]] std::optional<engine::RaycastHit> CastIgnoringSelf(engine::Vector3 origin, float radius,
                                                                     engine::Vector3 direction, float distance,
                                                                     int layerMask) const;

private:
    // Meters from the capsule's bottom to the nearest ground below it, kGroundFar when none is near; fills
    // groundHit and the ground normal.
    [[nodiscard]] float MeasureGroundDistance();
    void SnapToGround(float deltaSeconds);
    void SetCapsuleShape(float height, engine::Vector3 center);
};
