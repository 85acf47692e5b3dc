#pragma once

#include "engine/core/FieldCodec.h"

#include <string>
#include <string_view>
#include <vector>

// A list of tags that a weapon, a sensor or a damage dealer cares about. Written in scene data as a plain array of
// tag names (["Enemy", "TrafficCar"]). What an empty mask means (everything, or nothing) is the user's to say.
struct TagMask {
    std::vector<std::string> tags;

    [[nodiscard]] bool Contains(std::string_view tag) const;
    [[nodiscard]] bool IsEmpty() const { return tags.empty(); }
};

template <>
struct engine::FieldCodec<TagMask> {
    static bool Read(const Value& data, TagMask& out, FieldContext& ctx) {
        return FieldCodec<std::vector<std::string>>::Read(data, out.tags, ctx);
    }
    static Value Write(const TagMask& value, FieldContext& ctx) {
        return FieldCodec<std::vector<std::string>>::Write(value.tags, ctx);
    }
};
