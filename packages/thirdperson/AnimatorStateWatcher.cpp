/*
 * Answers tag queries against the animator's current states, gated by a listening flag that
 * registration turns on only when an animator is present.
 */
#include "packages/thirdperson/AnimatorStateWatcher.h"

#include "engine/anim/Animator.h"

using namespace engine;

void AnimatorStateWatcher::RegisterListener() {
    listening_ = HasAnimator();
}

void AnimatorStateWatcher::RemoveListener() {
    listening_ = false;
}

bool AnimatorStateWatcher::HasAnimator() const {
    return animator_.IsValid();
}

// Layers are scanned from 0 up and one match is enough; the caller does not learn which layer
// matched.
bool AnimatorStateWatcher::HasTag(std::string_view tag) const {
    const Animator* animator = animator_.Resolve();
    if (!listening_ || animator == nullptr) {
        return false;
    }
    for (int layer = 0; layer < animator->GetLayerCount(); ++layer) {
        if (animator->GetCurrentAnimatorStateInfo(layer).IsTag(tag)) {
            return true;
        }
    }
    return false;
}
