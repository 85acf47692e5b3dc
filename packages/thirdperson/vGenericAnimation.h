#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <string>

namespace engine {
class Animator;
}

// Plays one named animator state on the character (a taunt, the hero's "Clap") and reports when it has played
// through. Lives on the character beside its Animator; watches the state in Update.
class vGenericAnimation : public engine::Behaviour {
public:
    std::string animationClip;       // the animator state to play
    bool animationEnd = true;        // raise onEndAnimation when the state has played through
    float transitionSeconds = 0.1f;  // cross-fade into the state
    float endExitTime = 0.95f;       // normalized time that counts as the end

    engine::Event<> onPlayAnimation;
    engine::Event<> onEndAnimation;

    // Plays animationClip. Refused (with a warning) when the animator or the state is missing.
    void PlayAnimation();
    // Sets the clip and plays it.
    void PlayAnimationByName(std::string clipName);

    [[nodiscard]] bool IsPlaying() const { return playing_; }

    static void Describe(engine::TypeTable<vGenericAnimation>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void FinishAnimation();

    engine::Ref<engine::Animator> animator_;
    bool playing_ = false;
    bool entered_ = false;  // the state has started playing
};
