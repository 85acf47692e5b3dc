/*
 * Builds an integer pair of start and current value and converts it to and from scene data, using
 * one field list for both directions.
 */
#include "addon/core/qvIntOrigin.h"

#include "engine/core/RecordCodec.h"

using namespace engine;

qvIntOrigin::qvIntOrigin(std::int32_t origin, std::int32_t current) : origin(origin), current(current) {}

namespace {

template <typename Self, typename Fn>
void ForEachIntOriginField(Self& self, Fn&& fn) {
    // Array data is matched by position, so origin has to stay first.
    fn("origin", self.origin);
    fn("current", self.current);
}

constexpr auto kFields = [](auto& self, auto&& fn) { ForEachIntOriginField(self, fn); };

}  // namespace

bool FieldCodec<qvIntOrigin>::Read(const Value& data, qvIntOrigin& out, FieldContext& ctx) {
    // Only a whole number takes this path: 7 gives origin 7 and current 7, whereas 2.5 falls
    // through to ReadWith, which also handles arrays and objects.
    if (data.IsInt()) {
        const auto both = static_cast<std::int32_t>(data.AsInt());
        out = qvIntOrigin(both, both);
        return true;
    }
    return record_codec::ReadWith(data, out, ctx, "an integer, [origin, current] or an object of them", kFields,
                                  record_codec::Form::ArrayOrObject);
}

Value FieldCodec<qvIntOrigin>::Write(const qvIntOrigin& value, FieldContext& ctx) {
    return record_codec::WriteWith(value, ctx, kFields, record_codec::Form::ArrayOrObject);
}
