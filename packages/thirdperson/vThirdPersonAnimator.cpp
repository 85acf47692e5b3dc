/*
 * Feeds the motor's movement state to the character's Animator and plays its death and hit
 * reactions. Start binds the Animator, the state watcher and the death event, and UpdateAnimator
 * then writes the parameters. Death can arrive through onDead or through the isDead check in
 * UpdateAnimator, and deathPlayed_ lets DeadAnimation act once.
 */
#include "packages/thirdperson/vThirdPersonAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "packages/thirdperson/vAnimatorParameters.h"

using namespace engine;

void vThirdPersonAnimator::Start() {
    qvThirdPersonMotor::Start();
    animator = GetGameObject().GetComponent<Animator>();
    // The watcher is built from the Animator found just above, so the lookup has to come first and
    // the registration last.
    animatorStateInfos = AnimatorStateWatcher(animator);
    animatorStateInfos.RegisterListener();
    onDead.Subscribe(*this, &vThirdPersonAnimator::OnDied);
}

// The watcher is registered once at start and dropped on disable; a re-enabled character watches no more states
// until the layer above registers it again.
void vThirdPersonAnimator::OnEnable() {}

void vThirdPersonAnimator::OnDisable() {
    animatorStateInfos.RemoveListener();
}

void vThirdPersonAnimator::UpdateAnimator() {
    Animator* target = animator.Resolve();
    // Leaving here also skips the isDead check at the end; a death is then still played through
    // the onDead subscription.
    if (disableAnimations || target == nullptr || !target->GetController()) {
        return;
    }
    const MovementSpeed& speed = isStrafing ? strafeSpeed : freeSpeed;
    float deltaSeconds = Time::deltaTime();
    target->SetBool(vAnimatorParameters::IsStrafing, isStrafing);
    target->SetBool(vAnimatorParameters::IsSprinting, isSprinting);
    target->SetBool(vAnimatorParameters::IsCrouching, isCrouching);
    target->SetBool(vAnimatorParameters::IsSliding, isSliding);
    target->SetBool(vAnimatorParameters::IsGrounded, isGrounded);
    target->SetFloat(vAnimatorParameters::GroundDistance, groundDistance);
    target->SetFloat(vAnimatorParameters::VerticalVelocity, verticalVelocity);
    // Strafing sends a sideways and a forward part. Free movement sends 0 sideways and the size of
    // the input as the forward value.
    float horizontal = isStrafing ? horizontalSpeed : 0.0f;
    float vertical = isStrafing ? verticalSpeed : inputMagnitude;
    // These three inputs are damped over animationSmooth and near their goal over several frames,
    // while the values above take effect at once.
    target->SetFloat(vAnimatorParameters::InputHorizontal, horizontal, speed.animationSmooth, deltaSeconds);
    target->SetFloat(vAnimatorParameters::InputVertical, vertical, speed.animationSmooth, deltaSeconds);
    target->SetFloat(vAnimatorParameters::InputMagnitude, inputMagnitude, speed.animationSmooth, deltaSeconds);
    if (isDead) {
        DeadAnimation();
    }
}

void vThirdPersonAnimator::ResetInputAnimatorParameters() {
    Animator* target = animator.Resolve();
    if (target == nullptr || !target->GetController()) {
        return;
    }
    // Without damping arguments the zeros apply at once instead of easing down.
    target->SetFloat(vAnimatorParameters::InputHorizontal, 0.0f);
    target->SetFloat(vAnimatorParameters::InputVertical, 0.0f);
    target->SetFloat(vAnimatorParameters::InputMagnitude, 0.0f);
}

void vThirdPersonAnimator::DeadAnimation() {
    if (deathPlayed_) {
        return;
    }
    // The flag, the movement lock and the cleared input come before the Animator check, so a
    // character without an Animator is stopped as well.
    deathPlayed_ = true;
    lockMovement = true;
    input = Vector3::zero;
    Animator* target = animator.Resolve();
    if (target == nullptr || !target->GetController()) {
        return;
    }
    target->SetBool(vAnimatorParameters::IsDead, true);
    TryCrossFade("Dead", 0.2f);
}

void vThirdPersonAnimator::TakeDamage(DamageRecord damage) {
    float before = currentHealth;
    qvThirdPersonMotor::TakeDamage(damage);
    Animator* target = animator.Resolve();
    // Comparing health before and after the motor's work means a hit that took nothing brings no
    // reaction. isDead is also read afterwards, so a hit that set it leaves the stage to the death
    // state.
    bool hurt = currentHealth < before;
    if (!hurt || damage.ignoreReaction || isDead || target == nullptr || !target->GetController()) {
        return;
    }
    target->SetTrigger(vAnimatorParameters::TriggerReaction);
}

void vThirdPersonAnimator::OnDied(Ref<GameObject> /*dying*/) {
    DeadAnimation();
}

bool vThirdPersonAnimator::TryCrossFade(std::string_view stateName, float fixedSeconds) {
    Animator* target = animator.Resolve();
    if (target == nullptr || !target->HasState(0, Animator::StringToHash(stateName))) {
        return false;
    }
    target->CrossFadeInFixedTime(stateName, fixedSeconds, 0);
    return true;
}

void vThirdPersonAnimator::Describe(TypeTable<vThirdPersonAnimator>& table) {
    table.Base<qvThirdPersonMotor>();
    table.Operation("ResetInputAnimatorParameters", &vThirdPersonAnimator::ResetInputAnimatorParameters);
}
