#pragma once

#include "addon/core/SealedSMB.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// An animator state behaviour linked to a component of the scene (its owner, a T), that turns the animator's
// raw callbacks into finer hooks: the entry, the first frame after the entry's transition (post-enter), the
// frames without a transition, the frame the exit transition starts (pre-exit, once per entry), the transition
// frames into and out of the state, and the exit. Derived behaviours override the OnSL hooks and reach their
// owner through `behaviour`, which Initialize sets. Each hook comes in a plain form and a form with the
// controller; the plain one runs first.
template <typename T>
class qvSceneLinkedSMB : public SealedSMB {
public:
    using Animator = engine::Animator;
    using AnimatorStateInfo = engine::AnimatorStateInfo;
    using AnimatorControllerPlayable = engine::AnimatorControllerPlayable;

    engine::Ref<T> behaviour;   // the owner, set by Initialize
    bool isFirstFrame = false;  // the first frame without a transition has happened in this entry
    bool isLastFrame = false;   // the exit transition of this entry has started

    // Links every behaviour of this kind on the animator to `owner`, in the animator's order.
    static void Initialize(Animator& animator, T& owner) {
        for (qvSceneLinkedSMB<T>* linked : animator.GetBehaviours<qvSceneLinkedSMB<T>>()) {
            linked->InternalInitialize(animator, owner);
        }
    }
    void InternalInitialize(Animator& animator, T& owner) {
        behaviour = engine::Ref<T>(&owner);
        OnStart(animator);
    }

    using SealedSMB::OnStateEnter;
    using SealedSMB::OnStateExit;
    using SealedSMB::OnStateMachineEnter;
    using SealedSMB::OnStateMachineExit;
    using SealedSMB::OnStateUpdate;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                      const AnimatorControllerPlayable& controller) override {
        isFirstFrame = false;
        OnSLStateEnter(animator, stateInfo, layerIndex);
        OnSLStateEnter(animator, stateInfo, layerIndex, controller);
    }

    // The order matters: on the first frame without a transition post-enter fires and the no-transition hook
    // does not; it fires from the next frame on.
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                       const AnimatorControllerPlayable& controller) override {
        if (!animator.GetGameObject().IsActiveInHierarchy()) {
            return;
        }
        const bool inTransition = animator.IsInTransition(layerIndex);
        if (inTransition && animator.GetNextAnimatorStateInfo(layerIndex).fullPathHash == stateInfo.fullPathHash) {
            OnSLTransitionToStateUpdate(animator, stateInfo, layerIndex);
            OnSLTransitionToStateUpdate(animator, stateInfo, layerIndex, controller);
        }
        if (!inTransition && isFirstFrame) {
            OnSLStateNoTransitionUpdate(animator, stateInfo, layerIndex);
            OnSLStateNoTransitionUpdate(animator, stateInfo, layerIndex, controller);
        }
        if (inTransition && !isLastFrame && isFirstFrame) {
            isLastFrame = true;
            OnSLStatePreExit(animator, stateInfo, layerIndex);
            OnSLStatePreExit(animator, stateInfo, layerIndex, controller);
        }
        if (!inTransition && !isFirstFrame) {
            isFirstFrame = true;
            OnSLStatePostEnter(animator, stateInfo, layerIndex);
            OnSLStatePostEnter(animator, stateInfo, layerIndex, controller);
        }
        if (inTransition && animator.GetCurrentAnimatorStateInfo(layerIndex).fullPathHash == stateInfo.fullPathHash) {
            OnSLTransitionFromStateUpdate(animator, stateInfo, layerIndex);
            OnSLTransitionFromStateUpdate(animator, stateInfo, layerIndex, controller);
        }
    }

    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                     const AnimatorControllerPlayable& controller) override {
        isLastFrame = false;
        OnSLStateExit(animator, stateInfo, layerIndex);
        OnSLStateExit(animator, stateInfo, layerIndex, controller);
    }

    void OnStateMachineEnter(Animator& animator, int stateMachinePathHash,
                             const AnimatorControllerPlayable& controller) override {
        OnSLStateMachineEnter(animator, stateMachinePathHash);
        OnSLStateMachineEnter(animator, stateMachinePathHash, controller);
    }

    void OnStateMachineExit(Animator& animator, int stateMachinePathHash,
                            const AnimatorControllerPlayable& controller) override {
        OnSLStateMachineExit(animator, stateMachinePathHash);
        OnSLStateMachineExit(animator, stateMachinePathHash, controller);
    }

protected:
    qvSceneLinkedSMB() = default;

    // The hooks, all empty here.
    virtual void OnStart(Animator& /*animator*/) {}
    virtual void OnSLStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnSLStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                                const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnSLTransitionToStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                             int /*layerIndex*/) {}
    virtual void OnSLTransitionToStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                             int /*layerIndex*/, const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnSLStatePostEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                    int /*layerIndex*/) {}
    virtual void OnSLStatePostEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                                    const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnSLStateNoTransitionUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                             int /*layerIndex*/) {}
    virtual void OnSLStateNoTransitionUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                             int /*layerIndex*/, const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnSLStatePreExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnSLStatePreExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                                  const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnSLTransitionFromStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                               int /*layerIndex*/) {}
    virtual void OnSLTransitionFromStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                               int /*layerIndex*/, const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnSLStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnSLStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                               const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnSLStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnSLStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/,
                                       const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnSLStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnSLStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/,
                                      const AnimatorControllerPlayable& /*controller*/) {}
};
