#include "addon/core/QIXAABB.h"

#include "addon/core/RecordCodec.h"
#include "engine/core/Bounds.h"

#include <array>
#include <string_view>

using namespace engine;

QIXAABB QIXAABB::FromBounds(const Bounds& bounds) {
    return {bounds.center - bounds.extents, bounds.center + bounds.extents};
}

namespace {
constexpr std::array<std::string_view, 2> kFieldNames{"min", "max"};
}  // namespace

bool FieldCodec<QIXAABB>::Read(const Value& data, QIXAABB& out, FieldContext& ctx) {
    std::array<const Value*, 2> items{};
    if (!record_codec::CollectItems(data, kFieldNames, items, ctx, "[min, max] corners or an object of them")) {
        return false;
    }
    QIXAABB read = out;
    const std::array<Vector3*, 2> targets{&read.min, &read.max};
    if (!record_codec::ReadItems<Vector3>(kFieldNames, items, targets, ctx)) {
        return false;
    }
    out = read;
    return true;
}

Value FieldCodec<QIXAABB>::Write(const QIXAABB& value, FieldContext& ctx) {
    return Value(Value::Array{FieldCodec<Vector3>::Write(value.min, ctx), FieldCodec<Vector3>::Write(value.max, ctx)});
}
