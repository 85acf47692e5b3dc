/*
 * Sorts the items of one scene value into field order, so that the reading templates can pair
 * names, items and targets by index. CollectItems picks the array or the object path by the
 * value's kind. Both paths store pointers into the value, not copies, so the value has to outlive
 * them. A refusal leaves its message in ctx.error, and NameFailedField puts the field's name in
 * front of it.
 */
#include "addon/core/RecordCodec.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

namespace record_codec {

namespace {

bool CollectFromArray(const engine::Value& data, std::span<const engine::Value*> items, engine::FieldContext& ctx,
                      std::string_view expected) {
    if (data.Size() != items.size()) {
        ctx.error = fmt::format("expected {}, found an array of {}", expected, data.Size());
        return false;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = &data.AsArray()[i];
    }
    return true;
}

bool CollectFromObject(const engine::Value& data, std::span<const std::string_view> names,
                       std::span<const engine::Value*> items, engine::FieldContext& ctx) {
    // Fields the object leaves out have to read as nullptr, which ReadItem takes as "keep the old
    // value".
    std::fill(items.begin(), items.end(), nullptr);
    for (const auto& [key, item] : data.AsMembers()) {
        auto found = std::find(names.begin(), names.end(), key);
        if (found == names.end()) {
            ctx.error = fmt::format("unknown field '{}'", key);
            return false;
        }
        // A key's position in `names` is its slot in `items`, so `items` must be at least as long:
        // with names min, max, current the key "max" fills slot 1.
        items[static_cast<std::size_t>(found - names.begin())] = &item;
    }
    return true;
}

}  // namespace

bool CollectItems(const engine::Value& data, std::span<const std::string_view> names,
                  std::span<const engine::Value*> items, engine::FieldContext& ctx, std::string_view expected) {
    if (data.IsArray()) {
        return CollectFromArray(data, items, ctx, expected);
    }
    if (data.IsObject()) {
        return CollectFromObject(data, names, items, ctx);
    }
    ctx.error = fmt::format("expected {}, found {}", expected, data.GetKindName());
    return false;
}

void NameFailedField(std::string_view name, engine::FieldContext& ctx) {
    ctx.error = fmt::format("{}: {}", name, ctx.error);
}

}  // namespace record_codec
