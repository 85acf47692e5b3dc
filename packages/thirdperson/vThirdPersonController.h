#pragma once

#include "addon/core/qvThirdPersonAnimator.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// The character controller: turns the move input into free or strafe movement at walk, run, sprint or crouch
// speed, turns the body, and handles sprint, crouch, roll and falling. Lives on the character; its fixed step
// runs the motor's loop, its frame step the animator layer. Disabling the component stops all of it.
class vThirdPersonController : public qvThirdPersonAnimator {
public:
    enum class LocomotionType { FreeWithStrafe = 0, OnlyStrafe = 1, OnlyFree = 2 };

    LocomotionType locomotionType = LocomotionType::FreeWithStrafe;
    bool useContinuousSprint = true;  // a sprint press lasts until the character stops, not while held
    bool sprintOnlyFree = true;       // no sprinting while strafing

    // Sets the move input (x right, z forward, each -1..1) for the next fixed steps.
    void SetInput(engine::Vector3 moveInput);
    // Computes the world move direction from the input, relative to `reference` (the camera) or to the world.
    virtual void UpdateMoveDirection(engine::Ref<engine::Transform> reference);
    // Starts (true) or stops sprinting. A press with continuous sprint starts a sprint that lasts until the
    // character stops or runs out of stamina.
    virtual void Sprint(bool value);
    // Switches between free movement and strafing.
    virtual void Strafe();
    // Toggles crouching; standing up waits for head room.
    virtual void Crouch();
    // Starts a roll along the body's heading. The caller checks its conditions.
    virtual void Roll();

    static void Describe(engine::TypeTable<vThirdPersonController>& table);

protected:
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    // Chooses this step's move speed from the speed set in use.
    virtual void ControlLocomotionType();
    // Turns the body toward the move direction, or the camera heading when strafing or rotating with it.
    virtual void ControlRotationType();
    // Tracks the highest point of a fall. Skipped while falling is ignored (see IsFallingIgnored).
    virtual void ControlFalling();
    // True while something else owns falling; the layer above says when.
    [[nodiscard]] virtual bool IsFallingIgnored() const { return false; }
    // Moves the body along `direction` at moveSpeed, easing the velocity by the speed set's smoothing.
    virtual void MoveCharacter(engine::Vector3 direction);
    void UpdateRoll();

    engine::Vector3 cameraForward_{0.0f, 0.0f, 1.0f};  // flat heading of the move reference
    bool sprintRequested_ = false;
};
