#pragma once

#include "addon/core/StateTriggerRule.h"
#include "addon/core/qvStateMachineBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class AudioClip;
class GameObject;
template <typename T>
class StateMachineBehaviourTable;
}  // namespace engine

// Plays one of its clips, at a random pitch, when its state is entered, passes a point of its normalized time,
// or is left: footfalls, swooshes. The sound plays from an object made once from its template at the animator's
// position and reused after. Attached to animator states in controller data.
class qvTriggerSoundSMB : public qvStateMachineBehaviour {
public:
    using TriggerType = StateTriggerType;

    TriggerType triggerType = TriggerType::EnterState;
    float normalizedTime = 0.5f;  // the point of each pass (0..1) a NormalizedTime behaviour fires at
    engine::Ref<engine::GameObject> audioSourcePrefab;  // a template with an audio source
    std::vector<engine::Ref<engine::AudioClip>> clipList;
    float randomPitchRange = 0.2f;                      // the pitch is 1 plus or minus up to this
    engine::Ref<engine::GameObject> audioSourceObject;  // made from the template at the first firing
    bool hasTriggered = false;                          // fired in this entry of the state

    qvTriggerSoundSMB() = default;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    using qvStateMachineBehaviour::OnStateEnter;
    using qvStateMachineBehaviour::OnStateExit;
    using qvStateMachineBehaviour::OnStateUpdate;

    virtual void PlayClip(engine::Animator& animator);

    static void Describe(engine::StateMachineBehaviourTable<qvTriggerSoundSMB>& table);
};
