/*
 * Adds mid-air jumps up to a limit, and a jump that takes a surface swimmer out of the water. A
 * routine at start finds the input component, hooks InputUpdate to its onUpdate event and copies
 * two timings from the controller. After that, each input update clears the count on the ground
 * and hands a button press to Jump, which asks MultiJumpConditions before it calls the
 * controller's own jump. These steps share maxJumpCount and the time stamp of the series' first
 * jump.
 */
#include "addon/abilities/qvMultiJump.h"

#include "addon/abilities/qvSwimming.h"
#include "addon/abilities/qvWallRun.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void qvMultiJump::Start() {
    StartRoutine(StartAbilityRoutine());
}

void qvMultiJump::OnDestroy() {
    if (qvThirdPersonInput* input = tpInput_.Resolve()) {
        input->onUpdate.Unsubscribe(subscription_);
    }
}

Routine qvMultiJump::StartAbilityRoutine() {
    co_await WaitEndOfFrame();
    qvThirdPersonInput* input = GetGameObject().GetComponent<qvThirdPersonInput>();
    if (input == nullptr) {
        co_return;
    }
    tpInput_ = input;
    // Dropping the earlier subscription first keeps a second run of this routine from leaving two
    // handlers, where one press would jump twice.
    input->onUpdate.Unsubscribe(subscription_);
    subscription_ = input->onUpdate.Subscribe(*this, &qvMultiJump::InputUpdate);
    if (const qvThirdPersonController* controller = Controller()) {
        // Replaces the value set through the type table: a standing delay of 0.25 gives 0.35
        // seconds.
        jumpInputDealy = controller->jumpStandingDelay + 0.1f;
        // Kept because a jump out of the water overwrites the controller's jumpTimer; the next dry
        // jump puts this value back.
        oldJumpTimer = controller->jumpTimer;
    }
    isAvailable = true;
}

void qvMultiJump::InputUpdate() {
    // Worked out anew on each input update, so a value written to isAvailable from outside lasts
    // only until the next one.
    isAvailable = maxJumpCount.origin > 0;
    qvThirdPersonController* controller = Controller();
    // During the delay neither the ground reset nor the button is looked at. A controller still
    // grounded just after take-off therefore keeps its count, and a press in that time is dropped,
    // not queued.
    if (!isAvailable || controller == nullptr || Time::time() - jumpInputDealyTimestamp < jumpInputDealy) {
        return;
    }
    if (!controller->isJumping && maxJumpCount.current > 0 && controller->isGrounded) {
        maxJumpCount.current = 0;
    }
    if (jumpInput.GetButtonDown()) {
        Jump();
    }
}

bool qvMultiJump::Refuse(const char* reason) const {
    if (debugMode) {
        Debug::LogWarning("{}", reason);
    }
    return false;
}

bool qvMultiJump::MultiJumpConditions() {
    const qvThirdPersonController* c = Controller();
    if (c == nullptr) {
        return false;
    }
    // At the surface the jump leaves the water whatever the count; below it there is no jumping.
    if (c->IsSwimOn()) {
        // This branch returns before the stamina, crouch, slope and rolling rules, so none of them
        // holds back a swimmer.
        bool above = c->qixSwimming.Resolve()->GetSwimMode() == qvSwimming::SwimModeAnimatorState::AboveWater;
        canStartAction = above && allowFromAboveWater;
        return canStartAction ? true : Refuse("[QIX-Swimming] Not allowed during QIX-Swimming");
    }
    // Cleared up front, so that each refusal below leaves it false.
    canStartAction = false;
    if (c->customAction) {
        return Refuse("[QIX-MultiJump] Not allowed during CustomAction");
    }
    // Walking off a ledge leaves the count at 0 in the air and is refused here; after a first jump
    // the count is above 0 and passes.
    if (maxJumpCount.current == 0 && !c->isGrounded) {
        return Refuse("[QIX-MultiJump] MultiJump must be started on the ground");
    }
    // The jump from the ground counts too: with a limit of 3, counts 0, 1 and 2 pass and 3 is
    // refused.
    if (maxJumpCount.current >= maxJumpCount.origin) {
        return Refuse("[QIX-MultiJump] MultiJump count exceeded");
    }
    if (c->isCrouching && !allowFromCrouch) {
        return Refuse("[QIX-MultiJump] Not allowed during Crouching");
    }
    if (c->GroundAngle() >= c->slopeLimit) {
        return Refuse("[QIX-MultiJump] Ground angle exceeds the Slope Limit");
    }
    if (c->currentStamina < c->jumpStamina) {
        return Refuse("[QIX-MultiJump] Stamina is not enough");
    }
    if (c->isRolling || c->IsLandingRollOnAction()) {
        return Refuse("[QIX-MultiJump] Not allowed during Rolling");
    }
    if (c->IsVehicleRiderOnAction() || c->IsRiderOnAction() || c->IsSoftFlyingOnAction()) {
        return Refuse("[QIX-MultiJump] Not allowed during QIX-Motorcycle");
    }
    qvWallRun* wallRun = c->qixWallRun.Resolve();
    // Returns without Refuse, so debugMode logs nothing for a wall run.
    if (c->IsWallRunAvailable() && (wallRun->WallRunStartCondition() || wallRun->isOnAction)) {
        return false;
    }
    canStartAction = true;
    return true;
}

void qvMultiJump::Jump() {
    if (!MultiJumpConditions()) {
        return;
    }
    qvThirdPersonController* controller = Controller();
    qvSwimming* swimming = controller->IsSwimOn() ? controller->qixSwimming.Resolve() : nullptr;
    if (swimming != nullptr) {
        controller->jumpTimer = jumpTimerInWater;
        swimming->ExitWater();
    } else {
        controller->jumpTimer = oldJumpTimer;
    }
    // Only the first jump of a series starts the delay; later ones leave the stamp alone.
    if (maxJumpCount.current == 0) {
        jumpInputDealyTimestamp = Time::time();
    }
    // Raised before the count goes up, so listeners get 0 for the first jump and 1 for the second.
    OnMultiJump.Invoke(maxJumpCount.current);
    ++maxJumpCount.current;
    controller->Jump(true);
}

// Resolved on each call, and null when either the input or its controller is gone. Jump relies on
// MultiJumpConditions having refused that case.
qvThirdPersonController* qvMultiJump::Controller() const {
    const qvThirdPersonInput* input = tpInput_.Resolve();
    return input != nullptr ? input->cc.Resolve() : nullptr;
}

void qvMultiJump::Describe(TypeTable<qvMultiJump>& table) {
    table.Base<qvBehaviour>();
    table.Field("jumpInput", &qvMultiJump::jumpInput);
    table.Field("maxJumpCount", &qvMultiJump::maxJumpCount);
    table.Field("chainedAction", &qvMultiJump::chainedAction);
    table.Field("allowFromCrouch", &qvMultiJump::allowFromCrouch);
    table.Field("allowFromAboveWater", &qvMultiJump::allowFromAboveWater);
    table.Field("jumpTimerInWater", &qvMultiJump::jumpTimerInWater);
    table.Field("jumpInputDealy", &qvMultiJump::jumpInputDealy);
    table.Field("OnMultiJump", &qvMultiJump::OnMultiJump);
    table.Field("debugMode", &qvMultiJump::debugMode);
    table.Field("isAvailable", &qvMultiJump::isAvailable);
    table.Operation("Jump", &qvMultiJump::Jump);
}
