/*
 * Answers whether a current animator state carries a tag, looking through the layers in order and
 * stopping at the first match. It answers only between RegisterListener and RemoveListener.
 */
#include "packages/thirdperson/vAnimatorStateInfos.h"

#include "engine/anim/Animator.h"

using namespace engine;

void vAnimatorStateInfos::RegisterListener() {
    // Without an animator this stays off, and has to be called again once there is one.
    listening_ = HasAnimator();
}

void vAnimatorStateInfos::RemoveListener() {
    listening_ = false;
}

bool vAnimatorStateInfos::HasAnimator() const {
    return animator_.IsValid();
}

bool vAnimatorStateInfos::HasTag(std::string_view tag) const {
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
