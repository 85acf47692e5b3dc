#pragma once

#include "engine/core/Check.h"
#include "engine/core/Mathf.h"

#include <cmath>

namespace engine {

// A 2D vector or point (screen positions, UI, stick input). Converts to and from Vector3 implicitly
// (see Vector3.h): to Vector3 with z = 0, from Vector3 by dropping z.
// == is approximate: vectors closer than 1e-5 compare equal.
struct Vector2 {
    // Below this magnitude a vector has no direction.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Index 0 is x, 1 is y; anything else is a contract failure and reads x.
    [[nodiscard]] float& operator[](int index) {
        if (!Check(index == 0 || index == 1, "Vector2 index must be 0 or 1")) {
            return x;
        }
        return index == 0 ? x : y;
    }
    [[nodiscard]] float operator[](int index) const {
        if (!Check(index == 0 || index == 1, "Vector2 index must be 0 or 1")) {
            return x;
        }
        return index == 0 ? x : y;
    }

    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when the magnitude is below kEpsilon.
    [[nodiscard]] Vector2 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Zero when the magnitude is below kEpsilon.
    [[nodiscard]] static Vector2 Normalize(Vector2 value);
    [[nodiscard]] static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    [[nodiscard]] static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    [[nodiscard]] static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    [[nodiscard]] static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // See Mathf::SmoothDamp (all six arguments, no shorter form); currentVelocity is the caller's state
    // between calls, maxSpeed caps its length.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Degrees in 0..180; 0 when either vector is (nearly) zero.
    [[nodiscard]] static float Angle(Vector2 from, Vector2 to);
    // Degrees in -180..180, positive when to is counter-clockwise from from.
    [[nodiscard]] static float SignedAngle(Vector2 from, Vector2 to);
    // The vector turned 90 degrees counter-clockwise.
    [[nodiscard]] static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
    // inNormal must be normalized.
    [[nodiscard]] static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        float factor = -2.0f * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
    }
    [[nodiscard]] static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    [[nodiscard]] static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    [[nodiscard]] static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    [[nodiscard]] static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }

    constexpr Vector2& operator+=(Vector2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    constexpr Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    constexpr Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    // Component-wise, as the engine does for Vector2 (Vector3 has no such operator).
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

[[nodiscard]] inline bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace engine
