/*
 * Plays a random clip from a lazily made audio object when the state callback chosen by
 * triggerType comes round. The callbacks only decide the moment, through StateTriggerRule, and
 * PlayClip does the rest. The audio object is kept in audioSourceObject, so later firings share
 * one source.
 */
#include "addon/core/qvTriggerSoundSMB.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviourTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

using namespace engine;

void qvTriggerSoundSMB::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    hasTriggered = false;
    if (StateTriggerRule::FiresOnEnter(triggerType)) {
        PlayClip(animator);
    }
}

void qvTriggerSoundSMB::OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    if (StateTriggerRule::FiresOnUpdate(triggerType, normalizedTime, stateInfo, hasTriggered)) {
        PlayClip(animator);
    }
}

void qvTriggerSoundSMB::OnStateExit(Animator& animator, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    if (StateTriggerRule::FiresOnExit(triggerType)) {
        PlayClip(animator);
    }
}

void qvTriggerSoundSMB::PlayClip(Animator& animator) {
    const GameObject* source = audioSourcePrefab.Resolve();
    // Checked before anything is made: an empty list would leave no valid index to draw below.
    if (source == nullptr || clipList.empty()) {
        return;
    }
    if (!audioSourceObject) {
        // The animator's position is read just this once; later firings do not move the object.
        audioSourceObject =
            Ref<GameObject>(Instantiate(*source, animator.GetTransform().GetPosition(), Quaternion::identity));
    }
    AudioSource* player = audioSourceObject->GetComponent<AudioSource>();
    if (player == nullptr) {
        return;
    }
    // The int arguments select the whole-number draw. With three clips it is Range(0, 3), which
    // relies on the upper bound being left out to stay within 0..2.
    const Ref<AudioClip> clip = clipList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clipList.size())))];
    // A randomPitchRange of 0.2 gives a pitch between 0.8 and 1.2, and 0 always gives the normal
    // pitch.
    player->pitch = Random::Range(1.0f - randomPitchRange, 1.0f + randomPitchRange);
    player->PlayOneShot(clip);
}

void qvTriggerSoundSMB::Describe(StateMachineBehaviourTable<qvTriggerSoundSMB>& table) {
    table.Base<qvStateMachineBehaviour>();
    table.Field("triggerType", &qvTriggerSoundSMB::triggerType);
    table.Field("normalizedTime", &qvTriggerSoundSMB::normalizedTime);
    table.Field("audioSourcePrefab", &qvTriggerSoundSMB::audioSourcePrefab);
    table.Field("clipList", &qvTriggerSoundSMB::clipList);
    table.Field("randomPitchRange", &qvTriggerSoundSMB::randomPitchRange);
    table.Field("audioSourceObject", &qvTriggerSoundSMB::audioSourceObject);
    table.Field("hasTriggered", &qvTriggerSoundSMB::hasTriggered);
}
