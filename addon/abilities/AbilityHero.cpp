/*
 * Works out the hero's controller, animator and body from one input reference and applies the
 * shared steps of a carried move to them. FindAnimator and FindBody both go through
 * FindController, so they follow whatever controller the input holds at that moment. No state is
 * kept between calls: each step looks its parts up again, and TrySpendMoveStamina works on the
 * controller it is handed.
 */
#include "addon/abilities/AbilityHero.h"

#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr const char* kIsGrounded = "IsGrounded";
constexpr const char* kIsCrouching = "IsCrouching";

}  // namespace

qvThirdPersonController* AbilityHero::FindController(Ref<qvThirdPersonInput> input) {
    const qvThirdPersonInput* heroInput = input.Resolve();
    return heroInput != nullptr ? heroInput->cc.Resolve() : nullptr;
}

Animator* AbilityHero::FindAnimator(Ref<qvThirdPersonInput> input, const GameObject& hero) {
    const qvThirdPersonController* controller = FindController(input);
    // The fallback applies only without a controller: one whose own animator reference is empty
    // gives nullptr, not the hero's component.
    return controller != nullptr ? controller->animator.Resolve() : hero.GetComponent<Animator>();
}

Rigidbody* AbilityHero::FindBody(Ref<qvThirdPersonInput> input) {
    const qvThirdPersonController* controller = FindController(input);
    return controller != nullptr ? controller->_rigidbody.Resolve() : nullptr;
}

void AbilityHero::StandUp(Ref<qvThirdPersonInput> input, const GameObject& hero) {
    if (qvThirdPersonController* controller = FindController(input)) {
        controller->isCrouching = false;
    }
    if (Animator* animator = FindAnimator(input, hero)) {
        animator->SetBool(kIsCrouching, false);
    }
    if (Rigidbody* body = FindBody(input)) {
        body->SetUseGravity(true);
    }
    if (qvThirdPersonInput* heroInput = input.Resolve()) {
        heroInput->SetLockAllInput(false);
        heroInput->ResetCameraState();
    }
}

void AbilityHero::LeaveGround(Ref<qvThirdPersonInput> input, const GameObject& hero) {
    if (qvThirdPersonController* controller = FindController(input)) {
        controller->isGrounded = false;
    }
    if (Animator* animator = FindAnimator(input, hero)) {
        animator->SetBool(kIsGrounded, false);
    }
}

bool AbilityHero::TrySpendMoveStamina(qvThirdPersonController& controller, float perSecond, float recoveryDelay) {
    if (perSecond <= 0.0f) {
        return true;
    }
    // Any remainder above 0 still pays for a step: with 0.1 left the step goes ahead, and a later
    // call that finds 0 or less refuses.
    if (controller.currentStamina <= 0.0f) {
        return false;
    }
    controller.ReduceStamina(perSecond, true);
    // Set back to its full value on each paid step.
    controller.currentStaminaRecoveryDelay = recoveryDelay;
    return true;
}
