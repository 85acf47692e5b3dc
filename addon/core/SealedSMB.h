#pragma once

#include "addon/core/qvStateMachineBehaviour.h"

// The base of behaviours that take the animator's callbacks in their second form only (with the controller):
// the plain enter, update and exit of a state and of a state machine are empty here and cannot be overridden,
// so a derived class cannot half-handle a callback in the wrong form.
class SealedSMB : public qvStateMachineBehaviour {
public:
    using qvStateMachineBehaviour::OnStateEnter;
    using qvStateMachineBehaviour::OnStateExit;
    using qvStateMachineBehaviour::OnStateMachineEnter;
    using qvStateMachineBehaviour::OnStateMachineExit;
    using qvStateMachineBehaviour::OnStateUpdate;

    void OnStateEnter(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*stateInfo*/,
                      int /*layerIndex*/) final {}
    void OnStateUpdate(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*stateInfo*/,
                       int /*layerIndex*/) final {}
    void OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*stateInfo*/,
                     int /*layerIndex*/) final {}
    void OnStateMachineEnter(engine::Animator& /*animator*/, int /*stateMachinePathHash*/) final {}
    void OnStateMachineExit(engine::Animator& /*animator*/, int /*stateMachinePathHash*/) final {}

protected:
    SealedSMB() = default;
};
