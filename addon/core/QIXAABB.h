#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/Vector3.h"

namespace engine {
struct Bounds;
}

// An axis-aligned box by its two corners (world units). A plain value; nothing keeps min below max.
struct QIXAABB {
    engine::Vector3 min;
    engine::Vector3 max;

    [[nodiscard]] static QIXAABB FromBounds(const engine::Bounds& bounds);
};

// Scene data: [[min], [max]] or {"min": [x, y, z], "max": [x, y, z]}.
template <>
struct engine::FieldCodec<QIXAABB> {
    static bool Read(const Value& data, QIXAABB& out, FieldContext& ctx);
    static Value Write(const QIXAABB& value, FieldContext& ctx);
};
