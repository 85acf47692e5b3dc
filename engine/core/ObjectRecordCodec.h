#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Scene data for a small record (movement speeds, camera states, the hub's character entries) as an object naming
// its fields: {"walkSpeed": 2, "sprintSpeed": 6}. A field left out keeps its value; an unknown name is refused,
// so a misspelt key is reported instead of lost. `forEach(record, fn)` calls fn("name", record.member) once per
// field; both directions walk that one list. A record with `static void ForEachField(Self&, Fn&&)` may leave
// `forEach` out.
namespace object_record_codec {

template <typename Record, typename ForEach>
bool Read(const engine::Value& data, Record& out, engine::FieldContext& ctx, std::string_view expected,
          ForEach forEach) {
    if (!data.IsObject()) {
        ctx.error = std::string("expected ") + std::string(expected) + ", found a " + std::string(data.GetKindName());
        return false;
    }
    for (const auto& [key, item] : data.AsMembers()) {
        bool found = false;
        bool ok = true;
        forEach(out, [&](std::string_view name, auto& field) {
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

template <typename Record, typename ForEach>
engine::Value Write(const Record& value, engine::FieldContext& ctx, ForEach forEach) {
    engine::Value data = engine::Value::MakeObject();
    forEach(value, [&](std::string_view name, const auto& field) {
        data.Set(std::string(name), engine::FieldCodec<std::remove_cvref_t<decltype(field)>>::Write(field, ctx));
    });
    return data;
}

template <typename Record>
bool Read(const engine::Value& data, Record& out, engine::FieldContext& ctx, std::string_view expected) {
    return Read(data, out, ctx, expected, [](auto& self, auto&& fn) { Record::ForEachField(self, fn); });
}

template <typename Record>
engine::Value Write(const Record& value, engine::FieldContext& ctx) {
    return Write(value, ctx, [](const auto& self, auto&& fn) { Record::ForEachField(self, fn); });
}

}  // namespace object_record_codec
}  // namespace engine
