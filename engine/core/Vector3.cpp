/*
 * Implements the Vector3 operations that need a square root, trigonometry or a degenerate-case
 * fallback; plain arithmetic stays inline in the header. Directions come from dividing by a
 * length, so tiny lengths are handled before the division. RotateTowards and OrthoNormalize share
 * AnyPerpendicular for inputs that leave no unique perpendicular. Only SmoothDamp carries state
 * between calls, in the caller's currentVelocity.
 */
#include "engine/core/Vector3.h"

#include <cmath>

namespace engine {
namespace {

// A unit vector perpendicular to the unit vector direction, taken against the world axis it is least
// aligned with so the cross product never degenerates.
Vector3 AnyPerpendicular(Vector3 direction) {
    // Below 0.9 the cross product with right is at least sqrt(1 - 0.81), about 0.44, long;
    // otherwise |y| is at most 0.44 and up serves.
    Vector3 reference = std::fabs(direction.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(direction, reference).normalized();
}

}  // namespace

Vector3 Vector3::Normalize(Vector3 value) {
    float length = value.magnitude();
    if (length <= kEpsilon) {
        return zero;
    }
    return value / length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // Squares are compared to put off the root. The sign test matters because squaring hides it:
    // at distance 3 a delta of -5 would pass as 9 <= 25 and snap to target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float distance = std::sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The same spring as Mathf::SmoothDamp, with the speed cap applied to the vector's length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) for the damped spring: x = 1 gives 1 / 2.715, about 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 originalTarget = target;

    // A long offset is shortened and target moved to match; originalTarget keeps the real goal for
    // the overshoot test below.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;

    // A positive dot means output went past the real target, so it stops there with no velocity
    // left to swing back.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero;
    }
    return output;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float currentLength = current.magnitude();
    float targetLength = target.magnitude();
    if (currentLength <= kEpsilon || targetLength <= kEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }

    Vector3 from = current / currentLength;
    Vector3 to = target / targetLength;
    // Rounding can push the dot of two unit vectors just past 1, where acos gives NaN.
    float cosine = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    float angle = std::acos(cosine);
    // A negative delta turns away from target, but never past pointing straight away from it.
    float turn = Mathf::Max(Mathf::Min(maxRadiansDelta, angle), angle - Mathf::PI);
    float newLength = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    if (turn == angle) {
        return to * newLength;
    }

    // The part of to perpendicular to from. It vanishes when the two are parallel or opposite, so
    // any perpendicular then sets the turning plane.
    Vector3 towards = (to - from * cosine).normalized();
    if (towards == zero) {
        towards = AnyPerpendicular(from);
    }
    Vector3 direction = from * std::cos(turn) + towards * std::sin(turn);
    return direction * newLength;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return Angle(from, to) * sign;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) gives 6
    // / 4 * 2 = 3 along x.
    float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) {
        return zero;
    }
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    float sqrLength = Dot(planeNormal, planeNormal);
    if (sqrLength < Mathf::Epsilon) {
        return vector;
    }
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrLength);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    float sqrLength = vector.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) {
        return vector;
    }
    return vector / std::sqrt(sqrLength) * maxLength;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    // The normal must be settled first, since the tangent is projected against it.
    normal = normal.normalized();
    if (normal == zero) {
        normal = forward;
    }
    tangent = ProjectOnPlane(tangent, normal).normalized();
    if (tangent == zero) {
        tangent = AnyPerpendicular(normal);
    }
}

}  // namespace engine
