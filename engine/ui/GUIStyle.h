#pragma once

#include "engine/core/Color.h"
#include "engine/core/FieldCodec.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// How a style draws in one state.
struct GUIStyleState {
    Color textColor = Color::black;
};

// How an immediate-mode label draws its text. A fresh style draws black text of the default size, top-left.
struct GUIStyle {
    int fontSize = 0;  // 0: the default size
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    GUIStyleState normal;
};

// Scene data writes a style as {"fontSize": 32, "fontStyle": 1, "alignment": 4, "wordWrap": false,
// "textColor": [1, 1, 1, 1]}; members left out keep a fresh style's values.
template <>
struct FieldCodec<GUIStyle> {
    static bool Read(const Value& v, GUIStyle& out, FieldContext& ctx);
    static Value Write(const GUIStyle& value, FieldContext& ctx);
};

}  // namespace engine
