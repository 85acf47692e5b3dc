#pragma once

struct qvCrossFadeData;
namespace engine {
class Animator;
}

// Starts an animator's cross-fade from a stored record.
class qvCrossFadeExtension final {
public:
    qvCrossFadeExtension() = delete;

    // Over `transitionDuration` of the playing state's length.
    static void CrossFade(engine::Animator& animator, const qvCrossFadeData& settings);
    // Over `transitionDuration` seconds; `timeOffset` is seconds into the state.
    static void CrossFadeInFixedTime(engine::Animator& animator, const qvCrossFadeData& settings);
};
