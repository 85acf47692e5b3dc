#pragma once

#include <optional>

namespace engine {
class Animator;
}

// The add-on's clock: the engine's, or, while the game runs at another time scale and UseUnscaledTime is set,
// its unscaled counterpart, so an ability can keep full speed through a slow-motion moment. Also the slow-motion
// switch itself, which scales the physics step with the time scale.
class qvTime final {
public:
    qvTime() = delete;

    static inline bool UseUnscaledTime = false;

    // The time scale is not 1 and UseUnscaledTime is set.
    [[nodiscard]] static bool IsUnscaledMode();
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float smoothDeltaTime();
    // Seconds of one physics step; in unscaled mode the real seconds it spans.
    [[nodiscard]] static float fixedDeltaTime();
    [[nodiscard]] static float time();
    [[nodiscard]] static float timeScale();
    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);

    // Slow (or fast) motion: the time scale becomes `scale` and the physics step the step from before any motion
    // scale times `scale`, so repeated calls do not compound. A scale of 0 pauses and keeps that step.
    static void SetMotionTimeScale(float scale);
    // Time scale 1 and the physics step from before the first SetMotionTimeScale.
    static void ResetMotionTimeScale();
    [[nodiscard]] static bool HasMotionTimeScale() { return baseFixedDeltaTime_.has_value(); }

    // The playing (or, in a transition, the coming) state's position in its current pass, 0..1, rounded to
    // `digits` decimals.
    [[nodiscard]] static float GetNormalizedTime(const engine::Animator& animator, int layer, int digits);

private:
    // The physics step before slow motion began; empty outside slow motion.
    static inline std::optional<float> baseFixedDeltaTime_;
};
