/*
 * Cross-fades the animator's layer 0 into a named state and polls that state each frame until it
 * ends. PlayAnimation arms playing_ and clears entered_; Update sets entered_ once the state is
 * really reached, and FinishAnimation disarms both. An end is therefore reported only for a play
 * that was accepted.
 */
#include "packages/thirdperson/vGenericAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using namespace engine;

void vGenericAnimation::Start() {
    animator_ = GetGameObject().GetComponent<Animator>();
}

void vGenericAnimation::Update() {
    const Animator* animator = animator_.Resolve();
    if (!playing_ || animator == nullptr) {
        return;
    }
    AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    bool inClip = state.IsName(animationClip) && !animator->IsInTransition(0);
    if (inClip) {
        entered_ = true;
    }
    // Finished when it played to its exit time, or when something else took the layer after it had started.
    bool playedThrough = inClip && state.normalizedTime >= endExitTime;
    // Before the fade begins the old state is still current; entered_ stops that from counting as
    // leaving. A clip at 0.5 that is replaced by another state ends here, once that transition is
    // over.
    bool leftEarly = entered_ && !state.IsName(animationClip) && !animator->IsInTransition(0);
    if (playedThrough || leftEarly) {
        FinishAnimation();
    }
}

void vGenericAnimation::PlayAnimation() {
    // Covers a call that comes before Start has looked up the animator.
    if (!animator_) {
        animator_ = GetGameObject().GetComponent<Animator>();
    }
    Animator* animator = animator_.Resolve();
    if (animator == nullptr) {
        Debug::LogWarning("vGenericAnimation.PlayAnimation: '{}' has no Animator", GetGameObject().GetName());
        return;
    }
    // Checked before any flag changes, so a refused call leaves playing_ and entered_ as they
    // were.
    if (!animator->HasState(0, Animator::StringToHash(animationClip))) {
        Debug::LogWarning("vGenericAnimation.PlayAnimation: the animator of '{}' has no state '{}'",
                          GetGameObject().GetName(), animationClip);
        return;
    }

    animator->CrossFadeInFixedTime(animationClip, transitionSeconds, 0);
    playing_ = true;
    entered_ = false;
    onPlayAnimation.Invoke();
}

// The new name stays in animationClip even when PlayAnimation refuses it.
void vGenericAnimation::PlayAnimationByName(std::string clipName) {
    animationClip = std::move(clipName);
    PlayAnimation();
}

void vGenericAnimation::FinishAnimation() {
    // Both flags are cleared before the event, so a listener may start the next animation from it
    // without having its flags wiped afterwards.
    playing_ = false;
    entered_ = false;
    if (animationEnd) {
        onEndAnimation.Invoke();
    }
}

void vGenericAnimation::Describe(TypeTable<vGenericAnimation>& table) {
    table.Field("animationClip", &vGenericAnimation::animationClip);
    table.Field("animationEnd", &vGenericAnimation::animationEnd);
    table.Field("transitionSeconds", &vGenericAnimation::transitionSeconds);
    table.Field("endExitTime", &vGenericAnimation::endExitTime);
    table.Operation("PlayAnimation", &vGenericAnimation::PlayAnimation);
    table.Operation("PlayAnimationByName", &vGenericAnimation::PlayAnimationByName);
}
