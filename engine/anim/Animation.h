#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <typename T>
class TypeTable;

// One clip's playback inside an Animation player.
struct AnimationState {
    std::string name;
    Ref<AnimationClip> clip;
    float time = 0.0f;  // seconds played; keeps growing across loops
    float speed = 1.0f;
    float weight = 0.0f;                    // blend share, 0..1; moves during a CrossFade
    bool enabled = false;                   // playing
    WrapMode wrapMode = WrapMode::Default;  // Default: the clip's, then the player's, then Once

    // The clip's length in seconds; 0 without a clip.
    [[nodiscard]] float GetLength() const;
    [[nodiscard]] float GetNormalizedTime() const;

private:
    friend class Animation;
    float fadeTarget = 1.0f;
    float fadeSpeed = 0.0f;    // weight per second; 0: no fade running
    bool justStarted = false;  // its start-time events fire at the next step
};

// The legacy clip player: plays named clips one at a time (or two while cross-fading), fires their timed
// events on this object through SendMessage, and tells how long each clip is. Stepped by the AnimatorSystem
// after the animators. A clip that does not loop (Once) stops and rewinds at its end; ClampForever holds its
// end and keeps playing.
class Animation final : public Behaviour {
public:
    // Design fields.
    Ref<AnimationClip> clip;  // the default clip
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true;  // plays the default clip at Start
    WrapMode wrapMode = WrapMode::Default;

    // Plays the default clip.
    bool Play();
    // Stops every other clip; a clip already playing goes on without rewinding. False (with a warning) for a
    // name the player does not have.
    bool Play(std::string_view clipName);
    // Fades the clip in over `fadeLength` seconds while the others fade out and stop.
    void CrossFade(std::string_view clipName, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view clipName);
    // Adds (or replaces) a clip under a name of its own.
    void AddClip(Ref<AnimationClip> animationClip, std::string name);
    // Also takes it out of `clip` and `clips`.
    void RemoveClip(std::string_view clipName);
    // One playback step; the AnimatorSystem calls it.
    void Step(float deltaTime);

    [[nodiscard]] bool IsPlaying(std::string_view clipName) const;
    [[nodiscard]] bool IsPlayingAny() const;
    [[nodiscard]] int GetClipCount() const;
    // The clip's length in seconds; 0 with a warning for a name the player does not have.
    [[nodiscard]] float GetClipLength(std::string_view clipName) const;
    // nullptr when absent. Valid until clips are added or removed.
    [[nodiscard]] AnimationState* FindState(std::string_view clipName);
    [[nodiscard]] const AnimationState* FindState(std::string_view clipName) const;

    static void Describe(TypeTable<Animation>& table);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureStates() const;
    [[nodiscard]] const AnimationState* FindStateNamed(std::string_view clipName) const;
    void AddStateFor(Ref<AnimationClip> animationClip, std::string name) const;
    [[nodiscard]] WrapMode ResolveWrapMode(const AnimationState& state) const;
    void StepState(std::size_t index, float deltaTime);
    void FireEvents(const AnimationState& state, float from, bool includeFrom);
    [[nodiscard]] const AnimationState* FindStateOrWarn(std::string_view operation, std::string_view clipName) const;

    // Follows the clip fields lazily (see EnsureStates), which is why queries may add to it.
    mutable std::vector<AnimationState> states_;
};

}  // namespace engine
