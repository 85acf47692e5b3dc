#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/Mathf.h"

namespace engine {

// Values as the engine stores them in scene data. Curves are not modelled; only the two constant modes are.
enum class MinMaxCurveMode { Constant = 0, TwoConstants = 3 };

// A particle setting that is either one number or a random pick between two. As in the engine, the single
// constant is kept in constantMax, and a plain float converts to a constant.
struct MinMaxCurve {
    MinMaxCurveMode mode = MinMaxCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    constexpr MinMaxCurve() = default;
    constexpr MinMaxCurve(float constant) : constantMax(constant) {}
    constexpr MinMaxCurve(float min, float max)
        : mode(MinMaxCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    [[nodiscard]] constexpr float constant() const { return constantMax; }
    constexpr void SetConstant(float value) { constantMax = value; }

    // `lerpFactor` (0..1) picks between the two constants; a constant ignores it.
    [[nodiscard]] constexpr float Evaluate(float lerpFactor) const {
        if (mode == MinMaxCurveMode::Constant) {
            return constantMax;
        }
        return Mathf::Lerp(constantMin, constantMax, lerpFactor);
    }

    friend constexpr bool operator==(const MinMaxCurve&, const MinMaxCurve&) = default;
};

// Scene data gives a constant as a number and two constants as [min, max].
template <>
struct FieldCodec<MinMaxCurve> {
    static bool Read(const Value& v, MinMaxCurve& out, FieldContext& ctx);
    static Value Write(const MinMaxCurve& value, FieldContext& ctx);
};

}  // namespace engine
