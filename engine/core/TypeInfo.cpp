/*
 * Looks up registered classes and their members, and converts field data to values and back.
 * TypeRegistry owns the TypeInfo objects and indexes them by name and by C++ type; searches for
 * fields, operations and base classes then follow the base pointers. The codec readers check a
 * Value's shape and, on a mismatch, put a message in ctx.error and return false. The writers here
 * produce arrays that the matching readers accept.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/FieldCodec.h"

#include <fmt/format.h>

namespace engine {

std::string DescribeArgument(const Argument& argument) {
    // A new kind of Argument needs its own overload here; without one, std::visit fails to compile
    // or picks an overload by conversion.
    struct Describer {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(int v) const { return fmt::format("int {}", v); }
        std::string operator()(float v) const { return fmt::format("float {}", v); }
        std::string operator()(bool v) const { return v ? "bool true" : "bool false"; }
        std::string operator()(const std::string& v) const { return fmt::format("string \"{}\"", v); }
        std::string operator()(const Ref<Object>& v) const {
            // A destroyed object resolves to null, so it is described just like an empty
            // reference.
            const Object* o = v.Resolve();
            return o != nullptr ? fmt::format("object '{}'", o->GetName()) : "object (none)";
        }
    };
    return std::visit(Describer{}, argument);
}

// Starts at the class itself, so its own field wins over one of the same name in a base.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        for (const FieldInfo& field : t->fields) {
            if (field.name == fieldName) {
                return &field;
            }
        }
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        for (const OperationInfo& op : t->operations) {
            if (op.name == operationName) {
                return &op;
            }
        }
    }
    return nullptr;
}

// Compares addresses, which works because the registry keeps one TypeInfo per class. A class is
// also itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

// Recurses before its own loop, so fields are visited from the root class down to this one.
void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
    if (base != nullptr) {
        base->ForEachField(visit);
    }
    for (const FieldInfo& field : fields) {
        visit(field);
    }
}

void TypeInfo::RememberCast(std::uint32_t key, bool isOfType) const {
    // Grows only as far as the key needs: key 5 with 2 entries resizes to 6 and leaves 2 to 4
    // Unknown, which differs from a recorded No.
    if (key >= casts_.size()) {
        casts_.resize(key + 1, KnownCast::Unknown);
    }
    casts_[key] = isOfType ? KnownCast::Yes : KnownCast::No;
}

namespace detail {
// Numbers run from 0 without gaps, which suits RememberCast, where the vector is as long as the
// highest key requires.
std::uint32_t NextCastKey() {
    static std::uint32_t next = 0;
    return next++;
}
}  // namespace detail

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

// Registering a type again returns the existing entry with inserted set to false, so the caller
// can tell that there is nothing to fill in. A second type under a used name fails the Check.
TypeInfo& TypeRegistry::Insert(std::string name, std::type_index type, bool& inserted) {
    if (auto it = byType_.find(type); it != byType_.end()) {
        inserted = false;
        return *it->second;
    }
    if (auto it = byName_.find(name); it != byName_.end()) {
        Check(false, "TypeRegistry: two classes registered under one name");
        inserted = false;
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    // Read before the push_back below, so the index equals the entry's place in types_; the first
    // class gets 0.
    info->classIndex = static_cast<std::uint32_t>(types_.size());
    // The object lives on the heap, so this reference and the pointers in both maps stay valid
    // when info is moved and when types_ grows.
    TypeInfo& ref = *info;
    types_.push_back(std::move(info));
    byName_[std::move(name)] = &ref;
    byType_[type] = &ref;
    inserted = true;
    return ref;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it != byName_.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) const {
    auto it = byType_.find(type);
    return it != byType_.end() ? it->second : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::GetAll() const {
    std::vector<const TypeInfo*> all;
    all.reserve(types_.size());
    for (const auto& type : types_) {
        all.push_back(type.get());
    }
    return all;
}

namespace codec_detail {

// Returns false in every case, so a reader can report and leave in one statement.
bool Fail(FieldContext& ctx, std::string_view expected, const Value& found) {
    ctx.error = fmt::format("expected {}, found {}", expected, found.GetKindName());
    return false;
}

bool ReadFloats(const Value& v, float* out, std::size_t count, FieldContext& ctx, std::string_view expected) {
    if (!v.IsArray() || v.Size() != count) {
        return Fail(ctx, expected, v);
    }
    // Every item is checked before the first is written, so a failed read leaves the output
    // untouched.
    for (std::size_t i = 0; i < count; ++i) {
        const Value& item = v.AsArray()[i];
        if (!item.IsNumber()) {
            return Fail(ctx, expected, item);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<float>(v.AsArray()[i].AsDouble());
    }
    return true;
}

Value WriteFloats(const float* values, std::size_t count) {
    Value::Array items;
    for (std::size_t i = 0; i < count; ++i) {
        items.emplace_back(static_cast<double>(values[i]));
    }
    return Value(std::move(items));
}

}  // namespace codec_detail

bool FieldCodec<LayerMask>::Read(const Value& v, LayerMask& out, FieldContext& ctx) {
    if (v.IsInt()) {
        out.value = static_cast<int>(v.AsInt());
        return true;
    }
    // A list of layer names, as a designer writes it.
    if (v.IsArray()) {
        // Collected in a local, so an unknown name leaves the old mask in place. Layers 0 and 3
        // give 1 | 8 = 9, a repeated name changes nothing and an empty list gives 0.
        int mask = 0;
        for (const Value& item : v.AsArray()) {
            int layer = item.IsString() ? LayerMask::NameToLayer(item.AsString()) : -1;
            if (layer < 0) {
                ctx.error = item.IsString() ? "unknown layer '" + item.AsString() + "'" : "layer names must be strings";
                return false;
            }
            mask |= 1 << layer;
        }
        out.value = mask;
        return true;
    }
    return codec_detail::Fail(ctx, "an integer mask or a list of layer names", v);
}

// The length decides the meaning: three numbers are Euler angles, and any other length must be
// four quaternion numbers. Filling through &out.x relies on the four floats lying side by side,
// starting with x.
bool FieldCodec<Quaternion>::Read(const Value& v, Quaternion& out, FieldContext& ctx) {
    if (v.IsArray() && v.Size() == 3) {
        Vector3 euler;
        if (!codec_detail::ReadFloats(v, &euler.x, 3, ctx, "3 Euler angles or 4 quaternion numbers")) {
            return false;
        }
        out = Quaternion::Euler(euler);
        return true;
    }
    return codec_detail::ReadFloats(v, &out.x, 4, ctx, "3 Euler angles or 4 quaternion numbers");
}

bool FieldCodec<Color>::Read(const Value& v, Color& out, FieldContext& ctx) {
    if (v.IsArray() && v.Size() == 3) {
        // ReadFloats fills only r, g and b from three numbers, so alpha is set to opaque here.
        out.a = 1.0f;
        return codec_detail::ReadFloats(v, &out.r, 3, ctx, "an array of 3 or 4 numbers");
    }
    return codec_detail::ReadFloats(v, &out.r, 4, ctx, "an array of 3 or 4 numbers");
}

bool FieldCodec<Rect>::Read(const Value& v, Rect& out, FieldContext& ctx) {
    // Read into a local array first, so the rectangle is replaced only when all four numbers are
    // good.
    float values[4] = {};
    if (!codec_detail::ReadFloats(v, values, 4, ctx, "an array of 4 numbers (x, y, width, height)")) {
        return false;
    }
    out = Rect(values[0], values[1], values[2], values[3]);
    return true;
}

Value FieldCodec<Rect>::Write(const Rect& value, FieldContext&) {
    // The order must match Read, or saved rectangles load with their values swapped.
    float values[4] = {value.x, value.y, value.width, value.height};
    return codec_detail::WriteFloats(values, 4);
}

// The second triple is the full size, not half of it; Write stores size() to match.
bool FieldCodec<Bounds>::Read(const Value& v, Bounds& out, FieldContext& ctx) {
    float values[6] = {};
    if (!codec_detail::ReadFloats(v, values, 6, ctx, "an array of 6 numbers (centre x, y, z, size x, y, z)")) {
        return false;
    }
    out = Bounds({values[0], values[1], values[2]}, {values[3], values[4], values[5]});
    return true;
}

Value FieldCodec<Bounds>::Write(const Bounds& value, FieldContext&) {
    Vector3 size = value.size();
    float values[6] = {value.center.x, value.center.y, value.center.z, size.x, size.y, size.z};
    return codec_detail::WriteFloats(values, 6);
}

bool FieldCodec<std::vector<bool>>::Read(const Value& v, std::vector<bool>& out, FieldContext& ctx) {
    if (!v.IsArray()) {
        return codec_detail::Fail(ctx, "an array", v);
    }
    std::vector<bool> items;
    for (const Value& item : v.AsArray()) {
        // std::vector<bool> packs its bits and cannot hand out a bool reference, so each item is
        // read into a local. One bad item rejects the whole list and keeps the old one.
        bool b = false;
        if (!FieldCodec<bool>::Read(item, b, ctx)) {
            return false;
        }
        items.push_back(b);
    }
    out = std::move(items);
    return true;
}

Value FieldCodec<std::vector<bool>>::Write(const std::vector<bool>& values, FieldContext&) {
    Value::Array items;
    // Naming the type bool turns the vector's proxy element into a plain bool before it reaches
    // Value.
    for (bool b : values) {
        items.emplace_back(b);
    }
    return Value(std::move(items));
}

}  // namespace engine
