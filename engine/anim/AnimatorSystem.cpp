/*
 * Keeps the animators and clip players as Refs and steps them from the engine's fixed-step and
 * per-frame calls. An animator's updateMode, read again at every step, decides which of the two
 * calls moves it, so a change of mode needs no new registration. Each call first prunes dead Refs,
 * then walks a copy of the list and resolves each entry just before using it.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <memory>

namespace engine {
namespace {

template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    Ref<T> ref(&item);
    // A member already listed keeps its place, so adding it again does not change the step order.
    if (std::find(list.begin(), list.end(), ref) == list.end()) {
        list.push_back(ref);
    }
}

template <typename T>
void Remove(std::vector<Ref<T>>& list, const T& item) {
    ObjectHandle handle = item.GetHandle();
    // Compares handles, so no Ref in the list has to be resolved.
    std::erase_if(list, [handle](const Ref<T>& ref) { return ref.GetHandle() == handle; });
}

// Destroyed members are dropped here rather than tracked: a Ref simply stops resolving.
template <typename T>
void DropDestroyed(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& ref) { return !ref.IsValid(); });
}

}  // namespace

AnimatorSystem& AnimatorSystem::Get() {
    return Engine::Current().GetOrAddSystem<AnimatorSystem>();
}

AnimatorSystem* AnimatorSystem::TryGet() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetSystem<AnimatorSystem>() : nullptr;
}

void AnimatorSystem::AddAnimator(Animator& animator) {
    AddOnce(animators_, animator);
}

void AnimatorSystem::RemoveAnimator(const Animator& animator) {
    Remove(animators_, animator);
}

void AnimatorSystem::AddAnimation(Animation& animation) {
    AddOnce(animations_, animation);
}

void AnimatorSystem::RemoveAnimation(const Animation& animation) {
    Remove(animations_, animation);
}

void AnimatorSystem::OnFixedStep(float fixedDeltaTime) {
    DropDestroyed(animators_);
    // Adding to or erasing from a vector can invalidate its iterators, so the loop walks a copy;
    // an animator added during a step waits for the next one.
    std::vector<Ref<Animator>> stepping = animators_;
    for (const Ref<Animator>& ref : stepping) {
        // Null when an earlier animator's step destroyed this one after the pruning above.
        Animator* animator = ref.Resolve();
        if (animator != nullptr && animator->updateMode == AnimatorUpdateMode::AnimatePhysics) {
            animator->Step(fixedDeltaTime);
        }
    }
}

void AnimatorSystem::OnAnimate(float deltaTime) {
    DropDestroyed(animators_);
    DropDestroyed(animations_);
    // Copies: a callback may enable or disable animators while the others step.
    std::vector<Ref<Animator>> stepping = animators_;
    for (const Ref<Animator>& ref : stepping) {
        Animator* animator = ref.Resolve();
        if (animator == nullptr || animator->updateMode == AnimatorUpdateMode::AnimatePhysics) {
            continue;
        }
        bool unscaled = animator->updateMode == AnimatorUpdateMode::UnscaledTime;
        animator->Step(unscaled ? Time::unscaledDeltaTime() : deltaTime);
    }
    // Copied only after the animators have stepped, so a clip player added by one of their
    // callbacks still plays in this frame.
    std::vector<Ref<Animation>> playing = animations_;
    for (const Ref<Animation>& ref : playing) {
        if (Animation* animation = ref.Resolve()) {
            animation->Step(deltaTime);
        }
    }
}

}  // namespace engine
