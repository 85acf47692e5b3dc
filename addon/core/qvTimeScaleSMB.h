#pragma once

#include "addon/core/StateTriggerRule.h"
#include "addon/core/qvStateMachineBehaviour.h"

namespace engine {
template <typename T>
class StateMachineBehaviourTable;
}

// Changes the game's time scale when its state is entered, passes a point of its normalized time, or is left:
// slow motion for a finishing blow, and back. Attached to animator states in controller data.
class qvTimeScaleSMB : public qvStateMachineBehaviour {
public:
    using TriggerType = StateTriggerType;

    TriggerType triggerType = TriggerType::EnterState;
    float normalizedTime = 0.5f;  // the point of each pass (0..1) a NormalizedTime behaviour fires at
    float targetTimeScale = 1.0f;
    bool hasTriggered = false;  // fired in this entry of the state

    qvTimeScaleSMB() = default;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    using qvStateMachineBehaviour::OnStateEnter;
    using qvStateMachineBehaviour::OnStateExit;
    using qvStateMachineBehaviour::OnStateUpdate;

    virtual void SetTimeScale();

    static void Describe(engine::StateMachineBehaviourTable<qvTimeScaleSMB>& table);
};
