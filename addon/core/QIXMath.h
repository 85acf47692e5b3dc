#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

struct QIXAABB;

// The add-on's small maths helpers. Abilities and vehicles rely on their exact epsilons and rounding, so each
// is a fixed formula: change one and every caller's thresholds move with it.
class QIXMath final {
public:
    QIXMath() = delete;

    // Strictly inside (-0.0001, 0.0001); false for not-a-number. A vector passes when every component does.
    [[nodiscard]] static bool IsCircaZero(float value);
    [[nodiscard]] static bool IsCircaZero(const engine::Vector2& value);
    [[nodiscard]] static bool IsCircaZero(const engine::Vector3& value);

    // Rounded to `digits` decimals in double precision, halves to the even neighbour (0.125 -> 0.12,
    // 0.375 -> 0.38). Values too large to carry decimals (1e16 and up), infinities and not-a-number come back
    // as they are. `digits` must lie in 0..15: outside it, one error line and the value comes back unrounded.
    [[nodiscard]] static float Round(float value, int digits);
    [[nodiscard]] static engine::Vector3 Round(const engine::Vector3& value, int digits);

    // (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin in float precision, unclamped.
    // Equal input bounds give an infinite or not-a-number result; callers keep them apart.
    [[nodiscard]] static float Remap(float value, float inMin, float inMax, float outMin, float outMax);

    // True when the sphere touches or overlaps the box (squared distances, no square root).
    [[nodiscard]] static bool SphereAABBIntersection(const engine::Vector3& center, float radius, const QIXAABB& box);

    static constexpr float kCircaZero = 0.0001f;
    static constexpr int kMaxRoundDigits = 15;
};
