#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"

#include <span>
#include <string_view>

// Shared reading of the add-on's small value records from scene data. A record is written either as an array
// in field order ([min, max, current]) or as an object naming its fields ({"min": 0, "max": 1}); in the object
// form a field left out keeps the value it had.
namespace record_codec {

// Points each entry of `items` at the data for the field of the same index in `names`, or at nullptr when the
// object form leaves that field out. False (with ctx.error set) when the data is neither form, when the array
// has the wrong length, or when the object names a field the record does not have.
[[nodiscard]] bool CollectItems(const engine::Value& data, std::span<const std::string_view> names,
                                std::span<const engine::Value*> items, engine::FieldContext& ctx,
                                std::string_view expected);

// Prefixes ctx.error with the field name, for a field whose own codec refused its value.
void NameFailedField(std::string_view name, engine::FieldContext& ctx);

// Reads one collected item into `target` with the engine's codec for F; a missing item leaves it alone.
template <typename F>
[[nodiscard]] bool ReadItem(std::string_view name, const engine::Value* item, F& target, engine::FieldContext& ctx) {
    if (item == nullptr) {
        return true;
    }
    if (!engine::FieldCodec<F>::Read(*item, target, ctx)) {
        NameFailedField(name, ctx);
        return false;
    }
    return true;
}

// ReadItem for records whose fields share one type. Stops at the first refusal.
template <typename F>
[[nodiscard]] bool ReadItems(std::span<const std::string_view> names, std::span<const engine::Value* const> items,
                             std::span<F* const> targets, engine::FieldContext& ctx) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!ReadItem(names[i], items[i], *targets[i], ctx)) {
            return false;
        }
    }
    return true;
}

}  // namespace record_codec
