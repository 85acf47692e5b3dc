/*
 * Keeps one playback state per clip name and advances the states on each Step: the fade moves
 * first, then the time, then the clip may end, and last the events it passed are sent.
 * EnsureStates builds the states lazily from the clip fields, and lookups run it first. Play and
 * CrossFade only set flags, weights and fade targets, which the next Step acts on. Enabling and
 * disabling the component joins it to and takes it from the AnimatorSystem. Event handlers may
 * change the player, so the stepping code does not rely on a state after sending.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationEventTimeline.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/TypeTable.h"

#include <algorithm>

namespace engine {

float AnimationState::GetLength() const {
    const AnimationClip* resolved = clip.Resolve();
    return resolved != nullptr ? resolved->length : 0.0f;
}

float AnimationState::GetNormalizedTime() const {
    // Time is not wrapped, so a looping clip goes past 1: 5 seconds into a 2 second clip gives
    // 2.5. A missing or empty clip gives 0 instead of a division by zero.
    float length = GetLength();
    return length > 0.0f ? time / length : 0.0f;
}

void Animation::Start() {
    if (playAutomatically && clip.IsValid()) {
        Play();
    }
}

void Animation::OnEnable() {
    AnimatorSystem::Get().AddAnimation(*this);
}

void Animation::OnDisable() {
    // TryGet may give nullptr, in which case there is no system left to leave.
    if (AnimatorSystem* system = AnimatorSystem::TryGet()) {
        system->RemoveAnimation(*this);
    }
}

bool Animation::Play() {
    const AnimationClip* defaultClip = clip.Resolve();
    if (defaultClip == nullptr) {
        Debug::LogWarning("Animation.Play: '{}' has no default clip", GetGameObject().GetName());
        return false;
    }
    return Play(defaultClip->GetName());
}

bool Animation::Play(std::string_view clipName) {
    if (FindStateOrWarn("Play", clipName) == nullptr) {
        return false;
    }
    for (AnimationState& state : states_) {
        if (state.name != clipName) {
            state.enabled = false;
            state.time = 0.0f;
            state.weight = 0.0f;
            continue;
        }
        // Only a stopped clip is rewound. One that is already playing keeps its time, but its
        // weight jumps to 1 and its fade is cancelled, so Play also cuts a running CrossFade
        // short.
        if (!state.enabled) {
            state.enabled = true;
            state.time = 0.0f;
            state.justStarted = true;
        }
        state.weight = 1.0f;
        state.fadeTarget = 1.0f;
        state.fadeSpeed = 0.0f;
    }
    return true;
}

void Animation::CrossFade(std::string_view clipName, float fadeLength) {
    if (FindStateOrWarn("CrossFade", clipName) == nullptr) {
        return;
    }
    // Without a positive length there is no fade speed to compute, so this becomes a hard switch.
    if (fadeLength <= 0.0f) {
        Play(clipName);
        return;
    }
    // Speed for a full 0 to 1 change: 0.5 seconds gives 2 per second. A clip that is already at
    // weight 0.5 therefore arrives in half the time.
    float fadeSpeed = 1.0f / fadeLength;
    for (AnimationState& state : states_) {
        if (state.name == clipName) {
            if (!state.enabled) {
                state.enabled = true;
                state.time = 0.0f;
                state.weight = 0.0f;
                state.justStarted = true;
            }
            state.fadeTarget = 1.0f;
            state.fadeSpeed = fadeSpeed;
        } else if (state.enabled) {
            // Fading clips stay enabled here; StepState stops them once their weight reaches 0.
            state.fadeTarget = 0.0f;
            state.fadeSpeed = fadeSpeed;
        }
    }
}

void Animation::Stop() {
    EnsureStates();
    for (AnimationState& state : states_) {
        state.enabled = false;
        state.time = 0.0f;
        state.weight = 0.0f;
        state.fadeSpeed = 0.0f;
    }
}

void Animation::Stop(std::string_view clipName) {
    AnimationState* state = FindState(clipName);
    if (state == nullptr) {
        Debug::LogWarning("Animation.Stop: '{}' has no clip '{}'", GetGameObject().GetName(), clipName);
        return;
    }
    state->enabled = false;
    state->time = 0.0f;
    state->weight = 0.0f;
    state->fadeSpeed = 0.0f;
}

void Animation::AddClip(Ref<AnimationClip> animationClip, std::string name) {
    if (!animationClip.IsValid()) {
        Debug::LogWarning("Animation.AddClip: no clip given for '{}' on '{}'", name, GetGameObject().GetName());
        return;
    }
    EnsureStates();
    // Names must stay unique, because lookups return the first match.
    RemoveClip(name);
    AddStateFor(animationClip, std::move(name));
}

void Animation::RemoveClip(std::string_view clipName) {
    auto named = [clipName](const Ref<AnimationClip>& listed) {
        const AnimationClip* resolved = listed.Resolve();
        return resolved != nullptr && resolved->GetName() == clipName;
    };
    // The fields are cleared along with the state, or EnsureStates would add the clip again on the
    // next call. Fields match by the clip's own name and states by the name they were given, which
    // may differ after AddClip.
    if (named(clip)) {
        clip = {};
    }
    std::erase_if(clips, named);
    std::erase_if(states_, [clipName](const AnimationState& state) { return state.name == clipName; });
}

void Animation::Step(float deltaTime) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    EnsureStates();
    // By index: an event may add or remove clips while the states step.
    for (std::size_t i = 0; i < states_.size() && IsActiveAndEnabled(); ++i) {
        StepState(i, deltaTime);
    }
}

void Animation::StepState(std::size_t index, float deltaTime) {
    AnimationState& state = states_[index];
    float length = state.GetLength();
    // Skipping empty clips also protects FireEvents, which divides by the length.
    if (!state.enabled || length <= 0.0f) {
        return;
    }
    if (state.fadeSpeed > 0.0f) {
        state.weight = Mathf::MoveTowards(state.weight, state.fadeTarget, state.fadeSpeed * deltaTime);
        // The exact comparison relies on MoveTowards stopping on the target and not passing it.
        if (state.weight == state.fadeTarget) {
            state.fadeSpeed = 0.0f;
        }
    }
    // Both tests are needed: a clip that is just fading in can also have weight 0, but its target
    // is 1.
    bool fadedOut = state.fadeTarget == 0.0f && state.weight == 0.0f;
    float from = state.time;
    // Reads and clears the flag together, so events at the start time are included for one step
    // only.
    bool includeFrom = std::exchange(state.justStarted, false);
    state.time += deltaTime * state.speed;
    WrapMode mode = ResolveWrapMode(state);
    // Only Once ends by itself; in the other modes time keeps growing past the length.
    bool endsHere = mode == WrapMode::Once && state.time >= length;
    // The copy keeps the end time that the reset below wipes: a 2 second clip going from 1.9 to
    // 2.05 still reports 2.05. It also stays valid if a handler adds or removes clips, which can
    // leave `state` dangling.
    AnimationState snapshot = state;
    // The reset comes before the events, so a handler that plays this clip again starts it afresh
    // and is not undone afterwards.
    if (endsHere || fadedOut) {
        state.enabled = false;
        state.time = 0.0f;
        state.weight = 0.0f;
    }
    FireEvents(snapshot, from, includeFrom);
}

void Animation::FireEvents(const AnimationState& state, float from, bool includeFrom) {
    const AnimationClip* played = state.clip.Resolve();
    if (played == nullptr || played->GetEvents().empty()) {
        return;
    }
    WrapMode mode = ResolveWrapMode(state);
    AnimationEventTimeline::Span span;
    // Times become clip lengths and may exceed 1: with a 2 second clip, 3.9 to 4.1 becomes 1.95 to
    // 2.05, a span that crosses a loop boundary.
    span.from = static_cast<double>(from) / played->length;
    span.to = static_cast<double>(state.time) / played->length;
    span.includeFrom = includeFrom;
    span.looping = mode == WrapMode::Loop || mode == WrapMode::PingPong;
    for (const AnimationEvent& event : AnimationEventTimeline::CollectPassed(played->GetEvents(), span)) {
        // A handler may disable this component; the remaining events of the step are then dropped.
        if (!IsActiveAndEnabled()) {
            return;
        }
        GetGameObject().SendMessage(event.functionName, event.argument, true);
    }
}

bool Animation::IsPlaying(std::string_view clipName) const {
    const AnimationState* state = FindState(clipName);
    // A clip that is fading out still counts as playing until its weight reaches 0.
    return state != nullptr && state->enabled;
}

bool Animation::IsPlayingAny() const {
    EnsureStates();
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& state) { return state.enabled; });
}

int Animation::GetClipCount() const {
    EnsureStates();
    return static_cast<int>(states_.size());
}

float Animation::GetClipLength(std::string_view clipName) const {
    const AnimationState* state = FindStateOrWarn("GetClipLength", clipName);
    return state != nullptr ? state->GetLength() : 0.0f;
}

AnimationState* Animation::FindState(std::string_view clipName) {
    EnsureStates();
    // Casting const away is allowed because the states themselves are not const objects.
    return const_cast<AnimationState*>(FindStateNamed(clipName));
}

const AnimationState* Animation::FindState(std::string_view clipName) const {
    EnsureStates();
    return FindStateNamed(clipName);
}

void Animation::EnsureStates() const {
    // Clips given through the fields after creation count too, so each call picks up the ones it has not seen.
    auto addMissing = [this](const Ref<AnimationClip>& listed) {
        const AnimationClip* resolved = listed.Resolve();
        // Only adds. References that do not resolve are tried again on the next call, a clip
        // listed twice gets one state, and a clip taken out of the fields by hand keeps its state
        // until RemoveClip.
        if (resolved != nullptr && FindStateNamed(resolved->GetName()) == nullptr) {
            AddStateFor(listed, resolved->GetName());
        }
    };
    addMissing(clip);
    for (const Ref<AnimationClip>& listed : clips) {
        addMissing(listed);
    }
}

const AnimationState* Animation::FindStateNamed(std::string_view clipName) const {
    auto it = std::find_if(states_.begin(), states_.end(),
                           [clipName](const AnimationState& state) { return state.name == clipName; });
    return it != states_.end() ? &*it : nullptr;
}

void Animation::AddStateFor(Ref<AnimationClip> animationClip, std::string name) const {
    AnimationState state;
    state.name = std::move(name);
    state.clip = animationClip;
    // May move the whole vector, so pointers from FindState must not be kept across this.
    states_.push_back(std::move(state));
}

// The first setting that is not Default wins: a Loop clip loops even if the player says
// ClampForever. The result is never Default, so callers can compare it directly.
WrapMode Animation::ResolveWrapMode(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) {
        return state.wrapMode;
    }
    const AnimationClip* played = state.clip.Resolve();
    if (played != nullptr && played->wrapMode != WrapMode::Default) {
        return played->wrapMode;
    }
    return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

const AnimationState* Animation::FindStateOrWarn(std::string_view operation, std::string_view clipName) const {
    const AnimationState* state = FindState(clipName);
    if (state == nullptr) {
        Debug::LogWarning("Animation.{}: '{}' has no clip '{}'", operation, GetGameObject().GetName(), clipName);
    }
    return state;
}

void Animation::Describe(TypeTable<Animation>& table) {
    table.Field("clip", &Animation::clip);
    table.Field("clips", &Animation::clips);
    table.Field("playAutomatically", &Animation::playAutomatically);
    table.Field("wrapMode", &Animation::wrapMode);
    // Play and Stop are overloaded, so the casts pick which version is exposed: Play with a name,
    // and Stop for all clips.
    table.Operation("Play", static_cast<bool (Animation::*)(std::string_view)>(&Animation::Play));
    table.Operation("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

}  // namespace engine
