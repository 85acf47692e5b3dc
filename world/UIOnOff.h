#pragma once

#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

// A HUD group switched as a whole: switching it on shows every UI_OnObj and hides every UI_OffObj, switching it off
// does the opposite. A plain value in its owner; the objects are the scene's.
struct UIOnOff {
    std::vector<engine::Ref<engine::GameObject>> UI_OnObj;
    std::vector<engine::Ref<engine::GameObject>> UI_OffObj;

    void Switch(bool value) const;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("UI_OnObj", self.UI_OnObj);
        fn("UI_OffObj", self.UI_OffObj);
    }
};

// Scene data: {"UI_OnObj": [{"ref": 10}], "UI_OffObj": [{"ref": 11}]}.
template <>
struct engine::FieldCodec<UIOnOff> {
    static bool Read(const Value& data, UIOnOff& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a HUD group record");
    }
    static Value Write(const UIOnOff& value, FieldContext& ctx) { return engine::record_codec::Write(value, ctx); }
};
