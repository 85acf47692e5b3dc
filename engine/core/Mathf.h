#pragma once

#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar maths with the conventions game code was written against: angles in degrees, Sign(0) == 1,
// Round and RoundToInt round half to even, Repeat and PingPong wrap into [0, length].
// The int overloads of Clamp, Min, Max and Abs are templates that only match when every argument is
// already an int, so Clamp(someFloat, 0, 1) picks the float version instead of being ambiguous.
struct Mathf final {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), not the machine epsilon; comparisons use Approximately.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    [[nodiscard]] static constexpr float Clamp(float value, float min, float max) {
        if (value < min) {
            return min;
        }
        if (value > max) {
            return max;
        }
        return value;
    }
    template <std::same_as<int> Int>
    [[nodiscard]] static constexpr int Clamp(Int value, Int min, Int max) {
        if (value < min) {
            return min;
        }
        if (value > max) {
            return max;
        }
        return value;
    }
    [[nodiscard]] static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    [[nodiscard]] static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    [[nodiscard]] static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Interpolates along the shorter way round, so LerpAngle(350, 10, 0.5) is 360, not 180.
    [[nodiscard]] static float LerpAngle(float a, float b, float t);
    // 0 when a == b rather than a division by zero.
    [[nodiscard]] static constexpr float InverseLerp(float a, float b, float value) {
        if (a == b) {
            return 0.0f;
        }
        return Clamp01((value - a) / (b - a));
    }
    // Hermite ease between from and to, t clamped to 0..1.
    [[nodiscard]] static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // A negative maxDelta moves away from target.
    [[nodiscard]] static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }
    [[nodiscard]] static float MoveTowardsAngle(float current, float target, float maxDelta);

    // Critically damped spring towards target. currentVelocity is the caller's state between calls
    // (units per second); smoothTime is roughly the seconds to reach the target; maxSpeed caps the speed
    // (Mathf::Infinity for no cap); deltaTime is this step's seconds. Never overshoots the target.
    // There is deliberately no shorter overload: the engine's five-argument form ends in maxSpeed, so a
    // five-argument form ending in deltaTime would silently misread ported calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    // SmoothDamp on the shorter way round, for angles in degrees.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                                 float deltaTime);

    // abs(a - b) below a millionth of the larger magnitude, or below a few denormals near zero.
    [[nodiscard]] static bool Approximately(float a, float b) {
        return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    // t wrapped into [0, length]; also right for negative t.
    [[nodiscard]] static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Goes 0 -> length -> 0 as t rises through 2 * length.
    [[nodiscard]] static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // The shortest signed turn from current to target in degrees, in (-180, 180].
    [[nodiscard]] static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return delta;
    }

    // 1 for zero and positive values, -1 for negative ones (and NaN).
    [[nodiscard]] static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    [[nodiscard]] static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    template <std::same_as<int> Int>
    [[nodiscard]] static constexpr int Abs(Int value) {
        return value < 0 ? -value : value;
    }

    [[nodiscard]] static constexpr float Min(float a, float b) { return a < b ? a : b; }
    template <std::same_as<int> Int>
    [[nodiscard]] static constexpr int Min(Int a, Int b) {
        return a < b ? a : b;
    }
    // 0 for an empty list.
    [[nodiscard]] static constexpr float Min(std::initializer_list<float> values) { return Pick(values, &Less); }
    [[nodiscard]] static constexpr int Min(std::initializer_list<int> values) { return Pick(values, &LessInt); }
    [[nodiscard]] static constexpr float Max(float a, float b) { return a > b ? a : b; }
    template <std::same_as<int> Int>
    [[nodiscard]] static constexpr int Max(Int a, Int b) {
        return a > b ? a : b;
    }
    // 0 for an empty list.
    [[nodiscard]] static constexpr float Max(std::initializer_list<float> values) { return Pick(values, &Greater); }
    [[nodiscard]] static constexpr int Max(std::initializer_list<int> values) { return Pick(values, &GreaterInt); }

    [[nodiscard]] static float Sqrt(float f) { return std::sqrt(f); }
    [[nodiscard]] static float Pow(float f, float p) { return std::pow(f, p); }
    [[nodiscard]] static float Exp(float power) { return std::exp(power); }
    [[nodiscard]] static float Log(float f) { return std::log(f); }
    [[nodiscard]] static float Log(float f, float base) { return std::log(f) / std::log(base); }
    [[nodiscard]] static float Log10(float f) { return std::log10(f); }
    // Trigonometry is in radians, as the names promise; multiply degrees by Deg2Rad first.
    [[nodiscard]] static float Sin(float radians) { return std::sin(radians); }
    [[nodiscard]] static float Cos(float radians) { return std::cos(radians); }
    [[nodiscard]] static float Tan(float radians) { return std::tan(radians); }
    [[nodiscard]] static float Asin(float f) { return std::asin(f); }
    [[nodiscard]] static float Acos(float f) { return std::acos(f); }
    [[nodiscard]] static float Atan(float f) { return std::atan(f); }
    [[nodiscard]] static float Atan2(float y, float x) { return std::atan2(y, x); }

    [[nodiscard]] static float Floor(float f) { return std::floor(f); }
    [[nodiscard]] static float Ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
    [[nodiscard]] static float Round(float f);
    // The int versions give int's minimum for NaN and for values outside int's range.
    [[nodiscard]] static int FloorToInt(float f);
    [[nodiscard]] static int CeilToInt(float f);
    [[nodiscard]] static int RoundToInt(float f);

    [[nodiscard]] static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two >= value; 0 for values <= 0.
    [[nodiscard]] static constexpr int NextPowerOfTwo(int value) {
        if (value <= 0) {
            return 0;
        }
        int power = 1;
        while (power < value && power < (1 << 30)) {
            power <<= 1;
        }
        return power;
    }

private:
    static constexpr bool Less(float a, float b) { return a < b; }
    static constexpr bool Greater(float a, float b) { return a > b; }
    static constexpr bool LessInt(int a, int b) { return a < b; }
    static constexpr bool GreaterInt(int a, int b) { return a > b; }

    template <typename T>
    static constexpr T Pick(std::initializer_list<T> values, bool (*better)(T, T)) {
        if (values.size() == 0) {
            return T{};
        }
        T best = *values.begin();
        for (T value : values) {
            if (better(value, best)) {
                best = value;
            }
        }
        return best;
    }
};

}  // namespace engine
