/*
 * Provides a four-float value type whose arithmetic, lengths and comparisons treat w like the
 * other three components. Everything is defined inline, and most of it can run at compile time;
 * functions that take a square root or call Check are the exceptions. Lengths and equality both
 * rest on Dot through sqrMagnitude, and the compound operators rest on the binary ones. Operations
 * return new values, apart from Set, the void Normalize, the compound operators and writes through
 * the mutable index.
 */
#pragma once

#include "engine/core/Check.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cmath>

namespace engine {

// A 4D vector: matrix rows and columns, homogeneous points, shader-style parameters. Converts implicitly
// to and from Vector3 and Vector2 (missing components are 0, extra ones are dropped).
// == is approximate: vectors closer than 1e-5 compare equal.
struct Vector4 {
    // Serves two rules: the length at or below which Normalize gives zero, and the distance under
    // which == holds.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // w stays 0 here, so a homogeneous point that a matrix should translate needs the
    // four-argument form with w = 1.
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector4(float x, float y) : x(x), y(y) {}
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector4 zero;
    static const Vector4 one;

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Index 0..3 is x, y, z, w; anything else is a contract failure and reads x.
    [[nodiscard]] float& operator[](int index) {
        if (!Check(index >= 0 && index <= 3, "Vector4 index must be 0..3")) {
            return x;
        }
        // Pointers are needed because the caller gets a reference to the member itself; the const
        // overload can index a copy of the values.
        float* components[] = {&x, &y, &z, &w};
        return *components[index];
    }
    [[nodiscard]] float operator[](int index) const {
        if (!Check(index >= 0 && index <= 3, "Vector4 index must be 0..3")) {
            return x;
        }
        const float components[] = {x, y, z, w};
        return components[index];
    }

    [[nodiscard]] constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when the magnitude is below kEpsilon.
    [[nodiscard]] Vector4 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Zero when the magnitude is below kEpsilon.
    [[nodiscard]] static Vector4 Normalize(Vector4 value) {
        float length = value.magnitude();
        // w counts towards the length, so this is no perspective divide: (0, 0, 3, 4) has length 5
        // and becomes (0, 0, 0.6, 0.8).
        if (length <= kEpsilon) {
            return zero;
        }
        return value / length;
    }
    [[nodiscard]] static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    [[nodiscard]] static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    [[nodiscard]] static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t may lie outside 0..1 and extrapolates: from 0 to 10 with t = 1.5 gives 15. Lerp clamps t
    // first and would give 10.
    [[nodiscard]] static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    [[nodiscard]] static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        Vector4 toTarget = target - current;
        float distance = toTarget.magnitude();
        // The zero test matters for a negative delta: 0 <= -1 is false, and the step below would
        // divide by zero. A negative delta at any other distance moves away from target.
        if (distance <= maxDistanceDelta || distance == 0.0f) {
            return target;
        }
        return current + toTarget / distance * maxDistanceDelta;
    }
    // Zero when b is zero.
    [[nodiscard]] static constexpr Vector4 Project(Vector4 a, Vector4 b) {
        float sqrLength = Dot(b, b);
        if (sqrLength == 0.0f) {
            return zero;
        }
        // b need not be unit length: a = (2, 2, 0, 0) on b = (4, 0, 0, 0) gives 8 / 16 = 0.5, so
        // the result is (2, 0, 0, 0).
        return b * (Dot(a, b) / sqrLength);
    }
    [[nodiscard]] static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    [[nodiscard]] static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    [[nodiscard]] static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    // The argument is a copy, so adding a vector to itself works.
    constexpr Vector4& operator+=(Vector4 other) {
        *this = *this + other;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 other) {
        *this = *this - other;
        return *this;
    }
    constexpr Vector4& operator*=(float d) {
        *this = *this * d;
        return *this;
    }
    constexpr Vector4& operator/=(float d) {
        *this = *this / d;
        return *this;
    }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    // The squared distance is tested against 1e-10, which avoids a root. Closeness does not chain:
    // a may equal b and b equal c while a and c differ, so this does not suit hashing or sorted
    // keys. A NaN component makes a vector unequal even to itself.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
};

// Defined after the struct because a constexpr member of type Vector4 needs the complete type.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

[[nodiscard]] inline bool IsFinite(Vector4 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

}  // namespace engine
