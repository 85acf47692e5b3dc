#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A small JSON-shaped value: what scene data, templates and settings look like once parsed. Keeps the JSON
// library out of every header, and lets the reflection tables read and write fields without knowing files.
class Value final {
public:
    using Array = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;
    enum class Kind { Null, Bool, Int, Float, String, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : data_(v) {}
    Value(int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(std::int64_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(float v) : data_(static_cast<double>(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(std::string_view v) : data_(std::string(v)) {}
    Value(Array v) : data_(std::move(v)) {}
    Value(Members v) : data_(std::move(v)) {}

    // Destruction takes nested arrays and objects apart one level at a time, so no depth of nesting can overflow
    // the stack. Assigning a value one of its own members (`v = *v.Find("x")`) is safe: the source is taken out
    // before the old contents go.
    ~Value();
    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    Value& operator=(const Value& other) {
        if (this != &other) {
            Value copy(other);
            data_ = std::move(copy.data_);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            Value taken(std::move(other));
            data_ = std::move(taken.data_);
        }
        return *this;
    }

    [[nodiscard]] static Value MakeArray() { return Value(Array{}); }
    [[nodiscard]] static Value MakeObject() { return Value(Members{}); }

    [[nodiscard]] Kind GetKind() const { return static_cast<Kind>(data_.index()); }
    [[nodiscard]] bool IsNull() const { return GetKind() == Kind::Null; }
    [[nodiscard]] bool IsBool() const { return GetKind() == Kind::Bool; }
    [[nodiscard]] bool IsInt() const { return GetKind() == Kind::Int; }
    [[nodiscard]] bool IsNumber() const { return GetKind() == Kind::Int || GetKind() == Kind::Float; }
    [[nodiscard]] bool IsString() const { return GetKind() == Kind::String; }
    [[nodiscard]] bool IsArray() const { return GetKind() == Kind::Array; }
    [[nodiscard]] bool IsObject() const { return GetKind() == Kind::Object; }

    // Readers assume the kind was checked; a wrong kind reads as the zero value.
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] std::int64_t AsInt() const;
    [[nodiscard]] double AsDouble() const;
    [[nodiscard]] const std::string& AsString() const;
    [[nodiscard]] const Array& AsArray() const;
    [[nodiscard]] Array& AsArray();
    [[nodiscard]] const Members& AsMembers() const;
    [[nodiscard]] Members& AsMembers();

    // Object members. Find returns nullptr when absent or when this is not an object.
    [[nodiscard]] const Value* Find(std::string_view key) const;
    [[nodiscard]] Value* Find(std::string_view key);
    void Set(std::string key, Value value);
    [[nodiscard]] std::size_t Size() const;

    // Short kind name for error lines: "number", "string", ...
    [[nodiscard]] std::string_view GetKindName() const;
    [[nodiscard]] static std::string_view GetKindName(Kind kind);

    [[nodiscard]] bool operator==(const Value& other) const = default;

private:
    [[nodiscard]] bool HoldsNestedContainer() const;
    // Moves every child out into `into` and leaves this container empty.
    void MoveChildrenInto(std::vector<Value>& into);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> data_;
};

}  // namespace engine
