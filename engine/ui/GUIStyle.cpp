/*
 * Converts a GUIStyle to and from a scene data object, with textColor lifted out of the nested
 * normal state. Read and Write must use the same member names, because Read rejects unknown ones.
 */
#include "engine/ui/GUIStyle.h"

namespace engine {

bool FieldCodec<GUIStyle>::Read(const Value& v, GUIStyle& out, FieldContext& ctx) {
    if (!v.IsObject()) {
        return codec_detail::Fail(ctx, "an object with fontSize, fontStyle, alignment, wordWrap, textColor", v);
    }
    // Filled apart from `out`, so a failed read leaves `out` untouched. Members left out get the
    // defaults, not whatever `out` held before.
    GUIStyle style;
    for (const auto& [key, member] : v.AsMembers()) {
        bool ok = true;
        if (key == "fontSize") {
            ok = FieldCodec<int>::Read(member, style.fontSize, ctx);
        } else if (key == "fontStyle") {
            ok = FieldCodec<FontStyle>::Read(member, style.fontStyle, ctx);
        } else if (key == "alignment") {
            ok = FieldCodec<TextAnchor>::Read(member, style.alignment, ctx);
        } else if (key == "wordWrap") {
            ok = FieldCodec<bool>::Read(member, style.wordWrap, ctx);
        } else if (key == "textColor") {
            ok = FieldCodec<Color>::Read(member, style.normal.textColor, ctx);
        } else {
            // A misspelt member fails the whole read here; ignoring it would quietly leave the
            // default in place.
            ctx.error = "unknown style member '" + key + "'";
            ok = false;
        }
        if (!ok) {
            return false;
        }
    }
    out = style;
    return true;
}

Value FieldCodec<GUIStyle>::Write(const GUIStyle& value, FieldContext& ctx) {
    Value style = Value::MakeObject();
    style.Set("fontSize", FieldCodec<int>::Write(value.fontSize, ctx));
    style.Set("fontStyle", FieldCodec<FontStyle>::Write(value.fontStyle, ctx));
    style.Set("alignment", FieldCodec<TextAnchor>::Write(value.alignment, ctx));
    style.Set("wordWrap", FieldCodec<bool>::Write(value.wordWrap, ctx));
    style.Set("textColor", FieldCodec<Color>::Write(value.normal.textColor, ctx));
    return style;
}

}  // namespace engine
