/*
 * Provides near-zero tests, decimal rounding, range remapping and a sphere-box test as stateless
 * functions. The public Round overloads check the digit count first and then share one unchecked
 * helper, which works in double and uses its own tie rule.
 */
#include "addon/core/QIXMath.h"

#include "addon/core/QIXAABB.h"
#include "engine/core/Debug.h"

#include <array>
#include <cmath>

using namespace engine;

namespace {

// Beyond this a double has no decimals left to round, so scaling it would only lose precision.
constexpr double kRoundLimit = 1e16;

// Indexed by digit count. If kMaxRoundDigits grows without new entries here, the extra slots are
// zero and rounding would divide by zero.
constexpr std::array<double, QIXMath::kMaxRoundDigits + 1> kPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Ties to even by hand rather than through rint/nearbyint, so the result never depends on the current
// floating-point rounding mode.
double RoundHalfToEven(double value) {
    double below = std::floor(value);
    // Because floor goes down for negatives too, the fraction stays within 0 to 1. For -2.5, below
    // is -3 and the fraction 0.5; -3 is odd, so the result is -2.
    double fraction = value - below;
    if (fraction > 0.5) {
        return below + 1.0;
    }
    if (fraction < 0.5) {
        return below;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

bool IsValidDigits(int digits) {
    return digits >= 0 && digits <= QIXMath::kMaxRoundDigits;
}

float RoundValidDigits(float value, int digits) {
    double wide = value;
    // Written as a negated comparison so that not-a-number also takes this early return.
    if (!(std::fabs(wide) < kRoundLimit)) {
        return value;
    }
    double power = kPowersOfTen[static_cast<std::size_t>(digits)];
    // The tie is judged on the float's widened value: 2.675f is really about 2.67499995, so two
    // digits give 2.67.
    return static_cast<float>(RoundHalfToEven(wide * power) / power);
}

void LogBadDigits(int digits) {
    Debug::LogError("QIXMath.Round: digits must lie in 0..{}, got {}; the value is left unrounded",
                    QIXMath::kMaxRoundDigits, digits);
}

}  // namespace

bool QIXMath::IsCircaZero(float value) {
    return -kCircaZero < value && value < kCircaZero;
}

bool QIXMath::IsCircaZero(const Vector2& value) {
    return IsCircaZero(value.x) && IsCircaZero(value.y);
}

bool QIXMath::IsCircaZero(const Vector3& value) {
    return IsCircaZero(value.x) && IsCircaZero(value.y) && IsCircaZero(value.z);
}

float QIXMath::Round(float value, int digits) {
    if (!IsValidDigits(digits)) {
        LogBadDigits(digits);
        return value;
    }
    return RoundValidDigits(value, digits);
}

Vector3 QIXMath::Round(const Vector3& value, int digits) {
    // Checked once for the whole vector, so a bad digit count logs one line rather than three.
    if (!IsValidDigits(digits)) {
        LogBadDigits(digits);
        return value;
    }
    return {RoundValidDigits(value.x, digits), RoundValidDigits(value.y, digits), RoundValidDigits(value.z, digits)};
}

float QIXMath::Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    // Mapping 0..10 to 100..200 turns 5 into 150, and 15 into 250 because nothing is clamped.
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

bool QIXMath::SphereAABBIntersection(const Vector3& center, float radius, const QIXAABB& box) {
    // Clamping the centre to the box on each axis gives the box's nearest point. A centre inside
    // is left unchanged, so its distance is zero.
    Vector3 closest = center;
    for (int axis = 0; axis < 3; ++axis) {
        if (center[axis] < box.min[axis]) {
            closest[axis] = box.min[axis];
        } else if (center[axis] > box.max[axis]) {
            closest[axis] = box.max[axis];
        }
    }
    // With centre (3, 0, 0) and a box reaching x = 1, the squared distance is 4, so a radius of 2
    // just touches and counts.
    return (closest - center).sqrMagnitude() <= radius * radius;
}
