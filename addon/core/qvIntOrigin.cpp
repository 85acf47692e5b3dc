#include "addon/core/qvIntOrigin.h"

#include "addon/core/RecordCodec.h"

#include <array>
#include <string_view>

using namespace engine;

qvIntOrigin::qvIntOrigin(std::int32_t origin, std::int32_t current) : origin(origin), current(current) {}

namespace {
constexpr std::array<std::string_view, 2> kFieldNames{"origin", "current"};
}  // namespace

bool FieldCodec<qvIntOrigin>::Read(const Value& data, qvIntOrigin& out, FieldContext& ctx) {
    if (data.IsInt()) {
        const auto both = static_cast<std::int32_t>(data.AsInt());
        out = qvIntOrigin(both, both);
        return true;
    }
    std::array<const Value*, 2> items{};
    if (!record_codec::CollectItems(data, kFieldNames, items, ctx,
                                    "an integer, [origin, current] or an object of them")) {
        return false;
    }
    qvIntOrigin read = out;
    const std::array<std::int32_t*, 2> targets{&read.origin, &read.current};
    if (!record_codec::ReadItems<std::int32_t>(kFieldNames, items, targets, ctx)) {
        return false;
    }
    out = read;
    return true;
}

Value FieldCodec<qvIntOrigin>::Write(const qvIntOrigin& value, FieldContext&) {
    return Value(Value::Array{Value(value.origin), Value(value.current)});
}
