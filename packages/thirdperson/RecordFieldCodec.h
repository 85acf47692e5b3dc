#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <type_traits>

// Scene data for the package's small records (movement speeds, camera states): an object naming the record's
// fields, {"walkSpeed": 2, "sprintSpeed": 6}. A field left out keeps its value; an unknown name is refused, so a
// misspelt key in scene data is reported instead of silently ignored.
//
// The record lists its fields once, in `static void ForEachField(Self& self, Fn&& fn)`, calling
// fn("name", self.member) for each; both directions of the codec walk that one list.
namespace record_field_codec {

template <typename Record>
bool Read(const engine::Value& data, Record& out, engine::FieldContext& ctx, std::string_view expected) {
    if (!data.IsObject()) {
        ctx.error = std::string("expected ") + std::string(expected) + ", found a " +
                    std::string(data.GetKindName());
        return false;
    }
    for (const auto& [key, item] : data.AsMembers()) {
        bool found = false;
        bool ok = true;
        Record::ForEachField(out, [&](std::string_view name, auto& field) {
            if (found || name != key) {
                return;
            }
            found = true;
            ok = engine::FieldCodec<std::remove_cvref_t<decltype(field)>>::Read(item, field, ctx);
        });
        if (!found) {
            ctx.error = std::string("unknown field '") + key + "' in " + std::string(expected);
            return false;
        }
        if (!ok) {
            ctx.error = key + ": " + ctx.error;
            return false;
        }
    }
    return true;
}

template <typename Record>
engine::Value Write(const Record& value, engine::FieldContext& ctx) {
    engine::Value data = engine::Value::MakeObject();
    Record::ForEachField(value, [&](std::string_view name, const auto& field) {
        data.Set(std::string(name), engine::FieldCodec<std::remove_cvref_t<decltype(field)>>::Write(field, ctx));
    });
    return data;
}

}  // namespace record_field_codec
