#pragma once

#include "engine/core/FieldCodec.h"

#include <cstdint>

// A whole-number tunable value and the value it started from. A plain value.
struct qvIntOrigin {
    std::int32_t origin = 0;
    std::int32_t current = 0;

    qvIntOrigin() = default;
    // Unlike qvFloatOrigin, both arguments are kept.
    qvIntOrigin(std::int32_t origin, std::int32_t current);
    qvIntOrigin(const qvIntOrigin& other) = default;
    qvIntOrigin& operator=(const qvIntOrigin& other) = default;
};

// Scene data: [origin, current], {"origin": .., "current": ..}, or one integer that sets both.
template <>
struct engine::FieldCodec<qvIntOrigin> {
    static bool Read(const Value& data, qvIntOrigin& out, FieldContext& ctx);
    static Value Write(const qvIntOrigin& value, FieldContext& ctx);
};
