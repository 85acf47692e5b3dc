#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The one argument an operation called by name may take (none, int, float, bool, string or object).
using Argument = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>>;
enum class ArgumentKind { None, Int, Float, Bool, String, Object };

[[nodiscard]] std::string DescribeArgument(const Argument& argument);

// Turns references in scene data into objects and back. The scene loader resolves file ids and asset names;
// Instantiate maps references inside the copied tree to the copy.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // `value` is what the data holds for a reference: {"ref": id} for an object or component, or a string naming
    // an asset of `type`. Returns nullptr (and fills `error`) when it cannot be found.
    [[nodiscard]] virtual Object* ResolveReference(const Value& value, std::type_index type, std::string& error) = 0;
    [[nodiscard]] virtual Value WriteReference(const Object* object) = 0;
};

struct FieldContext {
    ReferenceResolver* resolver = nullptr;
    std::string error;  // set by a codec that refused the value
};

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const Value&, FieldContext&)> read;
    std::function<Value(const Component&, FieldContext&)> write;
};

struct OperationInfo {
    std::string name;
    ArgumentKind argumentKind = ArgumentKind::None;
    bool returnsRoutine = false;
    // Converts the argument (int and float convert to each other) and calls; false when it cannot convert.
    std::function<bool(Component&, const Argument&)> call;
    // For operations that return a Routine: makes it without starting it (call starts it on the component).
    std::function<Routine(Component&, const Argument&)> makeRoutine;
};

// The reflection entry of one component class: what scene data may set and what may be called by name.
class TypeInfo final {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::uint32_t classIndex = 0;  // 0, 1, 2, ... in order of registration
    const TypeInfo* base = nullptr;
    int executionOrder = 0;
    std::function<Component*(GameObject&)> create;  // empty for abstract classes
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    // These look in the base classes' tables too.
    [[nodiscard]] const FieldInfo* FindField(std::string_view fieldName) const;
    [[nodiscard]] const OperationInfo* FindOperation(std::string_view operationName) const;
    [[nodiscard]] bool IsA(const TypeInfo& other) const;
    // Every field, base classes first.
    void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;

    // Engine internals, for GetComponent and the lookups like it: whether objects of this class are of the C++
    // type with the given cast key (see CastKey), learned from the first object asked and kept.
    enum class KnownCast : std::uint8_t { Unknown, Yes, No };
    [[nodiscard]] KnownCast GetKnownCast(std::uint32_t key) const {
        return key < casts_.size() ? casts_[key] : KnownCast::Unknown;
    }
    void RememberCast(std::uint32_t key, bool isOfType) const;

private:
    mutable std::vector<KnownCast> casts_;
};

namespace detail {
[[nodiscard]] std::uint32_t NextCastKey();
}  // namespace detail

// A small number for each C++ type a lookup asks for, handed out on first use.
template <typename T>
[[nodiscard]] std::uint32_t CastKey() {
    static const std::uint32_t key = detail::NextCastKey();
    return key;
}

template <typename T>
class TypeTable;

// Every registered component class. Registration is explicit: each folder's Register...Types function adds its
// classes once at start-up.
class TypeRegistry final {
public:
    [[nodiscard]] static TypeRegistry& Global();

    // Registers T under `name` and lets T describe itself (`static void Describe(TypeTable<T>&)`).
    // Registering the same class again does nothing.
    template <typename T>
    TypeInfo& Add(std::string name);

    [[nodiscard]] const TypeInfo* FindByName(std::string_view name) const;
    [[nodiscard]] const TypeInfo* FindByType(std::type_index type) const;
    template <typename T>
    [[nodiscard]] const TypeInfo* Find() const {
        return FindByType(typeid(T));
    }
    [[nodiscard]] std::vector<const TypeInfo*> GetAll() const;

private:
    TypeInfo& Insert(std::string name, std::type_index type, bool& inserted);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine
