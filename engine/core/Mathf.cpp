#include "engine/core/Mathf.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Conversions follow what x86 hardware truncation gives (int's minimum when the value does not fit),
// because a plain cast of NaN or of a huge float to int is undefined in C++.
int ToIntOrMinimum(float whole) {
    constexpr float kTwoTo31 = 2147483648.0f;
    if (!(whole >= -kTwoTo31 && whole < kTwoTo31)) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

}  // namespace

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float deltaAngle = DeltaAngle(current, target);
    if (-maxDelta < deltaAngle && deltaAngle < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + deltaAngle, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    // A cheap approximation of exp(-omega * deltaTime), good for the step sizes games use.
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float originalTarget = target;

    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Landing past the target snaps onto it and stops. The velocity there is (output - target) / deltaTime,
    // which is always zero; writing the zero directly avoids 0 / 0 when a paused game passes deltaTime 0.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Round(float f) {
    float below = std::floor(f);
    float fraction = f - below;
    if (fraction < 0.5f) {
        return below;
    }
    if (fraction > 0.5f) {
        return below + 1.0f;
    }
    bool belowIsEven = std::fmod(below, 2.0f) == 0.0f;
    return belowIsEven ? below : below + 1.0f;
}

int Mathf::FloorToInt(float f) {
    return ToIntOrMinimum(std::floor(f));
}

int Mathf::CeilToInt(float f) {
    return ToIntOrMinimum(std::ceil(f));
}

int Mathf::RoundToInt(float f) {
    return ToIntOrMinimum(Round(f));
}

}  // namespace engine
