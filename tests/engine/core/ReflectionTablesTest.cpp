#include "engine/core/TypeTable.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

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
        // Inactive, so no creation step runs and no game logic reacts to the values.
        GameObject& object = GameObject::CreateInactive("reflection-" + type->name);
        Component* component = type->create(object);
        ASSERT_NE(component, nullptr);
        type->ForEachField([&](const FieldInfo& field) {
            SCOPED_TRACE(field.name);
            FieldContext context{&resolver, {}};
            Value written = field.write(*component, context);
            ASSERT_TRUE(field.read(*component, written, context)) << context.error;
            EXPECT_EQ(field.write(*component, context), written);
        });
        Object::DestroyImmediate(&object);
    }
    EXPECT_NE(TypeRegistry::Global().Find<Transform>(), nullptr);
}

}  // namespace
