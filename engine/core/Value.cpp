/*
 * Implements access to Value's variant and its non-recursive destruction. Const readers never
 * change the value and fall back to a zero or a shared empty object on a wrong kind, while the
 * mutable AsArray and AsMembers convert the value to the kind asked for. Set builds on the mutable
 * Find and AsMembers, so it inherits that conversion.
 */
#include "engine/core/Value.h"

#include <algorithm>

namespace engine {
namespace {
// The const readers return references, so their fallbacks must outlive the call.
const std::string kEmptyString;
const Value::Array kEmptyArray;
const Value::Members kEmptyMembers;
[[nodiscard]] bool IsContainer(const Value& value) {
    return value.IsArray() || value.IsObject();
}
}  // namespace

// Flattens the tree into a list so that destructors do not recurse once per level. For [[[1]]],
// `pending` holds [[1]], then [1], then nothing.
Value::~Value() {
    // The usual case (scalars, or containers of scalars) needs no help.
    if (!HoldsNestedContainer()) {
        return;
    }
    std::vector<Value> pending;
    MoveChildrenInto(pending);
    while (!pending.empty()) {
        // Taken out and popped before its children are added, since push_back may reallocate
        // `pending`. `last` is left empty, so its own destructor returns at the first check.
        Value last = std::move(pending.back());
        pending.pop_back();
        last.MoveChildrenInto(pending);
    }
}

bool Value::HoldsNestedContainer() const {
    if (const Array* array = std::get_if<Array>(&data_)) {
        return std::any_of(array->begin(), array->end(), IsContainer);
    }
    if (const Members* members = std::get_if<Members>(&data_)) {
        return std::any_of(members->begin(), members->end(),
                           [](const auto& member) { return IsContainer(member.second); });
    }
    return false;
}

void Value::MoveChildrenInto(std::vector<Value>& into) {
    if (Array* array = std::get_if<Array>(&data_)) {
        for (Value& child : *array) {
            if (IsContainer(child)) {
                // The moved-from child stays behind as an empty container, so the clear below
                // destroys nothing deep.
                into.push_back(std::move(child));
            }
        }
        array->clear();
    } else if (Members* members = std::get_if<Members>(&data_)) {
        for (auto& member : *members) {
            if (IsContainer(member.second)) {
                into.push_back(std::move(member.second));
            }
        }
        members->clear();
    }
}

bool Value::AsBool() const {
    const bool* v = std::get_if<bool>(&data_);
    return v != nullptr && *v;
}

std::int64_t Value::AsInt() const {
    if (const std::int64_t* v = std::get_if<std::int64_t>(&data_)) {
        return *v;
    }
    if (const double* d = std::get_if<double>(&data_)) {
        // Drops the fraction: 7.9 reads as 7.
        return static_cast<std::int64_t>(*d);
    }
    return 0;
}

double Value::AsDouble() const {
    if (const double* d = std::get_if<double>(&data_)) {
        return *d;
    }
    if (const std::int64_t* v = std::get_if<std::int64_t>(&data_)) {
        return static_cast<double>(*v);
    }
    return 0.0;
}

const std::string& Value::AsString() const {
    const std::string* v = std::get_if<std::string>(&data_);
    return v != nullptr ? *v : kEmptyString;
}

const Value::Array& Value::AsArray() const {
    const Array* v = std::get_if<Array>(&data_);
    return v != nullptr ? *v : kEmptyArray;
}

// Any other kind is replaced by an empty array, so calling this on a string discards the text.
// Check the kind first when the content matters.
Value::Array& Value::AsArray() {
    if (!IsArray()) {
        data_ = Array{};
    }
    return std::get<Array>(data_);
}

const Value::Members& Value::AsMembers() const {
    const Members* v = std::get_if<Members>(&data_);
    return v != nullptr ? *v : kEmptyMembers;
}

Value::Members& Value::AsMembers() {
    if (!IsObject()) {
        data_ = Members{};
    }
    return std::get<Members>(data_);
}

const Value* Value::Find(std::string_view key) const {
    for (const auto& [name, value] : AsMembers()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

// Does not use the mutable AsMembers, which would turn a non-object into an empty object during a
// mere lookup. With duplicate keys the first one wins.
Value* Value::Find(std::string_view key) {
    if (!IsObject()) {
        return nullptr;
    }
    for (auto& [name, value] : std::get<Members>(data_)) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

// An existing key keeps its position; a new one goes to the end. On a non-object the old content
// is lost. Appending may reallocate, so pointers obtained from Find must not be kept across this
// call.
void Value::Set(std::string key, Value value) {
    if (Value* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    AsMembers().emplace_back(std::move(key), std::move(value));
}

// Counts direct children only; scalars and strings give 0, whatever the text's length.
std::size_t Value::Size() const {
    if (IsArray()) {
        return AsArray().size();
    }
    if (IsObject()) {
        return AsMembers().size();
    }
    return 0;
}

std::string_view Value::GetKindName() const {
    return GetKindName(GetKind());
}

std::string_view Value::GetKindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "bool";
        case Kind::Int: return "integer";
        case Kind::Float: return "number";
        case Kind::String: return "string";
        case Kind::Array: return "array";
        case Kind::Object: return "object";
    }
    // Reached only by a Kind outside the enumerators.
    return "unknown";
}

}  // namespace engine
