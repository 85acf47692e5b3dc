#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Scene data for a small value record (movement speeds, camera states, ranges, cast settings, the hub's character
// entries). The record names its fields once, in a list both directions walk:
//     template <typename Self, typename Fn> static void ForEachField(Self& self, Fn&& fn) {
//         fn("walkSpeed", self.walkSpeed); fn("sprintSpeed", self.sprintSpeed); }
// (or the caller hands such a list to ReadWith/WriteWith). Each field goes through its own FieldCodec.
//
// The object form names fields, {"walkSpeed": 2}: a field left out keeps its value, and an unknown name is
// refused, so a misspelt key is reported instead of lost. Records that opt into the array form also read
// [2, 6], every field in list order, and are written that way. A read that fails leaves the record unchanged,
// with ctx.error naming the field: "walkSpeed: expected a number, found string".
namespace record_codec {

enum class Form {
    Object,         // read and written as an object
    ArrayOrObject,  // read as either, written as an array
};

namespace detail {

inline bool FailKind(FieldContext& ctx, std::string_view expected, const Value& data) {
    ctx.error = std::string("expected ") + std::string(expected) + ", found " + std::string(data.GetKindName());
    return false;
}

template <typename Field>
bool ReadField(const Value& item, Field& field, std::string_view name, FieldContext& ctx) {
    if (FieldCodec<std::remove_cvref_t<Field>>::Read(item, field, ctx)) {
        return true;
    }
    ctx.error = std::string(name) + ": " + ctx.error;
    return false;
}

template <typename Record, typename Fields>
bool ReadObject(const Value& data, Record& record, FieldContext& ctx, std::string_view expected, Fields& fields) {
    for (const auto& member : data.AsMembers()) {
        const std::string& key = member.first;
        const Value& item = member.second;
        bool found = false;
        bool read = true;
        fields(record, [&key, &item, &found, &read, &ctx](std::string_view name, auto& field) {
            if (found || name != key) {
                return;
            }
            found = true;
            read = ReadField(item, field, name, ctx);
        });
        if (!found) {
            ctx.error = "unknown field '" + key + "' in " + std::string(expected);
            return false;
        }
        if (!read) {
            return false;
        }
    }
    return true;
}

template <typename Record, typename Fields>
bool ReadArray(const Value& data, Record& record, FieldContext& ctx, std::string_view expected, Fields& fields) {
    std::size_t count = 0;
    fields(record, [&count](std::string_view, auto&) { ++count; });
    if (data.Size() != count) {
        ctx.error =
            std::string("expected ") + std::string(expected) + ", found an array of " + std::to_string(data.Size());
        return false;
    }
    std::size_t index = 0;
    bool read = true;
    fields(record, [&data, &index, &read, &ctx](std::string_view name, auto& field) {
        if (read) {
            read = ReadField(data.AsArray()[index], field, name, ctx);
        }
        ++index;
    });
    return read;
}

}  // namespace detail

// Reads `data` into `out` through the field list `fields(record, fn)`. `expected` describes the accepted data
// for error lines ("a movement speed object").
template <typename Record, typename Fields>
bool ReadWith(const Value& data, Record& out, FieldContext& ctx, std::string_view expected, Fields fields,
              Form form = Form::Object) {
    Record read = out;
    bool done = false;
    if (data.IsObject()) {
        done = detail::ReadObject(data, read, ctx, expected, fields);
    } else if (data.IsArray() && form == Form::ArrayOrObject) {
        done = detail::ReadArray(data, read, ctx, expected, fields);
    } else {
        done = detail::FailKind(ctx, expected, data);
    }
    if (!done) {
        return false;
    }
    out = std::move(read);
    return true;
}

// Reads straight into `record`, for one that cannot be copied (an asset object) and that the caller throws away
// when the read fails: unlike ReadWith, a failed read may leave some fields read.
template <typename Record, typename Fields>
bool ReadInPlaceWith(const Value& data, Record& record, FieldContext& ctx, std::string_view expected, Fields fields,
                     Form form = Form::Object) {
    if (data.IsObject()) {
        return detail::ReadObject(data, record, ctx, expected, fields);
    }
    if (data.IsArray() && form == Form::ArrayOrObject) {
        return detail::ReadArray(data, record, ctx, expected, fields);
    }
    return detail::FailKind(ctx, expected, data);
}

template <typename Record, typename Fields>
Value WriteWith(const Record& value, FieldContext& ctx, Fields fields, Form form = Form::Object) {
    if (form == Form::ArrayOrObject) {
        Value::Array items;
        fields(value, [&items, &ctx](std::string_view, const auto& field) {
            items.push_back(FieldCodec<std::remove_cvref_t<decltype(field)>>::Write(field, ctx));
        });
        return Value(std::move(items));
    }
    Value data = Value::MakeObject();
    fields(value, [&data, &ctx](std::string_view name, const auto& field) {
        data.Set(std::string(name), FieldCodec<std::remove_cvref_t<decltype(field)>>::Write(field, ctx));
    });
    return data;
}

// The same for a record with its own static ForEachField.
template <typename Record>
bool Read(const Value& data, Record& out, FieldContext& ctx, std::string_view expected, Form form = Form::Object) {
    return ReadWith(
        data, out, ctx, expected, [](auto& self, auto&& fn) { Record::ForEachField(self, fn); }, form);
}

template <typename Record>
bool ReadInPlace(const Value& data, Record& record, FieldContext& ctx, std::string_view expected,
                 Form form = Form::Object) {
    return ReadInPlaceWith(
        data, record, ctx, expected, [](auto& self, auto&& fn) { Record::ForEachField(self, fn); }, form);
}

template <typename Record>
Value Write(const Record& value, FieldContext& ctx, Form form = Form::Object) {
    return WriteWith(
        value, ctx, [](const auto& self, auto&& fn) { Record::ForEachField(self, fn); }, form);
}

}  // namespace record_codec
}  // namespace engine
