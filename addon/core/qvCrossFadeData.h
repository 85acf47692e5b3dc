#pragma once

#include "engine/core/RecordCodec.h"

#include <string>

// Where and how to cross-fade an animator: the state, its layer, where in it to start and how long the fade
// lasts (a fraction of the playing state, or seconds for the fixed-time form). A plain value in its owner.
struct qvCrossFadeData {
    std::string stateName;
    int layer = 0;
    float timeOffset = 0.0f;
    float transitionDuration = 0.0f;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("stateName", self.stateName);
        fn("layer", self.layer);
        fn("timeOffset", self.timeOffset);
        fn("transitionDuration", self.transitionDuration);
    }
};

// Scene data: {"stateName": "Attack", "layer": 0, "timeOffset": 0, "transitionDuration": 0.1}.
template <>
struct engine::FieldCodec<qvCrossFadeData> {
    static bool Read(const Value& data, qvCrossFadeData& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a cross-fade record");
    }
    static Value Write(const qvCrossFadeData& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};
