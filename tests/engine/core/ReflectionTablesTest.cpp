#include "engine/core/TypeTable.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/JsonValue.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;
using testing_support::ToJsonText;

namespace {

// Every registered class: each field written out reads back to the same value, and each operation is found by
// the name it was registered under. Catches renamed or misspelled entries and lopsided codecs in one place.
class ReflectionTablesTest : public testing_support::EngineFixture {};

// Keeps references as raw handles, so reference fields round-trip without a scene file.
class HandleResolver final : public ReferenceResolver {
public:
    Object* ResolveReference(const Value& value, std::type_index, std::string& error) override {
        const Value* handle = value.Find("handle");
        if (handle == nullptr) {
            error = "not a handle";
            return nullptr;
        }
        return ObjectTable::Resolve(ObjectHandle::Unpack(static_cast<std::uint64_t>(handle->AsInt())));
    }
    Value WriteReference(const Object* object) override {
        if (object == nullptr) {
            return Value();
        }
        Value v = Value::MakeObject();
        v.Set("handle", Value(static_cast<std::int64_t>(object->GetHandle().Pack())));
        return v;
    }
};

// An animation curve's wrap modes are names from a fixed list: another name from it.
Value OtherWrapMode(const Value& mode) {
    return Value(mode.IsString() && mode.AsString() == "Loop" ? "PingPong" : "Loop");
}

Value Perturb(const Value& value);

// A curve's keys with their times kept, so they stay in order, and everything else changed.
Value PerturbCurveKeys(const Value& keys) {
    Value::Array changed;
    for (const Value& key : keys.AsArray()) {
        if (!key.IsArray() || key.Size() == 0) {
            changed.push_back(Perturb(key));
            continue;
        }
        Value::Array items{key.AsArray().front()};
        for (std::size_t i = 1; i < key.Size(); ++i) {
            items.push_back(Perturb(key.AsArray()[i]));
        }
        changed.push_back(Value(std::move(items)));
    }
    return Value(std::move(changed));
}

// A value of the same shape as `value` that differs from it wherever it can: flipped bools, other numbers (halved,
// so a float stays exact), longer strings, each item of an array and member of an object changed in turn.
// References (null or a handle) stay as they are: a fresh component has nothing else to point at.
Value Perturb(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null: return value;
        case Value::Kind::Bool: return Value(!value.AsBool());
        case Value::Kind::Int: return Value(value.AsInt() == 0 ? std::int64_t{1} : value.AsInt() - 1);
        case Value::Kind::Float: return Value(value.AsDouble() == 0.0 ? 0.5 : value.AsDouble() * 0.5);
        case Value::Kind::String: return Value(value.AsString() + "-set");
        case Value::Kind::Array: {
            Value::Array items;
            for (const Value& item : value.AsArray()) {
                items.push_back(Perturb(item));
            }
            return Value(std::move(items));
        }
        case Value::Kind::Object: {
            if (value.Find("handle") != nullptr) {
                return value;
            }
            Value members = Value::MakeObject();
            for (const auto& member : value.AsMembers()) {
                if (member.first == "preWrap" || member.first == "postWrap") {
                    members.Set(member.first, OtherWrapMode(member.second));
                } else if (member.first == "keys" && member.second.IsArray()) {
                    members.Set(member.first, PerturbCurveKeys(member.second));
                } else {
                    members.Set(member.first, Perturb(member.second));
                }
            }
            return members;
        }
    }
    return value;
}

// Fields whose reader refuses or changes most values, with a value of their own kind that it keeps.
struct FieldValue {
    const char* type;
    const char* field;
    const char* json;
};

const FieldValue kChosenValues[] = {
    {"VideoPlayer", "url", R"("https://videos.example.com/round-trip.mp4")"},  // only http and https addresses
};

// An empty list has no item to change: the first one-item list of some kind that the field keeps as given, tried
// on `scratch`. Nothing when none fits (a list of records).
std::optional<Value> FindOneItemList(const FieldInfo& field, Component& scratch, ReferenceResolver& resolver) {
    const Value candidates[] = {Value(),      Value(1),    Value(0.5),
                                Value("set"), Value(true), Value(Value::Array{Value(0.5), Value(0.25), Value(2.0)})};
    for (const Value& item : candidates) {
        Value list(Value::Array{item});
        FieldContext trial{&resolver, {}};
        if (field.read(scratch, list, trial) && field.write(scratch, trial) == list) {
            return list;
        }
    }
    return std::nullopt;
}

Value ValueOtherThan(const TypeInfo& type, const FieldInfo& field, const Value& current, Component& scratch,
                     ReferenceResolver& resolver) {
    for (const FieldValue& chosen : kChosenValues) {
        if (type.name == chosen.type && field.name == chosen.field) {
            return testing_support::ParseJsonValue(chosen.json);
        }
    }
    if (current.IsArray() && current.Size() == 0) {
        return FindOneItemList(field, scratch, resolver).value_or(current);
    }
    return Perturb(current);
}

TEST_F(ReflectionTablesTest, EveryFieldRoundTripsAndEveryOperationIsFound) {
    HandleResolver resolver;
    for (const TypeInfo* type : TypeRegistry::Global().GetAll()) {
        SCOPED_TRACE(type->name);
        EXPECT_EQ(TypeRegistry::Global().FindByName(type->name), type);
        for (const OperationInfo& op : type->operations) {
            EXPECT_EQ(type->FindOperation(op.name), &op) << op.name << " is hidden by a base class entry";
            EXPECT_TRUE(op.call != nullptr) << op.name;
        }
        if (!type->create) {
            continue;
        }
        // Inactive, so no creation step runs and no game logic reacts to the values. Values other than the
        // defaults go into a second, fresh component, so a field whose read or write does nothing shows.
        GameObject& object = GameObject::CreateInactive("reflection-" + type->name);
        GameObject& other = GameObject::CreateInactive("reflection-fresh-" + type->name);
        Component* component = type->create(object);
        Component* fresh = type->create(other);
        ASSERT_NE(component, nullptr);
        ASSERT_NE(fresh, nullptr);
        type->ForEachField([&](const FieldInfo& field) {
            SCOPED_TRACE(field.name);
            FieldContext context{&resolver, {}};
            Value set = ValueOtherThan(*type, field, field.write(*component, context), *fresh, resolver);
            ASSERT_TRUE(field.read(*component, set, context)) << context.error << " reading " << ToJsonText(set);
            Value written = field.write(*component, context);
            ASSERT_TRUE(field.read(*fresh, written, context)) << context.error;
            EXPECT_EQ(field.write(*fresh, context), written);
            EXPECT_EQ(written, set) << "the value set is the value written";
        });
        Object::DestroyImmediate(&object);
        Object::DestroyImmediate(&other);
    }
    EXPECT_NE(TypeRegistry::Global().Find<Transform>(), nullptr);
}

}  // namespace
