/*
 * Answers time queries from the engine clock, or from its unscaled values while IsUnscaledMode
 * holds, and runs slow motion. SetMotionTimeScale saves the physics step in baseFixedDeltaTime_ on
 * its first call, and ResetMotionTimeScale puts it back and clears it. All state is static, so
 * every caller shares one clock and one saved step.
 */
#include "addon/core/qvTime.h"

#include "addon/core/QIXMath.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

#include <cmath>

using namespace engine;

bool qvTime::IsUnscaledMode() {
    return Time::timeScale() != 1.0f && UseUnscaledTime;
}

float qvTime::deltaTime() {
    return IsUnscaledMode() ? Time::unscaledDeltaTime() : Time::deltaTime();
}

float qvTime::smoothDeltaTime() {
    // Unscaled mode uses the plain unscaled step here, so the value is not smoothed.
    return IsUnscaledMode() ? Time::unscaledDeltaTime() : Time::smoothDeltaTime();
}

float qvTime::fixedDeltaTime() {
    if (!IsUnscaledMode()) {
        return Time::fixedDeltaTime();
    }
    const float scale = Time::timeScale();
    // A step of 0.01 at scale 0.5 spans 0.02 real seconds. The test keeps a paused game from
    // dividing by zero.
    return scale > 0.0f ? Time::fixedDeltaTime() / scale : Time::fixedDeltaTime();
}

float qvTime::time() {
    return IsUnscaledMode() ? Time::unscaledTime() : Time::time();
}

float qvTime::timeScale() {
    return Time::timeScale();
}

void qvTime::SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
}

void qvTime::SetFixedDeltaTime(float seconds) {
    Time::SetFixedDeltaTime(seconds);
}

void qvTime::SetMotionTimeScale(float scale) {
    // Saved once: from 0.02, scale 0.5 gives 0.01 and a following 0.25 gives 0.005, not 0.0025.
    if (!baseFixedDeltaTime_) {
        baseFixedDeltaTime_ = Time::fixedDeltaTime();
    }
    Time::SetTimeScale(scale);
    // A zero step would stop physics for good and leave nothing to divide back by; time scale 0 pauses anyway.
    Time::SetFixedDeltaTime(scale > 0.0f ? *baseFixedDeltaTime_ * scale : *baseFixedDeltaTime_);
}

void qvTime::ResetMotionTimeScale() {
    if (baseFixedDeltaTime_) {
        Time::SetFixedDeltaTime(*baseFixedDeltaTime_);
        baseFixedDeltaTime_.reset();
    }
    Time::SetTimeScale(1.0f);
}

float qvTime::GetNormalizedTime(const Animator& animator, int layer, int digits) {
    const AnimatorStateInfo info = animator.IsInTransition(layer) ? animator.GetNextAnimatorStateInfo(layer)
                                                                  : animator.GetCurrentAnimatorStateInfo(layer);
    // Looping states count past 1, so 2.25 becomes 0.25 of the third pass.
    const float pass = info.normalizedTime - std::floor(info.normalizedTime);
    return QIXMath::Round(pass, digits);
}
