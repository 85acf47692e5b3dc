#pragma once

#include "engine/core/RecordCodec.h"

#include <vector>

// One collision check of an ability. Nothing reads its contents yet, so it holds none.
struct AbilityCollision {
    template <typename Self, typename Fn>
    static void ForEachField(Self& /*self*/, Fn&& /*fn*/) {}
};

// An ability's weapon state and its collision checks; a plain value nothing reads yet.
struct Ability {
    int weaponstate = 0;
    std::vector<AbilityCollision> collChecks;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("weaponstate", self.weaponstate);
        fn("collChecks", self.collChecks);
    }
};

template <>
struct engine::FieldCodec<AbilityCollision> {
    static bool Read(const Value& data, AbilityCollision& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "an ability collision record");
    }
    static Value Write(const AbilityCollision& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};

template <>
struct engine::FieldCodec<Ability> {
    static bool Read(const Value& data, Ability& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "an ability record");
    }
    static Value Write(const Ability& value, FieldContext& ctx) { return engine::record_codec::Write(value, ctx); }
};
