/*
 * Builds a two-corner box from a centre and extents, and reads and writes it as scene data through
 * one shared field list.
 */
#include "addon/core/QIXAABB.h"

#include "engine/core/Bounds.h"
#include "engine/core/RecordCodec.h"

using namespace engine;

QIXAABB QIXAABB::FromBounds(const Bounds& bounds) {
    // On one axis, centre 5 with extents 2 gives corners 3 and 7.
    return {bounds.center - bounds.extents, bounds.center + bounds.extents};
}

namespace {

// Self is deduced so that the same list serves the mutable box in Read and the const one in Write.
template <typename Self, typename Fn>
void ForEachQIXAABBField(Self& self, Fn&& fn) {
    fn("min", self.min);
    fn("max", self.max);
}

constexpr auto kFields = [](auto& self, auto&& fn) { ForEachQIXAABBField(self, fn); };

}  // namespace

bool FieldCodec<QIXAABB>::Read(const Value& data, QIXAABB& out, FieldContext& ctx) {
    return record_codec::ReadWith(data, out, ctx, "[min, max] corners or an object of them", kFields,
                                  record_codec::Form::ArrayOrObject);
}

Value FieldCodec<QIXAABB>::Write(const QIXAABB& value, FieldContext& ctx) {
    return record_codec::WriteWith(value, ctx, kFields, record_codec::Form::ArrayOrObject);
}
