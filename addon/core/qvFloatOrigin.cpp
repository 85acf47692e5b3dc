/*
 * Builds a float pair of start and current value and converts it to and from scene data. Reading
 * and writing share one field list, so names and order stay the same in both directions.
 */
#include "addon/core/qvFloatOrigin.h"

#include "engine/core/RecordCodec.h"

using namespace engine;

qvFloatOrigin::qvFloatOrigin(float origin) : origin(origin), current(origin) {}

qvFloatOrigin::qvFloatOrigin(float origin, float /*current*/) : origin(origin), current(origin) {}

namespace {

template <typename Self, typename Fn>
void ForEachFloatOriginField(Self& self, Fn&& fn) {
    // In the array form the order of these calls is the order of the elements, so swapping them
    // would exchange the two values in existing data.
    fn("origin", self.origin);
    fn("current", self.current);
}

constexpr auto kFields = [](auto& self, auto&& fn) { ForEachFloatOriginField(self, fn); };

}  // namespace

bool FieldCodec<qvFloatOrigin>::Read(const Value& data, qvFloatOrigin& out, FieldContext& ctx) {
    if (data.IsNumber()) {
        // A bare 2.5 gives origin 2.5 and current 2.5.
        out = qvFloatOrigin(static_cast<float>(data.AsDouble()));
        return true;
    }
    return record_codec::ReadWith(data, out, ctx, "a number, [origin, current] or an object of them", kFields,
                                  record_codec::Form::ArrayOrObject);
}

Value FieldCodec<qvFloatOrigin>::Write(const qvFloatOrigin& value, FieldContext& ctx) {
    return record_codec::WriteWith(value, ctx, kFields, record_codec::Form::ArrayOrObject);
}
