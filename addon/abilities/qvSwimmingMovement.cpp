// Steering and moving a swimmer, and the two ways of entering the water head first.
#include "addon/abilities/qvMSwimmingDivingTrigger.h"
#include "addon/abilities/qvSwimming.h"
#include "addon/core/QIXMath.h"
#include "addon/core/qvAnimatorParameters.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// The camera's heading on the ground plane, from its right vector so that a camera looking straight down still
// has one.
Vector3 FlatForwardFromRight(Vector3 right) {
    // A quarter turn about the up axis makes right into forward: (1, 0, 0) becomes (0, 0, 1). The
    // result is not normalized, but it is as long as the flattened right vector, so mixing the two
    // keeps the angle of the input.
    Vector3 flatRight(right.x, 0.0f, right.z);
    return Quaternion::AngleAxis(-90.0f, Vector3::up) * flatRight;
}

// A vector too short to give a reliable heading becomes zero, which UpdateRotation takes as no
// direction at all.
Vector3 NormalizedOrZero(Vector3 value) {
    return value.magnitude() > 1e-5f ? value.normalized() : Vector3::zero;
}

}  // namespace

// Turns the axes and buttons into a swim state and a unit moveDirection; SetTargetSpeed,
// UpdateRotation and UpdateMovement work from these two. Up wins over down, and both win over the
// axes. Dives, dashes, standing up and drowning leave early, so their own motion is not
// overwritten.
void qvSwimming::SwimmingInput() {
    bool diving =
        swimMode_ == SwimModeAnimatorState::DivingAboveWater || swimMode_ == SwimModeAnimatorState::DivingJump;
    bool busy = swimState_ == SwimStateAnimatorState::SwimDash || swimState_ == SwimStateAnimatorState::StandUp ||
                swimState_ == SwimStateAnimatorState::Drown;
    qvThirdPersonController* controller = Controller();
    if (diving || busy || controller == nullptr) {
        return;
    }
    Vector3 motorInput(horizontalInput.GetAxisRaw(), controller->input.y, verticalInput.GetAxisRaw());
    controller->input = motorInput;
    inputSmooth = Vector3::SmoothDamp(inputSmooth, motorInput, inputSmoothVel, moveInputSmooth * Time::deltaTime(),
                                      Mathf::Infinity, Time::deltaTime());
    // Capped because both axes pressed together give a length of about 1.41, which would count as
    // more than full input.
    controller->inputMagnitude = Mathf::Min(inputSmooth.magnitude(), 1.0f);

    const Transform& own = GetTransform();
    const Transform* camera = CameraTransform();
    Vector3 cameraRight = camera != nullptr ? camera->GetRight() : own.GetRight();
    Vector3 cameraForward = camera != nullptr ? camera->GetForward() : own.GetForward();
    if (upInput.GetButton()) {
        // Once the surface target has reached the water level, holding up only clears the
        // direction, which ends the climb at the surface.
        if (WaterSurfaceTargetY() < waterSurfaceLevel_) {
            SetSwimState(SwimStateAnimatorState::SwimUp);
            moveDirection = Vector3::up;
        } else {
            moveDirection = Vector3::zero;
        }
    } else if (downInput.GetButton()) {
        SetSwimState(SwimStateAnimatorState::SwimDown);
        moveDirection = Vector3::down;
    } else if (swimMode_ == SwimModeAnimatorState::AboveWater) {
        // The state follows the raw axes and so drops to None on release, while the direction
        // still follows the smoothed input.
        SetSwimState(QIXMath::IsCircaZero(motorInput) ? SwimStateAnimatorState::None : SwimStateAnimatorState::Swim);
        moveDirection = cameraRight * inputSmooth.x + FlatForwardFromRight(cameraRight) * inputSmooth.z;
        moveDirection.y = 0.0f;
    } else if (motorInput.x == 0.0f && motorInput.z == 0.0f) {
        SetSwimState(SwimStateAnimatorState::None);
        moveDirection = Vector3::zero;
    } else if (motorInput.z == 0.0f) {
        // Sideways only: the swimmer turns on the spot, its direction along its own right.
        SetSwimState(SwimStateAnimatorState::Swim);
        moveDirection = own.GetRight() * inputSmooth.x + own.GetForward() * inputSmooth.z;
    } else {
        SetSwimState(SwimStateAnimatorState::Swim);
        // Under water the camera's full forward is used, tilt included: looking down and pushing
        // forward swims deeper.
        moveDirection = cameraRight * inputSmooth.x + cameraForward * inputSmooth.z;
    }
    // Only the heading is kept. How fast the hero moves is decided by SetTargetSpeed.
    moveDirection = NormalizedOrZero(moveDirection);

    if (Animator* animator = HeroAnimator()) {
        float dt = Time::deltaTime();
        animator->SetFloat(qvAnimatorParameters::HorizontalInput, inputSmooth.x, animatorSmooth, dt);
        animator->SetFloat(qvAnimatorParameters::VerticalInput, inputSmooth.z, animatorSmooth, dt);
        animator->SetFloat("InputMagnitude", controller->inputMagnitude, animatorSmooth, dt);
    }
}

void qvSwimming::SwimSprintInput() {
    // Also called with false, so letting go of the button clears the sprint.
    SetSwimSprint(sprintInput.useInput && sprintInput.GetButton());
}

// The sprint setter of the design also gates the sprint on its state and on stamina; the plain property setter
// is GetSwimSprint's partner and only stores.
void qvSwimming::SetSwimSprint(bool isSprint) {
    bool moving = swimState_ == SwimStateAnimatorState::Swim || swimState_ == SwimStateAnimatorState::SwimUp ||
                  swimState_ == SwimStateAnimatorState::SwimDown;
    if (swimMode_ == SwimModeAnimatorState::None || !moving) {
        StoreSwimSprint(false);
        return;
    }
    StoreSwimSprint(isSprint);
    // Each call with the sprint held pays once, so a second call in the same frame would charge
    // twice. A payment that empties the stamina ends the sprint at once.
    if (isSprint && !SprintStaminaConsumption()) {
        StoreSwimSprint(false);
    }
}

bool qvSwimming::SprintStaminaConsumption() {
    return sprintStamina <= 0.0f || ConsumeStamina(sprintStamina);
}

// Shared by sprint and dash. An amount of 30 with a fixed step of 0.02 takes 0.6 per call. The
// result is false when nothing is left after paying or when there is no controller, and the
// callers then stop.
bool qvSwimming::ConsumeStamina(float amount) {
    qvThirdPersonController* controller = Controller();
    if (controller == nullptr) {
        return false;
    }
    // Per fixed step even when the frame step pays, as the sprint and dash costs are set.
    controller->ReduceStamina(amount * Time::fixedDeltaTime(), false);
    // Set anew on each payment, so the delay counts from the last one.
    controller->currentStaminaRecoveryDelay = staminaRecoveryDelay;
    return controller->currentStamina > 0.0f;
}

void qvSwimming::SetTargetSpeed() {
    float multiplier = isSwimSprint ? sprintSpeedMultiplier : 1.0f;
    // A dive from above water skips the checks on canSwimMove and the swim state and depends only
    // on the facing test at the end.
    if (swimMode_ != SwimModeAnimatorState::DivingAboveWater) {
        if (!canSwimMove) {
            targetSwimSpeed = 0.0f;
            return;
        }
        // Rising and sinking need no facing test: moveDirection is vertical then, and the upright
        // hero would never face it.
        if (swimState_ == SwimStateAnimatorState::SwimUp) {
            targetSwimSpeed = swimUpSpeed * multiplier;
            return;
        }
        if (swimState_ == SwimStateAnimatorState::SwimDown) {
            targetSwimSpeed = swimDownSpeed * multiplier;
            return;
        }
        if (swimState_ != SwimStateAnimatorState::Swim) {
            targetSwimSpeed = 0.0f;
            return;
        }
    }
    // The swimmer first turns towards its direction; only nearly facing it does it swim.
    if (Vector3::Dot(GetTransform().GetForward(), moveDirection) > 0.7f) {
        // For unit vectors 0.7 means within about 45.6 degrees. A zero moveDirection gives 0, and
        // so no speed.
        targetSwimSpeed = swimSpeed * multiplier;
    } else {
        targetSwimSpeed = 0.0f;
    }
}

// Needs the target that SetTargetSpeed chose. currentSwimSpeedVel is what SmoothDamp remembers
// between calls, so nothing else should write it during the easing.
void qvSwimming::UpdateSpeed() {
    currentSwimSpeed = Mathf::SmoothDamp(currentSwimSpeed, targetSwimSpeed, currentSwimSpeedVel,
                                         swimSpeedSmooth * Time::deltaTime(), Mathf::Infinity, Time::deltaTime());
}

void qvSwimming::UpdateRotation() {
    Transform& own = GetTransform();
    float dt = Time::fixedDeltaTime();
    // moveDirection is straight up or down here, and a look rotation along its own up axis has no
    // defined heading. The hero is turned upright towards the camera's heading instead.
    if (swimState_ == SwimStateAnimatorState::SwimUp || swimState_ == SwimStateAnimatorState::SwimDown) {
        const Transform* camera = CameraTransform();
        Vector3 right = camera != nullptr ? camera->GetRight() : own.GetRight();
        Quaternion target = Quaternion::LookRotation(FlatForwardFromRight(right), Vector3::up);
        own.SetRotation(Quaternion::Slerp(own.GetRotation(), target, resetPoseSpeed * dt));
        return;
    }
    // Without a direction there is nothing to look along, so the hero keeps its pose.
    if (moveDirection.sqrMagnitude() < 1e-10f) {
        return;
    }
    if (swimMode_ == SwimModeAnimatorState::AboveWater) {
        // Turns by at most rotationSpeed * dt per step, unlike the Slerp under water, which closes
        // a share of the remaining angle: a rate of 5 with a step of 0.02 closes a tenth.
        Vector3 facing = Vector3::RotateTowards(own.GetForward(), moveDirection, rotationSpeed * dt, 0.0f);
        own.SetRotation(Quaternion::LookRotation(facing, Vector3::up));
    } else if (swimMode_ == SwimModeAnimatorState::UnderWater) {
        const qvThirdPersonController* controller = Controller();
        // Sideways input alone aims at the hero's own side, which moves on as the hero turns. It
        // therefore keeps turning, at rotationAtSpotSpeed, for as long as the input lasts.
        bool atSpot = controller != nullptr && controller->input.z == 0.0f;
        float rate = atSpot ? rotationAtSpotSpeed : rotationSpeed;
        Quaternion target = Quaternion::LookRotation(moveDirection, Vector3::up);
        own.SetRotation(Quaternion::Slerp(own.GetRotation(), target, rate * dt));
    }
}

void qvSwimming::UpdateMovement(float deltaTime) {
    const qvThirdPersonController* controller = Controller();
    Rigidbody* body = Body();
    // While verticalVelocity is negative, or during a dive from above water, the body keeps its
    // velocity. Writing the swim velocity here would cut the plunge short.
    if (controller == nullptr || body == nullptr || swimMode_ == SwimModeAnimatorState::DivingAboveWater ||
        controller->verticalVelocity < 0.0f) {
        return;
    }
    Vector3 velocity = canSwimMove ? moveDirection * (currentSwimSpeed * deltaTime)
                                   : Vector3::Lerp(body->GetVelocity(), Vector3::zero, resetPoseSpeed * deltaTime);
    // SwimUp and SwimDown are left out, or the pull towards the surface would work against a hero
    // swimming down.
    bool holdsSurface = swimMode_ == SwimModeAnimatorState::AboveWater &&
                        (swimState_ == SwimStateAnimatorState::None || swimState_ == SwimStateAnimatorState::Swim);
    if (holdsSurface) {
        Transform& own = GetTransform();
        Vector3 position = own.GetPosition();
        // The origin hangs below the surface by the height of the surface target: a level of 10
        // and a distance of 1.5 give 8.5.
        float targetHeight = waterSurfaceLevel_ - WaterSurfaceTargetDistance();
        position.y = Mathf::Lerp(position.y, targetHeight, matchSurfaceSpeed * deltaTime);
        own.SetPosition(position);
        // The height is already set through the position, so a vertical velocity would move the
        // hero a second time.
        velocity.y = 0.0f;
    }
    body->SetVelocity(velocity);
}

// Removes pitch and roll but keeps the heading. A hero pointing straight up or down has no heading
// to keep and is left as it is.
void qvSwimming::ResetPose(bool immediate) {
    Transform& own = GetTransform();
    Vector3 flat = Vector3::ProjectOnPlane(own.GetForward(), Vector3::up);
    if (flat.sqrMagnitude() < 1e-10f) {
        return;
    }
    Quaternion target = Quaternion::LookRotation(flat, Vector3::up);
    own.SetRotation(immediate ? target
                              : Quaternion::Slerp(own.GetRotation(), target, resetPoseSpeed * Time::fixedDeltaTime()));
}

void qvSwimming::DivingAboveWaterInput() {
    if (isOnAction || !IsInWaterByType()) {
        return;
    }
    if (!divingAboveWaterInput.useInput || !divingAboveWaterInput.GetButtonDown()) {
        return;
    }
    // Checked before the mode changes, so a missing animation leaves the hero standing.
    if (divingAboveWaterAnimation.empty()) {
        if (debugMode) {
            Debug::LogWarning("[DivingAboveWaterInput]DivingAboveWaterAnimation is not assigned");
        }
        return;
    }
    EnterActionState(SwimModeAnimatorState::DivingAboveWater, SwimStateAnimatorState::Swim);
    SetSwimRigidbody();
    // Cleared for each dive, so a flag left set by an earlier one does not carry over.
    divingAboveWaterTriggered = false;
}

void qvSwimming::StartDivingJump(qvMSwimmingDivingTrigger& divingTrigger) {
    // Only a hero who is not swimming can jump; touching the trigger in mid-swim does nothing.
    if (swimMode_ != SwimModeAnimatorState::None) {
        return;
    }
    if (debugMode) {
        Debug::Log("StartSwimDiving()");
    }
    EnterActionState(SwimModeAnimatorState::DivingJump, SwimStateAnimatorState::None);
    SetSwimRigidbody();
    CrossFade(divingTrigger.swimDivingAnimation, 0.25f);
    // Our jump animation carries no motion of its own: the launch it would give, up and out over the edge.
    if (Rigidbody* body = Body()) {
        Vector3 forward = GetTransform().GetForward();
        // Normalized after dropping y, so a tilted hero still gets the full forward speed: (0,
        // -0.6, 0.8) becomes (0, 0, 1). The rise comes from kDivingJumpUpSpeed alone.
        Vector3 flat = Vector3(forward.x, 0.0f, forward.z).normalized();
        body->SetVelocity(flat * kDivingJumpForwardSpeed + Vector3::up * kDivingJumpUpSpeed);
    }
}

// Compares the two facings, not where the target stands. A zero forward counts as an angle of 0
// and passes for any limit of 0 or more.
bool qvSwimming::IsInForward(const Transform& target, float angleToCompare) const {
    Vector3 own = GetTransform().GetForward();
    Vector3 other = target.GetForward();
    float angle = QIXMath::IsCircaZero(own) || QIXMath::IsCircaZero(other) ? 0.0f : Vector3::Angle(own, other);
    return angle <= angleToCompare;
}
