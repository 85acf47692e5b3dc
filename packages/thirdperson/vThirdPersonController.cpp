/*
 * Turns the stored move input into horizontal velocity and body rotation, and keeps the sprint,
 * strafe, crouch and roll states that pick the speed. Input arrives through SetInput, and
 * UpdateMoveDirection has to follow it, because the fixed step works from the inputMagnitude and
 * moveDirection derived there. Each fixed step then runs the motor, the roll timer, the speed and
 * velocity, the heading and the fall height, in that order. Vertical velocity passes through here
 * unchanged; the motor sets it.
 */
#include "packages/thirdperson/vThirdPersonController.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

// A ragdolled character's body belongs to its ragdoll until it stands up again.
void vThirdPersonController::FixedUpdate() {
    if (ragdolled) {
        return;
    }
    // Goes first because the steps below test the isGrounded it refreshes, and the stamina it
    // drains can end a sprint before a speed is chosen.
    UpdateMotor();
    UpdateRoll();
    ControlLocomotionType();
    ControlRotationType();
    ControlFalling();
}

void vThirdPersonController::Update() {
    qvThirdPersonAnimator::Update();
    UpdateAnimator();
}

// Clears the input and what was derived from it, so enabling the component again does not resume
// the old run. cameraForward_ keeps its last heading.
void vThirdPersonController::OnDisable() {
    qvThirdPersonAnimator::OnDisable();
    input = Vector3::zero;
    inputMagnitude = 0.0f;
    moveDirection = Vector3::zero;
}

void vThirdPersonController::SetInput(Vector3 moveInput) {
    input = Vector3(Mathf::Clamp(moveInput.x, -1.0f, 1.0f), 0.0f, Mathf::Clamp(moveInput.z, -1.0f, 1.0f));
}

void vThirdPersonController::UpdateMoveDirection(Ref<Transform> reference) {
    // Zeroing the input itself, not just the direction, also makes the roll test fail, since that
    // test reads the input.
    if (lockMovement || isDead) {
        input = Vector3::zero;
    }
    inputMagnitude = Mathf::Clamp01(Vector3(input.x, 0.0f, input.z).magnitude());
    horizontalSpeed = input.x;
    verticalSpeed = input.z;
    // The strength and axis values above are still refreshed; only the world direction stays
    // frozen.
    if (lockUpdateMoveDirection) {
        return;
    }
    Vector3 forward = Vector3::forward;
    Vector3 right = Vector3::right;
    if (const Transform* referenceTransform = reference.Resolve()) {
        forward = referenceTransform->GetForward();
        right = referenceTransform->GetRight();
    }
    forward.y = 0.0f;
    right.y = 0.0f;
    // A reference looking straight down has almost no flat forward, so the last good heading is
    // kept.
    if (forward.sqrMagnitude() > 0.0001f) {
        cameraForward_ = forward.normalized();
    }
    // A full diagonal of (1, 0, 1) would have length 1.41; the clamp brings it to 1 and leaves a
    // half-pushed stick at its own length.
    moveDirection = Vector3::ClampMagnitude(cameraForward_ * input.z + right.normalized() * input.x, 1.0f);
}

// A refused press changes nothing. With useContinuousSprint a release is ignored too, and
// ControlLocomotionType ends the sprint instead.
void vThirdPersonController::Sprint(bool value) {
    bool canSprint = currentStamina > 0.0f && inputMagnitude > 0.1f && isGrounded && !isCrouching &&
                     !(isStrafing && sprintOnlyFree) && !lockActions;
    if (value && canSprint) {
        sprintRequested_ = true;
        isSprinting = true;
        return;
    }
    if (!value && !useContinuousSprint) {
        sprintRequested_ = false;
        isSprinting = false;
    }
}

void vThirdPersonController::Strafe() {
    // The other two types rewrite isStrafing every fixed step, so a toggle would not last.
    if (locomotionType != LocomotionType::FreeWithStrafe) {
        return;
    }
    isStrafing = !isStrafing;
}

void vThirdPersonController::Crouch() {
    if (lockActions || !isGrounded || customAction) {
        return;
    }
    if (isCrouching && !CanExitCrouch()) {
        return;
    }
    isCrouching = !isCrouching;
    isSprinting = false;
}

void vThirdPersonController::Roll() {
    isRolling = true;
    canRollAgain = false;
    rollCounter = rollDuration;
    isSprinting = false;
    ReduceStamina(rollStamina, false);
    TryCrossFade("Roll", 0.1f);
}

void vThirdPersonController::UpdateRoll() {
    if (!isRolling) {
        return;
    }
    rollCounter -= Time::fixedDeltaTime();
    // With a rollDuration of 1 and a rollAgainAfter of 0.75 this turns true once 0.25 seconds are
    // left.
    canRollAgain = rollCounter <= rollDuration * (1.0f - rollAgainAfter);
    if (rollCounter > 0.0f) {
        return;
    }
    rollCounter = 0.0f;
    isRolling = false;
    canRollAgain = false;
}

void vThirdPersonController::ControlLocomotionType() {
    if (locomotionType == LocomotionType::OnlyStrafe) {
        isStrafing = true;
    } else if (locomotionType == LocomotionType::OnlyFree) {
        isStrafing = false;
    }
    // A continuous sprint ends when the character stops or the stamina runs out.
    if (isSprinting && (inputMagnitude < 0.1f || currentStamina <= 0.0f || isCrouching)) {
        isSprinting = false;
        sprintRequested_ = false;
    }
    // moveSpeed keeps the value set elsewhere, but the body is still moved with it.
    if (lockSetMoveSpeed) {
        MoveCharacter(moveDirection);
        return;
    }
    const MovementSpeed& speed = isStrafing ? strafeSpeed : freeSpeed;
    float topSpeed = speed.walkByDefault ? speed.walkSpeed : speed.runningSpeed;
    if (isCrouching) {
        topSpeed = speed.crouchSpeed;
    } else if (isSprinting) {
        topSpeed = speed.sprintSpeed;
    }
    // Below half a stick the character walks; above it the speed grows toward the top speed.
    float share = inputMagnitude <= 0.5f ? inputMagnitude * 2.0f : 1.0f;
    // A magnitude of 0.25 gives half of walkSpeed, 0.5 gives all of it, and anything above gives
    // topSpeed.
    float baseSpeed = inputMagnitude <= 0.5f ? speed.walkSpeed : topSpeed;
    ControlSpeed(baseSpeed * share);
    MoveCharacter(moveDirection);
}

void vThirdPersonController::ControlRotationType() {
    if (lockRotation || isRolling || customAction || isDead) {
        return;
    }
    if (!isGrounded && !jumpAndRotate) {
        return;
    }
    const MovementSpeed& speed = isStrafing ? strafeSpeed : freeSpeed;
    bool faceCamera = isStrafing || speed.rotateWithCamera;
    Vector3 direction = faceCamera ? cameraForward_ : moveDirection;
    if (!faceCamera && inputMagnitude < 0.1f) {
        return;
    }
    Vector3 flat(direction.x, 0.0f, direction.z);
    if (flat.sqrMagnitude() < 0.0001f) {
        return;
    }
    Transform& transform = GetTransform();
    Quaternion target = Quaternion::LookRotation(flat.normalized(), Vector3::up);
    // A rotationSpeed of 10 with a 0.02 second step covers 0.2 of the remaining angle: 18 of 90
    // degrees, then 14.4 of 72. The clamp prevents overshoot.
    float step = Mathf::Clamp01(speed.rotationSpeed * Time::fixedDeltaTime());
    transform.SetRotation(Quaternion::Slerp(transform.GetRotation(), target, step));
}

// While falling is ignored the highest point follows the body, so a fall that something else ended (a swim, a
// flight) never turns into fall damage on the next landing.
void vThirdPersonController::ControlFalling() {
    // Runs after the motor's landing check, so fall damage still sees the peak before it is reset
    // here.
    float height = GetTransform().GetPosition().y;
    if (IsFallingIgnored() || isGrounded) {
        heightReached = height;
        return;
    }
    heightReached = Mathf::Max(heightReached, height);
}

void vThirdPersonController::MoveCharacter(Vector3 direction) {
    if (!isGrounded || customAction) {
        return;
    }
    Vector3 velocity = GetVelocity();
    // moveSpeed already carries how far the stick is pushed, so only the heading of `direction` counts.
    Vector3 heading = direction.sqrMagnitude() > 0.0001f ? direction.normalized() : Vector3::zero;
    Vector3 target = lockMovement ? Vector3::zero : heading * moveSpeed;
    // A roll follows the body's heading at rollSpeed, whatever the stick or lockMovement says.
    if (isRolling) {
        target = GetTransform().GetForward() * rollSpeed;
    }
    const MovementSpeed& speed = isStrafing ? strafeSpeed : freeSpeed;
    float t = Mathf::Clamp01(speed.movementSmooth * Time::fixedDeltaTime());
    Vector3 horizontal = Vector3::Lerp(Vector3(velocity.x, 0.0f, velocity.z), target, t);
    // Keeping velocity.y preserves gravity and the motor's pull toward the ground.
    SetVelocity(Vector3(horizontal.x, velocity.y, horizontal.z));
}

void vThirdPersonController::Describe(TypeTable<vThirdPersonController>& table) {
    table.Base<qvThirdPersonAnimator>();
    table.Field("locomotionType", &vThirdPersonController::locomotionType);
    table.Field("useContinuousSprint", &vThirdPersonController::useContinuousSprint);
    table.Field("sprintOnlyFree", &vThirdPersonController::sprintOnlyFree);
    table.Operation("Strafe", &vThirdPersonController::Strafe);
    table.Operation("Crouch", &vThirdPersonController::Crouch);
    table.Operation("Sprint", &vThirdPersonController::Sprint);
}
