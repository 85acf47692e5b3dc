#include "addon/core/qvFloatOrigin.h"

#include "addon/core/RecordCodec.h"

#include <array>
#include <string_view>

using namespace engine;

qvFloatOrigin::qvFloatOrigin(float origin) : origin(origin), current(origin) {}

qvFloatOrigin::qvFloatOrigin(float origin, float /*current*/) : origin(origin), current(origin) {}

namespace {
constexpr std::array<std::string_view, 2> kFieldNames{"origin", "current"};
}  // namespace

bool FieldCodec<qvFloatOrigin>::Read(const Value& data, qvFloatOrigin& out, FieldContext& ctx) {
    if (data.IsNumber()) {
        out = qvFloatOrigin(static_cast<float>(data.AsDouble()));
        return true;
    }
    std::array<const Value*, 2> items{};
    if (!record_codec::CollectItems(data, kFieldNames, items, ctx,
                                    "a number, [origin, current] or an object of them")) {
        return false;
    }
    qvFloatOrigin read = out;
    const std::array<float*, 2> targets{&read.origin, &read.current};
    if (!record_codec::ReadItems<float>(kFieldNames, items, targets, ctx)) {
        return false;
    }
    out = read;
    return true;
}

Value FieldCodec<qvFloatOrigin>::Write(const qvFloatOrigin& value, FieldContext&) {
    return Value(Value::Array{Value(value.origin), Value(value.current)});
}
