/*
 * Checks that reflected fields survive being written to a value and read back.
 * ExpectFieldsRoundTrip writes each field of a component, reads the value into a fresh component
 * of the same class and compares a second writing with the first. NameResolver supplies both
 * directions for references, so no scene file or id table is needed.
 */
#include "tests/support/ReflectionRoundTrip.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

using namespace engine;

// Keeps the two directions in step: what WriteReference produces as a string or a "handle" record
// is what ResolveReference accepts.
class NameResolver final : public ReferenceResolver {
public:
    Object* ResolveReference(const Value& value, std::type_index type, std::string& error) override {
        if (value.IsString()) {
            return Assets::Find(type, value.AsString(), error);
        }
        const Value* handle = value.Find("handle");
        if (handle == nullptr) {
            error = "unexpected reference form";
            return nullptr;
        }
        // The packed handle is unsigned but travels as a signed integer; casting back restores the
        // same bits.
        return ObjectTable::Resolve(ObjectHandle::Unpack(static_cast<std::uint64_t>(handle->AsInt())));
    }

    Value WriteReference(const Object* object) override {
        if (object == nullptr) {
            return Value();
        }
        // Components and game objects go by handle, which tells apart objects that share a name.
        // Other objects are written by name for the asset lookup.
        if (dynamic_cast<const Component*>(object) == nullptr && dynamic_cast<const GameObject*>(object) == nullptr) {
            return Value(object->GetName());
        }
        Value reference = Value::MakeObject();
        reference.Set("handle", Value(static_cast<std::int64_t>(object->GetHandle().Pack())));
        return reference;
    }
};

}  // namespace

void ExpectFieldsRoundTrip(const Component& component, const std::vector<std::string>& expectedFields) {
    const TypeInfo* type = component.GetTypeInfo();
    ASSERT_NE(type, nullptr) << "the component's class is not registered";
    SCOPED_TRACE(type->name);
    std::vector<std::string> names;
    type->ForEachField([&names](const FieldInfo& field) { names.push_back(field.name); });
    // A mismatch here is not fatal, so the values are still checked when the list of names is
    // wrong.
    EXPECT_EQ(names, expectedFields);

    GameObject& other = GameObject::CreateInactive("Round trip");
    Component* fresh = other.AddComponentByName(type->name);
    ASSERT_NE(fresh, nullptr);
    NameResolver resolver;
    type->ForEachField([&](const FieldInfo& field) {
        SCOPED_TRACE(field.name);
        // A new context for each field keeps an error from one field out of the next one's
        // message.
        FieldContext context{&resolver, {}};
        Value written = field.write(component, context);
        // Inside the lambda a failed ASSERT leaves only the lambda, so the remaining fields are
        // still checked.
        ASSERT_TRUE(field.read(*fresh, written, context)) << context.error;
        EXPECT_EQ(field.write(*fresh, context), written);
    });
}

void ExpectFreshComponentsRoundTrip(std::span<const char* const> typeNames) {
    for (const char* typeName : typeNames) {
        SCOPED_TRACE(typeName);
        engine::GameObject& object = engine::GameObject::CreateInactive(typeName);
        engine::Component* component = object.AddComponentByName(typeName);
        // Here a failed ASSERT leaves the whole function, so the names after a failing one are not
        // tried.
        ASSERT_NE(component, nullptr);
        // The expected names come from the component itself, so the name comparison adds nothing
        // here and the values are the real check.
        ExpectFieldsRoundTrip(*component, GetFieldNames(*component));
    }
}

std::vector<std::string> GetFieldNames(const engine::Component& component) {
    std::vector<std::string> names;
    component.GetTypeInfo()->ForEachField([&](const engine::FieldInfo& field) { names.push_back(field.name); });
    return names;
}

std::vector<std::string> GetOperationNames(std::string_view typeName) {
    std::vector<std::string> names;
    // Walks from the class up to its bases, so a class's own operations come before inherited
    // ones. An unknown name skips the loop and gives an empty list.
    for (const TypeInfo* type = TypeRegistry::Global().FindByName(typeName); type != nullptr; type = type->base) {
        for (const OperationInfo& operation : type->operations) {
            names.push_back(operation.name);
        }
    }
    return names;
}

}  // namespace testing_support
