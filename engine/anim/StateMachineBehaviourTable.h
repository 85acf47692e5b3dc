/*
 * Turns a behaviour class into a registry entry. Register inserts the name, stores a factory and
 * hands a table to the class's Describe, if it has one. Each Field call there wraps a member
 * pointer in a reader and a writer that take the plain base class, which lets TryReadFields set
 * the member without knowing T.
 */
#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Check.h"
#include "engine/core/FieldCodec.h"

#include <type_traits>

namespace engine {

// Lists the fields of a state behaviour class that controller data may set, one line each:
//     table.Field("normalizedTime", &qvTimeScaleSMB::normalizedTime);
template <typename T>
class StateMachineBehaviourTable final {
public:
    explicit StateMachineBehaviourTable(StateMachineBehaviourType& type) : type_(type) {}

    // Fields of B's table apply to T as well. B must be registered first.
    template <typename B>
    StateMachineBehaviourTable& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>: B must be a base class");
        // Found by C++ type rather than by name; FindField follows this link when T's own fields
        // have no match.
        type_.base = StateMachineBehaviour::FindTypeOf(typeid(B));
        Check(type_.base != nullptr, "StateMachineBehaviourTable.Base: the base class is not registered yet");
        return *this;
    }

    // B is deduced from the member pointer: naming an inherited member through T yields a pointer
    // to a member of the base, so B may differ from T.
    template <typename F, typename B>
    StateMachineBehaviourTable& Field(std::string name, F B::*member) {
        static_assert(std::is_base_of_v<B, T> || std::is_same_v<B, T>);
        StateMachineBehaviourField field;
        field.name = std::move(name);
        field.read = [member](StateMachineBehaviour& b, const Value& v, FieldContext& ctx) {
            // The cast has no run-time check. It relies on the instance being a T or derived from
            // it, as when the field is found through the instance's own type or its base links.
            return FieldCodec<F>::Read(v, static_cast<T&>(b).*member, ctx);
        };
        field.write = [member](const StateMachineBehaviour& b, FieldContext& ctx) {
            return FieldCodec<F>::Write(static_cast<const T&>(b).*member, ctx);
        };
        type_.fields.push_back(std::move(field));
        return *this;
    }

private:
    StateMachineBehaviourType& type_;
};

template <typename T>
void StateMachineBehaviour::Register(std::string name) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "Register<T>: T must be a StateMachineBehaviour");
    bool inserted = false;
    StateMachineBehaviourType& type = InsertType(std::move(name), typeid(T), inserted);
    // Stops before Describe, which would otherwise list the fields twice.
    if (!inserted) {
        return;
    }
    // make_unique would not compile for an abstract T; without a factory it can still serve as a
    // Base.
    if constexpr (!std::is_abstract_v<T>) {
        type.create = [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); };
    }
    StateMachineBehaviourTable<T> table(type);
    // Describe is optional. One inherited from a base and taking that base's table does not fit
    // T's table, so it is not called here.
    if constexpr (requires { T::Describe(table); }) {
        T::Describe(table);
    }
}

}  // namespace engine
