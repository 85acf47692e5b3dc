/*
 * Converts between scene data and the two constant modes. The mode, not the values, decides the
 * written form: a pair of 2 and 2 is written as [2, 2] and reads back as two constants.
 */
#include "engine/render/MinMaxCurve.h"

namespace engine {

bool FieldCodec<MinMaxCurve>::Read(const Value& v, MinMaxCurve& out, FieldContext& ctx) {
    if (v.IsNumber()) {
        out = MinMaxCurve(static_cast<float>(v.AsDouble()));
        return true;
    }
    float bounds[2] = {};
    if (!codec_detail::ReadFloats(v, bounds, 2, ctx, "a number or an array of 2 numbers (min, max)")) {
        return false;
    }
    out = MinMaxCurve(bounds[0], bounds[1]);
    return true;
}

Value FieldCodec<MinMaxCurve>::Write(const MinMaxCurve& value, FieldContext&) {
    if (value.mode == MinMaxCurveMode::Constant) {
        return Value(value.constantMax);
    }
    float bounds[2] = {value.constantMin, value.constantMax};
    return codec_detail::WriteFloats(bounds, 2);
}

}  // namespace engine
