#pragma once

#include "engine/core/Check.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

#include <cmath>
#include <concepts>

namespace engine {

// A 3D vector, point or direction in world units (meters). The world is left-handed with Y up and Z
// forward: right is +X, and a positive turn about +Y takes forward towards right.
// == is approximate: vectors closer than 1e-5 compare equal.
struct Vector3 {
    // Below this magnitude a vector has no direction.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    // Implicit both ways, as game code expects: a Vector2 becomes (x, y, 0), a Vector3 loses z.
    // A template so it only takes a real Vector2: otherwise Vector3(someVector4) would be ambiguous between
    // going through Vector2 and through Vector3.
    template <std::same_as<Vector2> Source>
    constexpr Vector3(Source v) : x(v.x), y(v.y) {}
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    // Index 0 is x, 1 is y, 2 is z; anything else is a contract failure and reads x.
    [[nodiscard]] float& operator[](int index) {
        if (!Check(index >= 0 && index <= 2, "Vector3 index must be 0, 1 or 2")) {
            return x;
        }
        return index == 0 ? x : (index == 1 ? y : z);
    }
    [[nodiscard]] float operator[](int index) const {
        if (!Check(index >= 0 && index <= 2, "Vector3 index must be 0, 1 or 2")) {
            return x;
        }
        return index == 0 ? x : (index == 1 ? y : z);
    }

    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when the magnitude is below kEpsilon.
    [[nodiscard]] Vector3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Zero when the magnitude is below kEpsilon.
    [[nodiscard]] static Vector3 Normalize(Vector3 value);
    [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Left-handed: Cross(right, up) == forward.
    [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    [[nodiscard]] static float Magnitude(Vector3 v) { return v.magnitude(); }
    [[nodiscard]] static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    [[nodiscard]] static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Steps at most maxDistanceDelta towards target; a negative delta moves away.
    [[nodiscard]] static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // See Mathf::SmoothDamp (all six arguments, no shorter form); currentVelocity is the caller's state
    // between calls, maxSpeed caps its length.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Turns current towards target by at most maxRadiansDelta and changes its length by at most
    // maxMagnitudeDelta. Radians here, unlike the rest of the vector API, as the engine has it.
    [[nodiscard]] static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                               float maxMagnitudeDelta);
    // Degrees in 0..180; 0 when either vector is (nearly) zero.
    [[nodiscard]] static float Angle(Vector3 from, Vector3 to);
    // Degrees in -180..180, positive when the turn from `from` to `to` is the way
    // Quaternion::AngleAxis(positive angle, axis) turns: SignedAngle(forward, right, up) == 90.
    [[nodiscard]] static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Zero when onNormal is zero.
    [[nodiscard]] static Vector3 Project(Vector3 vector, Vector3 onNormal);
    // The vector unchanged when planeNormal is zero.
    [[nodiscard]] static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    // inNormal must be normalized.
    [[nodiscard]] static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
        float factor = -2.0f * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
                factor * inNormal.z + inDirection.z};
    }
    [[nodiscard]] static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    [[nodiscard]] static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    [[nodiscard]] static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Makes normal unit length and tangent unit length and perpendicular to it. A zero normal becomes
    // forward; a tangent parallel to the normal is replaced by some perpendicular.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);

    constexpr Vector3& operator+=(Vector3 other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    constexpr Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    constexpr Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

[[nodiscard]] inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace engine
