#include "addon/core/qvFloatMinMax.h"

#include "addon/core/RecordCodec.h"
#include "engine/core/Random.h"

#include <array>
#include <string_view>

using namespace engine;

qvFloatMinMax::qvFloatMinMax(float min, float max, float current) : min(min), max(max), current(current) {}

qvFloatMinMax::qvFloatMinMax(const qvFloatMinMax& other, float ratio)
    : min(other.min * ratio), max(other.max * ratio), current(other.current * ratio) {}

bool qvFloatMinMax::IsInRange(float value) const {
    return min <= value && value <= max;
}

float qvFloatMinMax::RandomValue() const {
    return Random::Range(min, max);
}

namespace {
constexpr std::array<std::string_view, 3> kFieldNames{"min", "max", "current"};
}  // namespace

bool FieldCodec<qvFloatMinMax>::Read(const Value& data, qvFloatMinMax& out, FieldContext& ctx) {
    std::array<const Value*, 3> items{};
    if (!record_codec::CollectItems(data, kFieldNames, items, ctx, "[min, max, current] or an object of them")) {
        return false;
    }
    qvFloatMinMax read = out;
    const std::array<float*, 3> targets{&read.min, &read.max, &read.current};
    if (!record_codec::ReadItems<float>(kFieldNames, items, targets, ctx)) {
        return false;
    }
    out = read;
    return true;
}

Value FieldCodec<qvFloatMinMax>::Write(const qvFloatMinMax& value, FieldContext&) {
    return Value(Value::Array{Value(value.min), Value(value.max), Value(value.current)});
}
