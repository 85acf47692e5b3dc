/*
 * Runs one roll from StartAction to FinishAction, with isOnAction marking the time between. A
 * start routine first finds the input and decides availability. StartAction reaches the controller
 * through that input to charge stamina and slow the fall, then plays the animation and raises its
 * event. It does not test IsAvailable itself, so the caller has to.
 */
#include "addon/abilities/qvLandingRoll.h"

#include "addon/core/ChainedAction.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void qvLandingRoll::Start() {
    StartRoutine(StartAbilityRoutine());
}

Routine qvLandingRoll::StartAbilityRoutine() {
    // Waiting for the end of the frame lets the other components' start code of this frame run
    // before they are looked up.
    co_await WaitEndOfFrame();
    tpInput_ = GetGameObject().GetComponent<qvThirdPersonInput>();
    SetIsAvailable(tpInput_.IsValid() && GetGameObject().GetComponent<Animator>() != nullptr);
}

void qvLandingRoll::StartAction() {
    if (isOnAction) {
        return;
    }
    // Set before the chained action and the event, so a start requested from within either returns
    // at the check above.
    isOnAction = true;
    CheckChainedAction();
    const qvThirdPersonInput* input = tpInput_.Resolve();
    qvThirdPersonController* controller = input != nullptr ? input->cc.Resolve() : nullptr;
    // Without an input or controller the roll still plays and raises its event, but costs no
    // stamina and leaves the fall speed alone.
    if (controller != nullptr) {
        controller->currentStaminaRecoveryDelay = staminaRecoveryDelay;
        controller->ReduceStamina(stamina, false);
        controller->heightReached = GetTransform().GetPosition().y;
        if (Rigidbody* body = controller->_rigidbody.Resolve()) {
            Vector3 velocity = body->GetVelocity();
            // Only the vertical speed is replaced; the horizontal speed carries on into the roll.
            // A fallMinVerticalVelocity of -10, for example, would give -5.
            body->SetVelocity(Vector3(velocity.x, controller->fallMinVerticalVelocity * 0.5f, velocity.z));
        }
    }
    if (Animator* animator = GetGameObject().GetComponent<Animator>()) {
        animator->CrossFadeInFixedTime(kRollState, 0.2f);
    }
    OnStartAction.Invoke();
}

void qvLandingRoll::FinishAction() {
    // Cleared before the event, so a listener may start the next roll at once.
    isOnAction = false;
    OnFinishAction.Invoke();
}

void qvLandingRoll::CheckChainedAction() {
    ChainedAction::EndWallRun(*this);
}

void qvLandingRoll::Describe(TypeTable<qvLandingRoll>& table) {
    table.Base<qvBehaviour>();
    table.Field("maxActionGroundDistance", &qvLandingRoll::maxActionGroundDistance);
    table.Field("noDamageWhileAction", &qvLandingRoll::noDamageWhileAction);
    table.Field("noActiveRagdollWhileAction", &qvLandingRoll::noActiveRagdollWhileAction);
    table.Field("stamina", &qvLandingRoll::stamina);
    table.Field("staminaRecoveryDelay", &qvLandingRoll::staminaRecoveryDelay);
    table.Field("OnStartAction", &qvLandingRoll::OnStartAction);
    table.Field("OnFinishAction", &qvLandingRoll::OnFinishAction);
    table.Field("debugMode", &qvLandingRoll::debugMode);
    table.Field("isAvailable", &qvLandingRoll::isAvailable);
    table.Operation("StartAction", &qvLandingRoll::StartAction);
    table.Operation("FinishAction", &qvLandingRoll::FinishAction);
    table.Operation("CheckChainedAction", &qvLandingRoll::CheckChainedAction);
}
