/*
 * Implements the range's scaling, inclusive test and random pick, and its scene data codec, where
 * reading and writing share one field list.
 */
#include "addon/core/qvFloatMinMax.h"

#include "engine/core/Random.h"
#include "engine/core/RecordCodec.h"

using namespace engine;

qvFloatMinMax::qvFloatMinMax(float min, float max, float current) : min(min), max(max), current(current) {}

// A negative ratio reverses the ends: 1..3 times -1 gives min -1 and max -3, and IsInRange then
// accepts nothing.
qvFloatMinMax::qvFloatMinMax(const qvFloatMinMax& other, float ratio)
    : min(other.min * ratio), max(other.max * ratio), current(other.current * ratio) {}

bool qvFloatMinMax::IsInRange(float value) const {
    return min <= value && value <= max;
}

// Leaves current unchanged; a caller that wants the pick kept must store it.
float qvFloatMinMax::RandomValue() const {
    return Random::Range(min, max);
}

namespace {

template <typename Self, typename Fn>
void ForEachFloatMinMaxField(Self& self, Fn&& fn) {
    fn("min", self.min);
    fn("max", self.max);
    fn("current", self.current);
}

// A lambda can be handed to the codec as an object, which the bare name of a function template
// cannot.
constexpr auto kFields = [](auto& self, auto&& fn) { ForEachFloatMinMaxField(self, fn); };

}  // namespace

bool FieldCodec<qvFloatMinMax>::Read(const Value& data, qvFloatMinMax& out, FieldContext& ctx) {
    return record_codec::ReadWith(data, out, ctx, "[min, max, current] or an object of them", kFields,
                                  record_codec::Form::ArrayOrObject);
}

Value FieldCodec<qvFloatMinMax>::Write(const qvFloatMinMax& value, FieldContext& ctx) {
    return record_codec::WriteWith(value, ctx, kFields, record_codec::Form::ArrayOrObject);
}
