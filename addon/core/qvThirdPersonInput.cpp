/*
 * Filters the package's input through the state of the controller's abilities before handing it
 * on. Jump presses go to the wall run first, then are left to the multi-jump, and reach the
 * package only when neither takes them.
 */
#include "addon/core/qvThirdPersonInput.h"

#include "addon/abilities/qvMultiJump.h"
#include "addon/abilities/qvWallRun.h"
#include "addon/core/qvThirdPersonController.h"

using namespace engine;

void qvThirdPersonInput::SetLockBasicInput(bool value) {
    const qvThirdPersonController* controller = cc.Resolve();
    // Locking and unlocking are both dropped here, and a dropped request is not repeated when the
    // ride ends.
    if (controller != nullptr && controller->IsRiderOnAction()) {
        return;
    }
    vThirdPersonInput::SetLockBasicInput(value);
}

void qvThirdPersonInput::JumpInput() {
    qvThirdPersonController* controller = cc.Resolve();
    if (controller == nullptr) {
        return;
    }
    if (jumpInput.GetButtonDown() && controller->IsWallRunAvailable()) {
        // IsWallRunAvailable has just shown that the reference resolves. A false result means the
        // wall run declined the press, so it goes on below.
        if (controller->qixWallRun.Resolve()->JumpInput()) {
            return;
        }
    }
    // The multi-jump reads the jump button itself whenever it is on the character.
    if (controller->qixMultiJump) {
        return;
    }
    vThirdPersonInput::JumpInput();
}

bool qvThirdPersonInput::RollConditions() {
    const qvThirdPersonController* controller = cc.Resolve();
    if (controller == nullptr) {
        return false;
    }
    bool rollAllowed = !controller->isRolling || controller->canRollAgain;
    // The stamina test is strict: with a cost of 25, a stamina of exactly 25 refuses the roll.
    return rollAllowed && controller->isGrounded && controller->input != Vector3::zero && !controller->customAction &&
           controller->currentStamina > controller->rollStamina && !controller->isJumping && !controller->isSliding;
}

void qvThirdPersonInput::Describe(TypeTable<qvThirdPersonInput>& table) {
    table.Base<vThirdPersonInput>();
}
