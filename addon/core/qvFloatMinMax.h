#pragma once

#include "engine/core/FieldCodec.h"

// A tunable range and the value in use inside it. A plain value: copied into its owner, never shared.
// Nothing keeps `current` inside the range; callers ask IsInRange when it matters.
struct qvFloatMinMax {
    float min = 0.0f;
    float max = 0.0f;
    float current = 0.0f;

    qvFloatMinMax() = default;
    // Stored as given: no clamping and no reordering of min and max.
    qvFloatMinMax(float min, float max, float current);
    // A copy of `other` with all three values multiplied by `ratio`.
    qvFloatMinMax(const qvFloatMinMax& other, float ratio);
    qvFloatMinMax(const qvFloatMinMax& other) = default;
    qvFloatMinMax& operator=(const qvFloatMinMax& other) = default;

    // Both ends included; false for a value that is not a number.
    [[nodiscard]] bool IsInRange(float value) const;
    // Uniform between min and max, from the engine's random stream.
    [[nodiscard]] float RandomValue() const;
};

// Scene data: [min, max, current] or {"min": .., "max": .., "current": ..}; a field left out of the object
// form keeps its value.
template <>
struct engine::FieldCodec<qvFloatMinMax> {
    static bool Read(const Value& data, qvFloatMinMax& out, FieldContext& ctx);
    static Value Write(const qvFloatMinMax& value, FieldContext& ctx);
};
