#pragma once

#include "engine/core/FieldCodec.h"

// A tunable value and the value it started from, so a change can always be undone. A plain value.
struct qvFloatOrigin {
    float origin = 0.0f;
    float current = 0.0f;

    qvFloatOrigin() = default;
    // Both fields take `origin`.
    explicit qvFloatOrigin(float origin);
    // Both fields take `origin` as well: callers pass 0 for `current`, and a value always starts at its origin.
    qvFloatOrigin(float origin, float current);
    qvFloatOrigin(const qvFloatOrigin& other) = default;
    qvFloatOrigin& operator=(const qvFloatOrigin& other) = default;
};

// Scene data: [origin, current], {"origin": .., "current": ..}, or one number that sets both.
template <>
struct engine::FieldCodec<qvFloatOrigin> {
    static bool Read(const Value& data, qvFloatOrigin& out, FieldContext& ctx);
    static Value Write(const qvFloatOrigin& value, FieldContext& ctx);
};
