/*
 * Turns a class's description of itself into the fields and operations of its TypeInfo.
 * TypeRegistry::Add obtains the entry, gives it a create function where the class allows one, and
 * hands a TypeTable to T::Describe, whose chained calls append closures. Those closures take a
 * plain Component, cast it to T, and go through FieldCodec for field values or ArgumentConverter
 * for call arguments. The table is needed only during registration; the closures live on in the
 * entry.
 */
#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <type_traits>

namespace engine {

// Converts the by-name call argument to a parameter type. int and float convert to each other; an object
// argument narrows to the parameter's class (a game object yields its component of that class).
template <typename A>
struct ArgumentConverter;

// Tries the exact type first, then the looser ones. A string, an object or no argument is refused,
// and `out` is then left untouched.
template <>
struct ArgumentConverter<int> {
    static constexpr ArgumentKind kKind = ArgumentKind::Int;
    static bool Convert(const Argument& a, int& out) {
        if (const int* v = std::get_if<int>(&a)) {
            out = *v;
            return true;
        }
        if (const float* f = std::get_if<float>(&a)) {
            // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
            out = static_cast<int>(*f);
            return true;
        }
        if (const bool* b = std::get_if<bool>(&a)) {
            out = *b ? 1 : 0;
            return true;
        }
        return false;
    }
};

// Takes a float or an int; unlike the int converter it refuses a bool.
template <>
struct ArgumentConverter<float> {
    static constexpr ArgumentKind kKind = ArgumentKind::Float;
    static bool Convert(const Argument& a, float& out) {
        if (const float* f = std::get_if<float>(&a)) {
            out = *f;
            return true;
        }
        if (const int* v = std::get_if<int>(&a)) {
            out = static_cast<float>(*v);
            return true;
        }
        return false;
    }
};

// Takes a bool, or an int where nonzero means true (-1 gives true, 0 gives false). A float is
// refused.
template <>
struct ArgumentConverter<bool> {
    static constexpr ArgumentKind kKind = ArgumentKind::Bool;
    static bool Convert(const Argument& a, bool& out) {
        if (const bool* b = std::get_if<bool>(&a)) {
            out = *b;
            return true;
        }
        if (const int* v = std::get_if<int>(&a)) {
            out = *v != 0;
            return true;
        }
        return false;
    }
};

// Numbers are not turned into text: anything but a string fails.
template <>
struct ArgumentConverter<std::string> {
    static constexpr ArgumentKind kKind = ArgumentKind::String;
    static bool Convert(const Argument& a, std::string& out) {
        if (const std::string* s = std::get_if<std::string>(&a)) {
            out = *s;
            return true;
        }
        return false;
    }
};

template <>
struct ArgumentConverter<std::string_view> {
    static constexpr ArgumentKind kKind = ArgumentKind::String;
    static bool Convert(const Argument& a, std::string_view& out) {
        if (const std::string* s = std::get_if<std::string>(&a)) {
            // The view points into the string held by the argument, so it is valid only while that
            // argument lives unchanged.
            out = *s;
            return true;
        }
        return false;
    }
};

template <typename T>
struct ArgumentConverter<Ref<T>> {
    static constexpr ArgumentKind kKind = ArgumentKind::Object;
    static bool Convert(const Argument& a, Ref<T>& out) {
        const Ref<Object>* ref = std::get_if<Ref<Object>>(&a);
        if (ref == nullptr) {
            // No argument counts as an empty reference, so an object operation can be called
            // without one. Numbers, bools and strings are refused.
            return std::holds_alternative<std::monostate>(a) ? (out = {}, true) : false;
        }
        out = Ref<T>(CastReference<T>(ref->Resolve()));
        // Fails only when the argument referred to something and narrowing to T lost it. A
        // reference that was already invalid passes, and the method is still called.
        return !ref->IsValid() || out.IsValid();
    }
};

// Goes through the Ref<T> converter so that both parameter forms follow the same rules. A method
// taking T* must therefore be ready for a call without an object.
template <typename T>
struct ArgumentConverter<T*> {
    static constexpr ArgumentKind kKind = ArgumentKind::Object;
    static bool Convert(const Argument& a, T*& out) {
        Ref<T> ref;
        if (!ArgumentConverter<Ref<T>>::Convert(a, ref)) {
            return false;
        }
        out = ref.Resolve();
        return true;
    }
};

// Strips const and reference, so a parameter declared `const std::string&` picks the std::string
// converter and gets a local value to bind to.
template <typename A>
using ArgumentValue = std::remove_cvref_t<A>;

// Fills in the reflection entry of one class. Lines read like a list of contents:
//     table.Field("SkinIndexInt", &SkinPreview::SkinIndexInt);
//     table.Operation("ApplySkin", &SkinPreview::ApplySkin);
template <typename T>
class TypeTable final {
public:
    explicit TypeTable(TypeInfo& info) : info_(info) {}

    // Fields and operations of `B`'s table apply to T as well, and T runs in B's execution order unless it sets
    // its own after this. B must be registered first.
    template <typename B>
    TypeTable& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>: B must be a base class");
        info_.base = TypeRegistry::Global().Find<B>();
        Check(info_.base != nullptr, "TypeTable.Base: the base class is not registered yet");
        if (info_.base != nullptr) {
            // The order is copied here, not looked up later, so calling Base after ExecutionOrder
            // overwrites the order set there.
            info_.executionOrder = info_.base->executionOrder;
        }
        return *this;
    }

    // Lower runs first in creation, start and update steps. 0 by default.
    TypeTable& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

    // B may differ from T because `&T::member` has the type of the class that declares the member,
    // which can be a base of T.
    template <typename F, typename B>
    TypeTable& Field(std::string name, F B::*member) {
        static_assert(std::is_base_of_v<B, T> || std::is_same_v<B, T>);
        FieldInfo field;
        field.name = std::move(name);
        // The codec gets the member itself as its target. The cast to T is unchecked, so the
        // caller must pass a component that really is a T. Only the member pointer is captured, by
        // value, so the closure can outlive the table.
        field.read = [member](Component& c, const Value& v, FieldContext& ctx) {
            return FieldCodec<F>::Read(v, static_cast<T&>(c).*member, ctx);
        };
        field.write = [member](const Component& c, FieldContext& ctx) {
            return FieldCodec<F>::Write(static_cast<const T&>(c).*member, ctx);
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // A field behind a getter and a setter (engine components whose state lives in a library).
    template <typename Getter, typename Setter>
    TypeTable& Property(std::string name, Getter getter, Setter setter) {
        using F = std::remove_cvref_t<decltype((std::declval<const T&>().*getter)())>;
        FieldInfo field;
        field.name = std::move(name);
        field.read = [setter](Component& c, const Value& v, FieldContext& ctx) {
            // Reads into a local first, so the setter runs only with a value the codec accepted
            // and a refused one leaves the component as it was. F is the getter's return type
            // without const and reference, and must be default constructible.
            F value{};
            if (!FieldCodec<F>::Read(v, value, ctx)) {
                return false;
            }
            (static_cast<T&>(c).*setter)(value);
            return true;
        };
        field.write = [getter](const Component& c, FieldContext& ctx) {
            return FieldCodec<F>::Write((static_cast<const T&>(c).*getter)(), ctx);
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // A method without parameters ignores whatever argument is passed, so such a call cannot fail
    // on conversion.
    template <typename R, typename B>
    TypeTable& Operation(std::string name, R (B::*method)()) {
        return AddOperation<R>(std::move(name), ArgumentKind::None, [method](T& self, const Argument&, bool& ok) -> R {
            ok = true;
            return (self.*method)();
        });
    }

    // Pointers to const methods are a separate type, hence the second overload.
    template <typename R, typename B>
    TypeTable& Operation(std::string name, R (B::*method)() const) {
        return AddOperation<R>(std::move(name), ArgumentKind::None, [method](T& self, const Argument&, bool& ok) -> R {
            ok = true;
            return (self.*method)();
        });
    }

    template <typename R, typename B, typename A>
    TypeTable& Operation(std::string name, R (B::*method)(A)) {
        using V = ArgumentValue<A>;
        // The kind is recorded once from the parameter type, but conversion is tried at each call:
        // an operation listed as Int still accepts 2.5 and receives 2.
        return AddOperation<R>(std::move(name), ArgumentConverter<V>::kKind,
                               [method](T& self, const Argument& argument, bool& ok) -> R {
                                   V value{};
                                   ok = ArgumentConverter<V>::Convert(argument, value);
                                   // The method is not run when conversion fails. A non-void R
                                   // must then be default constructible, and `ok` tells the
                                   // wrapper that the returned value means nothing.
                                   if (!ok) {
                                       if constexpr (std::is_void_v<R>) {
                                           return;
                                       } else {
                                           return R{};
                                       }
                                   }
                                   return (self.*method)(value);
                               });
    }

private:
    // Wraps the typed `call` in the signatures OperationInfo stores. The branch is chosen at
    // compile time, since only a Routine result can be handed to StartRoutine.
    template <typename R, typename Call>
    TypeTable& AddOperation(std::string name, ArgumentKind kind, Call call) {
        OperationInfo op;
        op.name = name;
        op.argumentKind = kind;
        if constexpr (std::is_same_v<R, Routine>) {
            op.returnsRoutine = true;
            op.makeRoutine = [call](Component& c, const Argument& a) -> Routine {
                bool ok = false;
                // `ok` is not passed on here: a failed conversion shows up only as a
                // default-constructed Routine.
                return call(static_cast<T&>(c), a, ok);
            };
            op.call = [call, name](Component& c, const Argument& a) {
                bool ok = false;
                Routine routine = call(static_cast<T&>(c), a, ok);
                // Starts the routine only after a successful conversion, so the placeholder
                // Routine of a failed call never reaches the component.
                if (ok) {
                    static_cast<T&>(c).StartRoutine(std::move(routine));
                }
                return ok;
            };
        } else {
            op.call = [call](Component& c, const Argument& a) {
                bool ok = false;
                // The method's result is dropped; a caller by name learns only whether the
                // argument converted.
                call(static_cast<T&>(c), a, ok);
                return ok;
            };
        }
        info_.operations.push_back(std::move(op));
        return *this;
    }

    // The registry holds its entries through unique_ptr, so this reference stays valid when more
    // types are added.
    TypeInfo& info_;
};

template <typename T>
TypeInfo& TypeRegistry::Add(std::string name) {
    bool inserted = false;
    TypeInfo& info = Insert(std::move(name), typeid(T), inserted);
    // Returning before Describe keeps a repeated registration from appending the same fields and
    // operations twice.
    if (!inserted) {
        return info;
    }
    // `create` stays empty for abstract classes, for classes without a default constructor and for
    // Transform. The test must be `if constexpr` because the lambda's AddComponent<T> call is
    // compiled for T.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> && !std::is_same_v<T, Transform>) {
        info.create = [](GameObject& object) -> Component* { return &object.AddComponent<T>(); };
    }
    TypeTable<T> table(info);
    // Describe is optional. One inherited from a base and taking TypeTable<Base>& does not match,
    // because TypeTable<T> is an unrelated type; such a class is registered without entries of its
    // own and needs its own Describe to link to its base.
    if constexpr (requires { T::Describe(table); }) {
        T::Describe(table);
    }
    return info;
}

}  // namespace engine
