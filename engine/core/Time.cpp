/*
 * Advances one process-wide clock and answers time queries from it. BeginFrame adds a frame to
 * real and scaled time; after it, TryBeginFixedStep answers true until fixed time has caught up
 * with scaled time. From each true until EndFixedStep, deltaTime, time and timeAsDouble answer
 * with the fixed values.
 */
#include "engine/core/Time.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct ClockState {
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = Time::kDefaultFixedDeltaTime;
    float maximumDeltaTime = Time::kDefaultMaximumDeltaTime;
    float timeScale = 1.0f;
    int frameCount = 0;
    int fixedStepsThisFrame = 0;
    bool inFixedStep = false;
};

// The engine runs one frame loop at a time; its clock is process-wide like the log.
ClockState& State() {
    static ClockState state;
    return state;
}

// Fixed steps use exact multiples of the step so that 50 steps of 0.02 s land on 1 s without drift.
constexpr double kFixedStepTolerance = 1e-7;

}  // namespace

float Time::deltaTime() {
    const ClockState& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}

float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return State().smoothDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    // The negated comparison refuses NaN along with zero and negatives. A step of 0 would leave
    // TryBeginFixedStep answering true for ever.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogWarning("Time.SetFixedDeltaTime: {} is not a positive step; keeping {}", seconds,
                          State().fixedDeltaTime);
        return;
    }
    State().fixedDeltaTime = seconds;
}

float Time::maximumDeltaTime() {
    return State().maximumDeltaTime;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogWarning("Time.SetMaximumDeltaTime: {} is not a positive time", seconds);
        return;
    }
    State().maximumDeltaTime = seconds;
}

float Time::timeScale() {
    return State().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Zero is accepted: scaled time then stands still while the unscaled times run on.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Debug::LogWarning("Time.SetTimeScale: {} is not a valid time scale; keeping {}", scale, State().timeScale);
        return;
    }
    State().timeScale = scale;
}

float Time::time() {
    const ClockState& s = State();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}

double Time::timeAsDouble() {
    const ClockState& s = State();
    return s.inFixedStep ? s.fixedTime : s.time;
}

float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return State().realtime;
}
int Time::frameCount() {
    return State().frameCount;
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}

// Also puts the fixed step, the frame limit and the time scale back to their defaults.
void TimeClock::Reset() {
    State() = ClockState{};
}

void TimeClock::BeginFrame(double realSeconds) {
    ClockState& s = State();
    realSeconds = std::max(0.0, realSeconds);
    s.unscaledDeltaTime = static_cast<float>(realSeconds);
    s.unscaledTime += realSeconds;
    s.realtime += realSeconds;
    // A long hitch is clamped so the game does not jump (and fixed steps do not pile up).
    double scaled = std::min(realSeconds, static_cast<double>(s.maximumDeltaTime)) * s.timeScale;
    // With the default limit and scale 1, a 2 s hitch adds only 1/3 s here, but the full 2 s to
    // the unscaled times.
    s.deltaTime = static_cast<float>(scaled);
    s.time += scaled;
    // Moves a fifth of the way to the new delta: 0.020 followed by a 0.030 frame gives 0.022. The
    // count is still 0 on the first frame, which is taken whole.
    s.smoothDeltaTime = s.frameCount == 0 ? s.deltaTime : s.smoothDeltaTime + (s.deltaTime - s.smoothDeltaTime) * 0.2f;
    s.fixedStepsThisFrame = 0;
    ++s.frameCount;
}

// Pair each true with EndFixedStep, or the rest of the frame goes on reading fixed time.
bool TimeClock::TryBeginFixedStep() {
    ClockState& s = State();
    double next = s.fixedTime + s.fixedDeltaTime;
    // Without the tolerance, a step whose sum rounds to just above the scaled time would slip to
    // the next frame.
    if (next > s.time + kFixedStepTolerance) {
        return false;
    }
    s.fixedTime = next;
    s.inFixedStep = true;
    ++s.fixedStepsThisFrame;
    return true;
}

void TimeClock::EndFixedStep() {
    State().inFixedStep = false;
}

}  // namespace engine
