#include "addon/core/qvThirdPersonMotorExtension.h"

// Field by field on a fresh record rather than a plain copy: anything the record gains later keeps its own
// default instead of silently following the source.
MovementSpeed qvThirdPersonMotorExtension::DeepCopyMovementSpeed(const MovementSpeed& source) {
    MovementSpeed copy;
    copy.movementSmooth = source.movementSmooth;
    copy.animationSmooth = source.animationSmooth;
    copy.rotationSpeed = source.rotationSpeed;
    copy.walkByDefault = source.walkByDefault;
    copy.rotateWithCamera = source.rotateWithCamera;
    copy.walkSpeed = source.walkSpeed;
    copy.runningSpeed = source.runningSpeed;
    copy.sprintSpeed = source.sprintSpeed;
    copy.crouchSpeed = source.crouchSpeed;
    return copy;
}
