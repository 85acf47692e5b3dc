/*
 * Adjusts the package animator around enabling, input reset and death. Each override checks its
 * own condition first: a present animator for the listener and the reset, and isDead for the death
 * animation, which the package then plays.
 */
#include "addon/core/qvThirdPersonAnimator.h"

#include "engine/anim/Animator.h"
#include "packages/thirdperson/vAnimatorParameters.h"

using namespace engine;

void qvThirdPersonAnimator::OnEnable() {
    vThirdPersonAnimator::OnEnable();
    if (animatorStateInfos.HasAnimator()) {
        animatorStateInfos.RegisterListener();
    }
}

void qvThirdPersonAnimator::ResetInputAnimatorParameters() {
    Animator* target = animator.Resolve();
    if (target == nullptr) {
        return;
    }
    target->SetBool(vAnimatorParameters::IsSprinting, false);
    target->SetBool(vAnimatorParameters::IsSliding, false);
    target->SetBool(vAnimatorParameters::IsCrouching, false);
    // Grounded and a ground distance of 0 belong together: the state machine then sees a character
    // standing still, not one in mid-fall.
    target->SetBool(vAnimatorParameters::IsGrounded, true);
    target->SetFloat(vAnimatorParameters::GroundDistance, 0.0f);
    target->SetFloat(vAnimatorParameters::InputHorizontal, 0.0f);
    target->SetFloat(vAnimatorParameters::InputVertical, 0.0f);
    target->SetFloat(vAnimatorParameters::InputMagnitude, 0.0f);
}

void qvThirdPersonAnimator::DeadAnimation() {
    if (!isDead) {
        return;
    }
    vThirdPersonAnimator::DeadAnimation();
}

void qvThirdPersonAnimator::Describe(TypeTable<qvThirdPersonAnimator>& table) {
    table.Base<vThirdPersonAnimator>();
}
