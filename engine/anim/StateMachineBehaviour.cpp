/*
 * Keeps the registered behaviour classes and uses them to make instances and set their fields from
 * data. InsertType adds an entry, which Register then fills in; Create finds it by name, runs its
 * factory and stamps the name on the instance. TryReadFields looks the class up again by that
 * stamp, so it depends on instances having come from Create.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <unordered_map>

namespace engine {
namespace {

// `types` owns the entries, and both maps point into them. Each entry is allocated on its own and
// none is removed, so the pointers, including the `base` links, stay valid as the vector grows.
struct BehaviourRegistry {
    std::vector<std::unique_ptr<StateMachineBehaviourType>> types;
    std::unordered_map<std::string, StateMachineBehaviourType*> byName;
    std::unordered_map<std::type_index, StateMachineBehaviourType*> byClass;
};

// Registration happens once at start-up and lasts for the program, like the component type registry.
BehaviourRegistry& Registry() {
    static BehaviourRegistry registry;
    return registry;
}

}  // namespace

const StateMachineBehaviourField* StateMachineBehaviourType::FindField(std::string_view fieldName) const {
    // Goes from the class itself towards its bases, so a field listed by the derived class hides a
    // base field of the same name.
    for (const StateMachineBehaviourType* type = this; type != nullptr; type = type->base) {
        for (const StateMachineBehaviourField& field : type->fields) {
            if (field.name == fieldName) {
                return &field;
            }
        }
    }
    return nullptr;
}

bool StateMachineBehaviour::IsRegistered(std::string_view name) {
    return FindType(name) != nullptr;
}

const StateMachineBehaviourType* StateMachineBehaviour::FindType(std::string_view name) {
    BehaviourRegistry& registry = Registry();
    auto it = registry.byName.find(std::string(name));
    return it != registry.byName.end() ? it->second : nullptr;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name) {
    const StateMachineBehaviourType* type = FindType(name);
    // An abstract class is registered without a factory: FindType knows it, but no instance can be
    // made.
    if (type == nullptr || !type->create) {
        return nullptr;
    }
    std::unique_ptr<StateMachineBehaviour> behaviour = type->create();
    behaviour->typeName_ = type->name;
    return behaviour;
}

bool StateMachineBehaviour::TryReadFields(StateMachineBehaviour& behaviour, const Value& fields, FieldContext& ctx) {
    // Null counts as no fields given and succeeds.
    if (fields.IsNull()) {
        return true;
    }
    if (!fields.IsObject()) {
        ctx.error = "fields must be an object of field names";
        return false;
    }
    const StateMachineBehaviourType* type = FindType(behaviour.typeName_);
    for (const auto& [name, value] : fields.AsMembers()) {
        // With no registered class behind the instance, the first member already fails as an
        // unknown field; an empty object still succeeds.
        const StateMachineBehaviourField* field = type != nullptr ? type->FindField(name) : nullptr;
        if (field == nullptr) {
            ctx.error = "'" + behaviour.typeName_ + "' has no field '" + name + "'";
            return false;
        }
        if (!field->read(behaviour, value, ctx)) {
            ctx.error = "field '" + name + "': " + ctx.error;
            return false;
        }
    }
    return true;
}

StateMachineBehaviourType& StateMachineBehaviour::InsertType(std::string name, std::type_index type, bool& inserted) {
    BehaviourRegistry& registry = Registry();
    // A known name returns its entry untouched, and `inserted` tells Register not to fill it a
    // second time.
    if (auto it = registry.byName.find(name); it != registry.byName.end()) {
        inserted = false;
        return *it->second;
    }
    auto entry = std::make_unique<StateMachineBehaviourType>();
    entry->name = name;
    // Taken before the move below empties `entry`; the object itself stays where it is on the
    // heap.
    StateMachineBehaviourType& ref = *entry;
    registry.types.push_back(std::move(entry));
    registry.byName.emplace(std::move(name), &ref);
    // emplace keeps an existing key, so a class registered under two names is found by type as its
    // first registration.
    registry.byClass.emplace(type, &ref);
    inserted = true;
    return ref;
}

const StateMachineBehaviourType* StateMachineBehaviour::FindTypeOf(std::type_index type) {
    BehaviourRegistry& registry = Registry();
    auto it = registry.byClass.find(type);
    return it != registry.byClass.end() ? it->second : nullptr;
}

}  // namespace engine
