/*
 * Reads, writes and runs the calls that scene data binds to UI events. Loading turns each array
 * entry into a PersistentCall holding a target reference, an operation name and an argument. The
 * name is not looked up at that point: RunPersistentCall resolves the target and finds the
 * operation each time the event fires, so a wrong name shows up only then, as a log entry. Writing
 * produces the same shape that reading accepts.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine::ui_event_detail {
namespace {

// Both pointers are set or both are null, so testing operation is enough.
struct Receiver {
    Component* component = nullptr;
    const OperationInfo* operation = nullptr;
};

// A component without type information counts as having no operations.
Receiver FindOn(Component& component, std::string_view method) {
    const TypeInfo* type = component.GetTypeInfo();
    const OperationInfo* operation = type != nullptr ? type->FindOperation(method) : nullptr;
    return operation != nullptr ? Receiver{&component, operation} : Receiver{};
}

Receiver FindReceiver(Object& target, std::string_view method) {
    auto* component = dynamic_cast<Component*>(&target);
    if (component != nullptr) {
        if (Receiver direct = FindOn(*component, method); direct.operation != nullptr) {
            return direct;
        }
    }
    // Falls back to the whole game object: a Slider target with method SetText reaches a Text
    // beside it. With several matches, the first in component order wins.
    GameObject* object = component != nullptr ? &component->GetGameObject() : dynamic_cast<GameObject*>(&target);
    if (object == nullptr) {
        return {};
    }
    for (const auto& candidate : object->GetAllComponents()) {
        if (Receiver found = FindOn(*candidate, method); found.operation != nullptr) {
            return found;
        }
    }
    return {};
}

// Game objects have no reflection table of their own; showing and hiding one is the binding scene data needs.
bool TryCallGameObjectOperation(Object& target, std::string_view method, const Argument& argument) {
    auto* object = dynamic_cast<GameObject*>(&target);
    if (object == nullptr || method != "SetActive") {
        return false;
    }
    const bool* active = std::get_if<bool>(&argument);
    if (active == nullptr) {
        Debug::LogError("UIEvent: 'GameObject.SetActive' on '{}' needs a bool argument, not {}", object->GetName(),
                        DescribeArgument(argument));
        // True although nothing was switched: the method was recognised, and false would send the
        // caller on to search the components.
        return true;
    }
    object->SetActive(*active);
    return true;
}

bool ReadArgument(const Value& value, Argument& out, FieldContext& ctx) {
    switch (value.GetKind()) {
        case Value::Kind::Null: out = std::monostate{}; return true;
        case Value::Kind::Bool: out = value.AsBool(); return true;
        case Value::Kind::Int: out = static_cast<int>(value.AsInt()); return true;
        case Value::Kind::Float: out = static_cast<float>(value.AsDouble()); return true;
        case Value::Kind::String: out = value.AsString(); return true;
        case Value::Kind::Object: {
            Ref<Object> object;
            if (!FieldCodec<Ref<Object>>::Read(value, object, ctx)) {
                return false;
            }
            out = object;
            return true;
        }
        // Arrays leave the switch for the shared error below; the other kinds return inside it.
        case Value::Kind::Array: break;
    }
    ctx.error = "an argument must be a number, a bool, a string or a reference";
    return false;
}

Value WriteArgument(const Argument& argument, FieldContext& ctx) {
    // Separate overloads keep bool, int and float apart, so each is written back as the kind it
    // was read as.
    struct Writer {
        FieldContext& ctx;
        Value operator()(std::monostate) const { return Value(); }
        Value operator()(int v) const { return Value(v); }
        Value operator()(float v) const { return Value(v); }
        Value operator()(bool v) const { return Value(v); }
        Value operator()(const std::string& v) const { return Value(v); }
        Value operator()(const Ref<Object>& v) const { return FieldCodec<Ref<Object>>::Write(v, ctx); }
    };
    return std::visit(Writer{ctx}, argument);
}

bool ReadCall(const Value& entry, PersistentCall& call, FieldContext& ctx) {
    if (!entry.IsObject()) {
        ctx.error = "a bound call must be an object with \"target\" and \"method\"";
        return false;
    }
    for (const auto& [key, member] : entry.AsMembers()) {
        bool ok = true;
        if (key == "target") {
            ok = FieldCodec<Ref<Object>>::Read(member, call.target, ctx);
        } else if (key == "method") {
            ok = FieldCodec<std::string>::Read(member, call.method, ctx);
        } else if (key == "argument") {
            ok = ReadArgument(member, call.argument, ctx);
        } else if (key == "passEventValue") {
            ok = FieldCodec<bool>::Read(member, call.passEventValue, ctx);
        } else {
            // Unknown keys fail the load, so a misspelt "argumnet" is reported rather than
            // ignored.
            ctx.error = "unknown member '" + key + "' in a bound call";
            ok = false;
        }
        if (!ok) {
            return false;
        }
    }
    // Checked after the loop because the keys can come in any order. A missing target is accepted
    // here and only warned about when the event runs.
    if (call.method.empty()) {
        ctx.error = "a bound call needs a \"method\"";
        return false;
    }
    return true;
}

}  // namespace

void RunPersistentCall(const PersistentCall& call, const Argument& eventValue) {
    Object* target = call.target.Resolve();
    if (target == nullptr) {
        Debug::LogWarning("UIEvent: the call to '{}' has no target (unset or destroyed)", call.method);
        return;
    }
    // With passEventValue any fixed argument is ignored; for an event without a value, the
    // operation then gets the empty argument.
    const Argument& argument = call.passEventValue ? eventValue : call.argument;
    // Tried before the component search, so on a game object target SetActive never reaches a
    // component's operation of that name.
    if (TryCallGameObjectOperation(*target, call.method, argument)) {
        return;
    }
    Receiver receiver = FindReceiver(*target, call.method);
    if (receiver.operation == nullptr) {
        Debug::LogError("UIEvent: '{}' has no operation '{}' that can be called by name", target->GetName(),
                        call.method);
        return;
    }
    if (!receiver.operation->call(*receiver.component, argument)) {
        Debug::LogError("UIEvent: '{}.{}' on '{}' cannot take the argument {}", receiver.component->GetTypeInfo()->name,
                        call.method, target->GetName(), DescribeArgument(argument));
    }
}

bool ReadPersistentCalls(const Value& value, std::vector<PersistentCall>& out, FieldContext& ctx) {
    if (!value.IsArray()) {
        ctx.error = "expected an array of bound calls";
        return false;
    }
    // Collected aside so that a bad entry leaves out unchanged.
    std::vector<PersistentCall> calls;
    for (std::size_t i = 0; i < value.AsArray().size(); ++i) {
        PersistentCall call;
        if (!ReadCall(value.AsArray()[i], call, ctx)) {
            // The index counts from zero: a second entry without a method reads "[1]: a bound call
            // needs a "method"".
            ctx.error = "[" + std::to_string(i) + "]: " + ctx.error;
            return false;
        }
        calls.push_back(std::move(call));
    }
    out = std::move(calls);
    return true;
}

Value WritePersistentCalls(const std::vector<PersistentCall>& calls, FieldContext& ctx) {
    Value::Array items;
    for (const PersistentCall& call : calls) {
        Value entry = Value::MakeObject();
        entry.Set("target", FieldCodec<Ref<Object>>::Write(call.target, ctx));
        entry.Set("method", Value(call.method));
        // Defaults are left out: no argument and a false passEventValue are what an absent key
        // reads back as.
        if (!std::holds_alternative<std::monostate>(call.argument)) {
            entry.Set("argument", WriteArgument(call.argument, ctx));
        }
        if (call.passEventValue) {
            entry.Set("passEventValue", Value(true));
        }
        items.push_back(std::move(entry));
    }
    return Value(std::move(items));
}

}  // namespace engine::ui_event_detail
