#include "engine/core/Quaternion.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace engine {
namespace {

// Below this cosine of the pitch the yaw and roll axes coincide (gimbal lock) and roll is read as 0.
constexpr double kGimbalCosine = 1e-6;
// Angles this close below 360 read back as 0, so rounding noise around zero does not show as 359.9999.
constexpr double kWrapSnapDegrees = 1e-4;
// Past this dot product Slerp falls back to a normalized Lerp: the arc is too short for sin() to divide by.
constexpr float kSlerpLinearDot = 0.9995f;

Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Sum(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

float DegreesIn0To360(double radians) {
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    if (degrees > 360.0 - kWrapSnapDegrees) {
        return 0.0f;
    }
    return static_cast<float>(degrees);
}

// The rotation whose columns are the orthonormal basis right, up, forward.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    float m00 = right.x;
    float m10 = right.y;
    float m20 = right.z;
    float m01 = up.x;
    float m11 = up.y;
    float m21 = up.z;
    float m02 = forward.x;
    float m12 = forward.y;
    float m22 = forward.z;
    // Divide by the largest of the four candidate components, so the square root never nears zero.
    float trace = m00 + m11 + m22;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        return {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        return {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    return {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Closed form of AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    float halfX = x * Mathf::Deg2Rad * 0.5f;
    float halfY = y * Mathf::Deg2Rad * 0.5f;
    float halfZ = z * Mathf::Deg2Rad * 0.5f;
    float sx = std::sin(halfX);
    float cx = std::cos(halfX);
    float sy = std::sin(halfY);
    float cy = std::cos(halfY);
    float sz = std::sin(halfZ);
    float cz = std::cos(halfZ);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    // Work in doubles on the rotation matrix R = Ry * Rx * Rz; only the entries needed are formed.
    double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (length == 0.0) {
        return Vector3::zero;
    }
    double qx = x / length;
    double qy = y / length;
    double qz = z / length;
    double qw = w / length;
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m01 = 2.0 * (qx * qy - qw * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m21 = 2.0 * (qy * qz + qw * qx);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    double sinPitch = -m12;
    double cosPitch = std::hypot(m02, m22);
    double pitch = std::atan2(sinPitch, cosPitch);
    if (cosPitch < kGimbalCosine) {
        double yaw = std::atan2(-m20, m00);
        return {DegreesIn0To360(pitch), DegreesIn0To360(yaw), 0.0f};
    }
    // Roll comes from the rows with the yaw taken back out, not from m10 and m11: near gimbal lock those
    // are tiny and noisy, while these stay full size and agree with whatever yaw was found.
    double yaw = std::atan2(m02, m22);
    double sinYaw = std::sin(yaw);
    double cosYaw = std::cos(yaw);
    double roll = std::atan2(sinYaw * m21 - cosYaw * m01, cosYaw * m00 - sinYaw * m20);
    return {DegreesIn0To360(pitch), DegreesIn0To360(yaw), DegreesIn0To360(roll)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
    float sinHalf = std::sqrt(1.0f - cosHalf * cosHalf);
    if (sinHalf < 0.000001f) {
        axis = Vector3::right;
        return;
    }
    axis = Vector3(q.x, q.y, q.z) / sinHalf;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 unitAxis = axis.normalized();
    if (unitAxis == Vector3::zero) {
        return identity;
    }
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 unitForward = forward.normalized();
    if (unitForward == Vector3::zero) {
        return identity;
    }
    Vector3 right = Vector3::Cross(upwards, unitForward).normalized();
    if (right == Vector3::zero) {
        return FromToRotation(Vector3::forward, unitForward);
    }
    Vector3 up = Vector3::Cross(unitForward, right);
    return FromBasis(right, up, unitForward);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) {
        return identity;
    }
    float cosine = Vector3::Dot(a, b);
    if (cosine < -1.0f + 0.000001f) {
        Vector3 axis = Vector3::ProjectOnPlane(Vector3::up, a).normalized();
        if (axis == Vector3::zero) {
            axis = Vector3::ProjectOnPlane(Vector3::right, a).normalized();
        }
        return AngleAxis(180.0f, axis);
    }
    // Half-way form: (a x b, 1 + a.b) normalized is the turn by the angle between them.
    Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + cosine});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = Scaled(b, -1.0f);
        cosine = -cosine;
    }
    if (cosine > kSlerpLinearDot) {
        return Normalize(Sum(a, Scaled(Sum(b, Scaled(a, -1.0f)), t)));
    }
    float theta = std::acos(cosine);
    float sinTheta = std::sin(theta);
    float weightA = std::sin((1.0f - t) * theta) / sinTheta;
    float weightB = std::sin(t * theta) / sinTheta;
    return Normalize(Sum(Scaled(a, weightA), Scaled(b, weightB)));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) {
        b = Scaled(b, -1.0f);
    }
    return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, t)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    Quaternion conjugate{-rotation.x, -rotation.y, -rotation.z, rotation.w};
    float sqrLength = Dot(rotation, rotation);
    if (sqrLength == 0.0f) {
        return conjugate;
    }
    return Scaled(conjugate, 1.0f / sqrLength);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float cosine = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (cosine > 1.0f - kEpsilon) {
        return 0.0f;
    }
    return std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float length = std::sqrt(Dot(q, q));
    if (length < Mathf::Epsilon) {
        return identity;
    }
    return Scaled(q, 1.0f / length);
}

}  // namespace engine
