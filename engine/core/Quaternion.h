#pragma once

#include "engine/core/Check.h"
#include "engine/core/Vector3.h"

#include <cmath>

namespace engine {

// A rotation. Angles are in degrees. Euler angles turn about Z first, then X, then Y (roll, pitch, yaw),
// each a positive turn about its axis in the left-handed world: Euler(0, 90, 0) * forward == right,
// Euler(90, 0, 0) * forward == down, Euler(0, 0, 90) * right == up.
// A default Quaternion is the identity (the engine's default is all zeros, which is not a rotation).
// == is approximate and treats q and -q as different, as the engine does.
struct Quaternion {
    // Two rotations whose dot product is above 1 - kEpsilon compare equal.
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Index 0..3 is x, y, z, w; anything else is a contract failure and reads x.
    [[nodiscard]] float& operator[](int index) {
        if (!Check(index >= 0 && index <= 3, "Quaternion index must be 0..3")) {
            return x;
        }
        float* components[] = {&x, &y, &z, &w};
        return *components[index];
    }
    [[nodiscard]] float operator[](int index) const {
        if (!Check(index >= 0 && index <= 3, "Quaternion index must be 0..3")) {
            return x;
        }
        const float components[] = {x, y, z, w};
        return components[index];
    }

    // Degrees, each in [0, 360). Pitch (x) reads back in 0..90 or 270..360; at straight up or down the
    // roll (z) reads 0 and the yaw carries the whole turn.
    [[nodiscard]] Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
    // Unit length; the identity when the length is zero.
    [[nodiscard]] Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // angle in degrees 0..360 about a unit axis; the identity gives 0 about right.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // Degrees; turns z about forward, then x about right, then y about up.
    [[nodiscard]] static Quaternion Euler(float x, float y, float z);
    [[nodiscard]] static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Degrees; a positive angle turns the left-handed way: AngleAxis(90, up) * forward == right. Zero axis
    // gives the identity.
    [[nodiscard]] static Quaternion AngleAxis(float angle, Vector3 axis);
    // The rotation whose forward is `forward` and whose up is as close to upwards as it can be. Zero forward
    // gives the identity; forward parallel to upwards gives the shortest turn from forward.
    [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    // The shortest turn taking from's direction onto to's. Opposite vectors turn 180 degrees about the axis
    // closest to world up (a turn-around stays level).
    [[nodiscard]] static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Along the shorter arc; t clamped to 0..1.
    [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalized linear blend along the shorter arc: cheaper than Slerp, uneven speed.
    [[nodiscard]] static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta; a negative delta turns away.
    [[nodiscard]] static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    [[nodiscard]] static Quaternion Inverse(Quaternion rotation);
    // Degrees 0..180 between two rotations.
    [[nodiscard]] static float Angle(Quaternion a, Quaternion b);
    [[nodiscard]] static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    [[nodiscard]] static Quaternion Normalize(Quaternion q);

    // rhs is applied first, then lhs.
    friend constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    friend constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
        float x2 = rotation.x * 2.0f;
        float y2 = rotation.y * 2.0f;
        float z2 = rotation.z * 2.0f;
        float xx = rotation.x * x2;
        float yy = rotation.y * y2;
        float zz = rotation.z * z2;
        float xy = rotation.x * y2;
        float xz = rotation.x * z2;
        float yz = rotation.y * z2;
        float wx = rotation.w * x2;
        float wy = rotation.w * y2;
        float wz = rotation.w * z2;
        return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
                (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
                (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
    }
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

[[nodiscard]] inline bool IsFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine
