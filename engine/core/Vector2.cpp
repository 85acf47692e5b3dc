/*
 * Holds the Vector2 operations that need square roots, angles or several steps. They compare
 * squared lengths or guard small ones before dividing.
 */
#include "engine/core/Vector2.h"

#include <cmath>

namespace engine {

Vector2 Vector2::Normalize(Vector2 value) {
    float length = value.magnitude();
    if (length <= kEpsilon) {
        return zero;
    }
    return value / length;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // The sign test matters because squaring would hide a negative delta, which moves away from
    // the target. From (0,0) to (3,4), delta 2 gives (1.2,1.6) and delta 10 gives the target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float distance = std::sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The same spring as Mathf::SmoothDamp, with the speed cap applied to the vector's length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x): smoothTime 0.5 and deltaTime 0.1 give x = 0.4 and decay of about 0.67.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 originalTarget = target;

    Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;

    // A positive dot product means the step passed the real target, so it stops there.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero;
    }
    return output;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    // Rounding can push the ratio past 1, where acos gives NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The cross product gives the side: (1,0) to (0,-1) yields -90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    float sqrLength = vector.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) {
        return vector;
    }
    return vector / std::sqrt(sqrLength) * maxLength;
}

}  // namespace engine
