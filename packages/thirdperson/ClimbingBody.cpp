/*
 * Switches a character between motor-driven and climb-driven movement. Take comes first, Place may
 * then run for each climbing step, and Release ends the climb; without Release, gravity stays off
 * and customAction stays set.
 */
#include "packages/thirdperson/ClimbingBody.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/vThirdPersonMotor.h"

using namespace engine;

void ClimbingBody::Take(vThirdPersonMotor& motor) {
    motor.customAction = true;
    // These flags are not restored by Release, so the character leaves the climb neither sprinting
    // nor crouching.
    motor.isJumping = false;
    motor.isSprinting = false;
    motor.isCrouching = false;
    if (Rigidbody* body = motor._rigidbody.Resolve()) {
        body->SetUseGravity(false);
        body->SetVelocity(Vector3::zero);
    }
}

void ClimbingBody::Release(vThirdPersonMotor& motor) {
    motor.customAction = false;
    if (Rigidbody* body = motor._rigidbody.Resolve()) {
        body->SetUseGravity(true);
        body->SetVelocity(Vector3::zero);
    }
}

// The transform is moved, not the body's velocity: the climb decides every step where the character is.
void ClimbingBody::Place(vThirdPersonMotor& motor, Vector3 feet, Quaternion rotation) {
    motor.GetTransform().SetPositionAndRotation(feet, rotation);
    // Clears leftover speed, which would otherwise carry the body away from the spot just set.
    if (Rigidbody* body = motor._rigidbody.Resolve()) {
        body->SetVelocity(Vector3::zero);
    }
}
