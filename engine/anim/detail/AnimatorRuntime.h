#pragma once

// The animator's runtime state, shared by its sources: Animator.cpp (the controller, the step through states and
// transitions, play requests, state queries) and AnimatorParameters.cpp (parameters by name and hash).
// Engine animation sources only.

#include "engine/anim/Animator.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Animator::PlayingState {
    int state = -1;
    double normalizedTime = 0.0;
    double previousNormalizedTime = 0.0;
    [[nodiscard]] bool IsPlaying() const { return state >= 0; }
};

struct Animator::PlayRequest {
    int state = -1;
    bool crossFade = false;
    bool keepIfPlaying = false;  // a Play without a time on the state that already plays
    double startTime = 0.0;      // normalized, or seconds with startInSeconds
    bool startInSeconds = false;
    double fadeDuration = 0.0;  // seconds, or a fraction of the source's length without fixedDuration
    bool fixedDuration = true;
    double fadeProgress = 0.0;  // 0..1: where the fade starts
};

struct Animator::LayerRuntime {
    PlayingState current;
    PlayingState next;  // the state faded to, while a cross-fade runs
    double fadeSeconds = 0.0;
    double fadeElapsed = 0.0;
    float weight = 1.0f;
    std::optional<PlayRequest> request;
    std::vector<std::vector<StateMachineBehaviour*>> stateBehaviours;  // per state, owned by behaviours_
};

struct Animator::ParameterValue {
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
    float dampVelocity = 0.0f;
};

namespace animator_detail {

// How a state or parameter asked for by hash or by name is named in a warning.
inline std::string HashLabel(int hash) {
    return fmt::format("with hash {}", hash);
}

inline std::string NameLabel(std::string_view name) {
    return fmt::format("'{}'", name);
}

}  // namespace animator_detail
}  // namespace engine
