/*
 * Converts component fields to and from scene data values, with one codec chosen at compile time
 * by the field's type. Read returns false and leaves a message in the context when the value does
 * not fit; Write builds the value to store. The vector codec calls the codec of its element type,
 * so nested lists work without further code. References go through the context's resolver and are
 * then narrowed to the class the field wants.
 */
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <array>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Narrows an object to T. A game object stands for its component of class T, and a component for its game
// object, the way scene data links them.
template <typename T>
[[nodiscard]] T* CastReference(Object* object) {
    if (object == nullptr) {
        return nullptr;
    }
    // The direct cast comes first, so an object that already is a T is returned without any
    // component lookup.
    if (T* direct = dynamic_cast<T*>(object)) {
        return direct;
    }
    // Decided at compile time, so GetComponent is only instantiated for component classes.
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            return gameObject->GetComponent<T>();
        }
    }
    // Also decided at compile time: for any other T the returned GameObject pointer would not
    // convert to T*, and the template would not compile.
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* component = dynamic_cast<Component*>(object)) {
            return &component->GetGameObject();
        }
    }
    // A component of a different class ends here too, as the other components of its game object
    // are not searched.
    return nullptr;
}

// Reads a field from scene data and writes it back. Specialise it to let a new field type appear in scene data.
template <typename F, typename Enable = void>
struct FieldCodec;

namespace codec_detail {
// Callers return its result as their own, so a value of the wrong kind leaves Read through this
// one call.
bool Fail(FieldContext& ctx, std::string_view expected, const Value& found);
// The pointer stands for the first of count floats that lie next to each other in memory.
bool ReadFloats(const Value& v, float* out, std::size_t count, FieldContext& ctx, std::string_view expected);
Value WriteFloats(const float* values, std::size_t count);
}  // namespace codec_detail

template <>
struct FieldCodec<bool> {
    static bool Read(const Value& v, bool& out, FieldContext& ctx) {
        if (v.IsBool()) {
            out = v.AsBool();
            return true;
        }
        // Accepts integers as flags: 0 reads as false, and 1, 2 or -1 as true. Write gives back a
        // bool, so such a field changes its form once it is saved.
        if (v.IsInt()) {
            out = v.AsInt() != 0;
            return true;
        }
        return codec_detail::Fail(ctx, "a bool", v);
    }
    static Value Write(const bool& value, FieldContext&) { return Value(value); }
};

// Covers the integer types of every width except bool, which keeps its own codec above.
template <typename F>
struct FieldCodec<F, std::enable_if_t<std::is_integral_v<F> && !std::is_same_v<F, bool>>> {
    static bool Read(const Value& v, F& out, FieldContext& ctx) {
        if (v.IsInt()) {
            out = static_cast<F>(v.AsInt());
            return true;
        }
        // The reverse of the bool codec's leniency: true reads as 1 and false as 0.
        if (v.IsBool()) {
            out = v.AsBool() ? 1 : 0;
            return true;
        }
        return codec_detail::Fail(ctx, "an integer", v);
    }
    static Value Write(const F& value, FieldContext&) { return Value(static_cast<std::int64_t>(value)); }
};

// Enums are not integral types to the compiler, so they need their own codec. Data holds the
// underlying number, not the name, so renumbering an enumerator changes what existing data means.
// Unlike integer fields, a bool is refused here.
template <typename F>
struct FieldCodec<F, std::enable_if_t<std::is_enum_v<F>>> {
    static bool Read(const Value& v, F& out, FieldContext& ctx) {
        if (v.IsInt()) {
            out = static_cast<F>(v.AsInt());
            return true;
        }
        return codec_detail::Fail(ctx, "an integer (enum value)", v);
    }
    static Value Write(const F& value, FieldContext&) { return Value(static_cast<std::int64_t>(value)); }
};

template <typename F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static bool Read(const Value& v, F& out, FieldContext& ctx) {
        if (v.IsNumber()) {
            out = static_cast<F>(v.AsDouble());
            return true;
        }
        return codec_detail::Fail(ctx, "a number", v);
    }
    // Widening a float to double is exact, so the cast in Read can restore the same float.
    static Value Write(const F& value, FieldContext&) { return Value(static_cast<double>(value)); }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Value& v, std::string& out, FieldContext& ctx) {
        if (v.IsString()) {
            out = v.AsString();
            return true;
        }
        return codec_detail::Fail(ctx, "a string", v);
    }
    static Value Write(const std::string& value, FieldContext&) { return Value(value); }
};

template <>
struct FieldCodec<LayerMask> {
    static bool Read(const Value& v, LayerMask& out, FieldContext& ctx);
    // Written as a signed int, so a mask with bit 31 set appears as a negative number.
    static Value Write(const LayerMask& value, FieldContext&) { return Value(static_cast<int>(value.value)); }
};

// Vectors, quaternions, colours and rects are arrays of numbers. A quaternion may also be given as three
// Euler angles in degrees.
template <>
struct FieldCodec<Vector2> {
    static bool Read(const Value& v, Vector2& out, FieldContext& ctx) {
        // Starts at x and counts on from there, so the order of the members in the struct is the
        // order of the numbers in the data. The larger vectors below work the same way.
        return codec_detail::ReadFloats(v, &out.x, 2, ctx, "an array of 2 numbers");
    }
    static Value Write(const Vector2& value, FieldContext&) { return codec_detail::WriteFloats(&value.x, 2); }
};

template <>
struct FieldCodec<Vector3> {
    static bool Read(const Value& v, Vector3& out, FieldContext& ctx) {
        return codec_detail::ReadFloats(v, &out.x, 3, ctx, "an array of 3 numbers");
    }
    static Value Write(const Vector3& value, FieldContext&) { return codec_detail::WriteFloats(&value.x, 3); }
};

template <>
struct FieldCodec<Vector4> {
    static bool Read(const Value& v, Vector4& out, FieldContext& ctx) {
        return codec_detail::ReadFloats(v, &out.x, 4, ctx, "an array of 4 numbers");
    }
    static Value Write(const Vector4& value, FieldContext&) { return codec_detail::WriteFloats(&value.x, 4); }
};

template <>
struct FieldCodec<Quaternion> {
    static bool Read(const Value& v, Quaternion& out, FieldContext& ctx);
    // Always writes four numbers, so a rotation that was given as three angles is saved in the
    // four-number form.
    static Value Write(const Quaternion& value, FieldContext&) { return codec_detail::WriteFloats(&value.x, 4); }
};

template <>
struct FieldCodec<Color> {
    static bool Read(const Value& v, Color& out, FieldContext& ctx);
    // The four floats start at r, so the member order of Color sets the order in the data.
    static Value Write(const Color& value, FieldContext&) { return codec_detail::WriteFloats(&value.r, 4); }
};

template <>
struct FieldCodec<Rect> {
    static bool Read(const Value& v, Rect& out, FieldContext& ctx);
    static Value Write(const Rect& value, FieldContext& ctx);
};

// A box as six numbers: the centre, then the full size (not the half extents).
template <>
struct FieldCodec<Bounds> {
    // For example, centre (0, 1, 0) with size (2, 4, 6) is [0, 1, 0, 2, 4, 6], and the box spans
    // -1 to 3 in y.
    static bool Read(const Value& v, Bounds& out, FieldContext& ctx);
    static Value Write(const Bounds& value, FieldContext& ctx);
};

// A reference: {"ref": id} for an object or component of the same file, or a name for an asset.
template <typename T>
struct FieldCodec<Ref<T>> {
    static bool Read(const Value& v, Ref<T>& out, FieldContext& ctx) {
        // Null is a valid empty reference. It is handled before the resolver check, so it can be
        // read even where no resolver is set.
        if (v.IsNull()) {
            out = {};
            return true;
        }
        if (ctx.resolver == nullptr) {
            ctx.error = "references cannot be read here";
            return false;
        }
        Object* object = ctx.resolver->ResolveReference(v, typeid(T), ctx.error);
        if (object == nullptr) {
            // Keeps the resolver's own message when it left one, and fills in a general one
            // otherwise.
            if (ctx.error.empty()) {
                ctx.error = "missing reference";
            }
            return false;
        }
        // The object found may be linked to the wanted one rather than be it: a Ref to a component
        // class accepts the id of a game object that has such a component. The field is assigned
        // only after this succeeds, so a failed read leaves it as it was.
        T* typed = CastReference<T>(object);
        if (typed == nullptr) {
            ctx.error = "the reference '" + object->GetName() + "' is not of the expected class";
            return false;
        }
        out = Ref<T>(typed);
        return true;
    }
    static Value Write(const Ref<T>& value, FieldContext& ctx) {
        // The resolver also receives the null that Resolve gives for an object that is gone, so it
        // decides how an empty reference is written.
        return ctx.resolver != nullptr ? ctx.resolver->WriteReference(value.Resolve()) : Value();
    }
};

template <typename F>
struct FieldCodec<std::vector<F>> {
    static bool Read(const Value& v, std::vector<F>& out, FieldContext& ctx) {
        if (!v.IsArray()) {
            return codec_detail::Fail(ctx, "an array", v);
        }
        // Items are gathered in a local list and moved out at the end, so one bad element leaves
        // the field's old contents whole. An empty array succeeds and clears the field.
        std::vector<F> items;
        items.reserve(v.Size());
        for (std::size_t i = 0; i < v.AsArray().size(); ++i) {
            F item{};
            if (!FieldCodec<F>::Read(v.AsArray()[i], item, ctx)) {
                // Each level of nesting puts its index in front, so the message reads as a path
                // from the outside in: a bad third item in the second inner list gives "[1]: [2]:
                // " and then the reason.
                ctx.error = "[" + std::to_string(i) + "]: " + ctx.error;
                return false;
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
    static Value Write(const std::vector<F>& values, FieldContext& ctx) {
        Value::Array items;
        items.reserve(values.size());
        for (const F& item : values) {
            // Elements are written in order with the same context, so a list of references uses
            // the same resolver as a single one.
            items.push_back(FieldCodec<F>::Write(item, ctx));
        }
        return Value(std::move(items));
    }
};

// std::vector<bool> hands out proxies; read it through a plain vector.
template <>
struct FieldCodec<std::vector<bool>> {
    static bool Read(const Value& v, std::vector<bool>& out, FieldContext& ctx);
    static Value Write(const std::vector<bool>& values, FieldContext& ctx);
};

}  // namespace engine
