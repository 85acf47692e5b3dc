/*
 * Keeps two flags in step with the components that act on them: ignoreFalling with the animator,
 * lockGravity with the rigidbody. Each flag is stored even when its component does not resolve.
 */
#include "addon/core/qvThirdPersonController.h"

#include "addon/core/qvAnimatorParameters.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void qvThirdPersonController::SetIgnoreFalling(bool value) {
    ignoreFalling = value;
    if (Animator* target = animator.Resolve()) {
        target->SetBool(qvAnimatorParameters::IgnoreFalling, value);
    }
}

void qvThirdPersonController::SetLockGravity(bool value) {
    lockGravity = value;
    if (Rigidbody* body = _rigidbody.Resolve()) {
        body->SetUseGravity(!value);
        // Only locking clears the velocity; unlocking lets the body go on with the velocity it
        // has.
        if (value) {
            body->SetVelocity(Vector3::zero);
        }
    }
    // This overwrites an ignoreFalling set separately: after SetIgnoreFalling(true), EnableGravity
    // leaves it false.
    SetIgnoreFalling(value);
}

void qvThirdPersonController::EnableGravity() {
    SetLockGravity(false);
}

void qvThirdPersonController::DisableGravity() {
    SetLockGravity(true);
}

void qvThirdPersonController::Describe(TypeTable<qvThirdPersonController>& table) {
    table.Base<vThirdPersonController>();
    // Registered with their setters, so a write through the table also reaches the animator and
    // the body.
    table.Property("ignoreFalling", &qvThirdPersonController::GetIgnoreFalling,
                   &qvThirdPersonController::SetIgnoreFalling);
    table.Property("lockGravity", &qvThirdPersonController::GetLockGravity, &qvThirdPersonController::SetLockGravity);
    table.Operation("EnableGravity", &qvThirdPersonController::EnableGravity);
    table.Operation("DisableGravity", &qvThirdPersonController::DisableGravity);
}
