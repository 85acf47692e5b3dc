/*
 * Checks that physics components can be filled and read through their type tables, by type and
 * field name, as scene data does. Each row creates a component by name, reads a value into one
 * field, writes it back and compares. The rows are also gathered into a set, and a second pass
 * over the tables fails for a field that has no row. A last test calls body operations by name.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace engine;

namespace {

// Builds the array form that vectors take in scene data, as doubles.
Value Numbers(std::initializer_list<double> values) {
    Value::Array items;
    for (double v : values) {
        items.emplace_back(v);
    }
    return Value(std::move(items));
}

// One field and the value sent through it. The fields that refer to another object use an empty
// value.
struct FieldCase {
    const char* type;
    const char* field;
    Value value;  // a value other than the default, written back exactly as read
};

class PhysicsReflectionTest : public testing_support::EngineFixture {};

TEST_F(PhysicsReflectionTest, EveryPhysicsFieldLoadsFromSceneDataAndReadsBackTheSame) {
    // The fractions here, such as 0.25 and 0.0625, are exact in binary, so they come back equal
    // even after being held as a float. A value such as 0.1 would not survive that.
    const FieldCase cases[] = {
        {"BoxCollider", "isTrigger", Value(true)},
        {"BoxCollider", "sharedMaterial", Value()},
        {"BoxCollider", "center", Numbers({1, 2, 3})},
        {"BoxCollider", "size", Numbers({2, 3, 4})},
        {"SphereCollider", "center", Numbers({0, 1, 0})},
        {"SphereCollider", "radius", Value(2.5)},
        {"CapsuleCollider", "center", Numbers({0, 1, 0})},
        {"CapsuleCollider", "radius", Value(0.25)},
        {"CapsuleCollider", "height", Value(1.5)},
        {"CapsuleCollider", "direction", Value(2)},
        {"MeshCollider", "vertices", Value(Value::Array{Numbers({0, 0, 0}), Numbers({1, 0, 0}), Numbers({0, 1, 0})})},
        {"MeshCollider", "triangles", Value(Value::Array{Value(0), Value(1), Value(2)})},
        {"Rigidbody", "mass", Value(1200.0)},
        {"Rigidbody", "drag", Value(0.5)},
        {"Rigidbody", "angularDrag", Value(2.0)},
        {"Rigidbody", "useGravity", Value(false)},
        {"Rigidbody", "isKinematic", Value(true)},
        {"Rigidbody", "interpolation", Value(1)},
        {"Rigidbody", "collisionDetectionMode", Value(2)},
        {"Rigidbody", "constraints", Value(112)},
        {"SpringJoint", "connectedBody", Value()},
        {"SpringJoint", "anchor", Numbers({0, 1, 0})},
        {"SpringJoint", "autoConfigureConnectedAnchor", Value(false)},
        {"SpringJoint", "connectedAnchor", Numbers({4, 5, 6})},
        {"SpringJoint", "spring", Value(4.5)},
        {"SpringJoint", "damper", Value(7.0)},
        {"SpringJoint", "minDistance", Value(1.0)},
        {"SpringJoint", "maxDistance", Value(3.0)},
        {"SpringJoint", "tolerance", Value(0.0625)},
        {"SpringJoint", "massScale", Value(4.5)},
        {"SpringJoint", "connectedMassScale", Value(2.0)},
    };
    std::set<std::string> covered;
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        GameObject& object = GameObject::Create(c.type);
        Component* component = object.AddComponentByName(c.type);
        ASSERT_NE(component, nullptr);
        const FieldInfo* field = component->GetTypeInfo()->FindField(c.field);
        ASSERT_NE(field, nullptr);
        FieldContext context;

        // The read reports failure by its result and leaves the reason in the context, which is
        // printed. Nothing is written back after a failed read.
        ASSERT_TRUE(field->read(*component, c.value, context)) << context.error;

        EXPECT_EQ(field->write(*component, context), c.value);
        covered.insert(std::string(c.type) + "." + c.field);
        // The object is removed at once, so each row works on a fresh component with no leftovers
        // from earlier rows.
        Object::DestroyImmediate(&object);
    }
    // Every field of every physics table is in the list above (the shared collider fields through the box).
    std::set<std::string> shared;
    // Collects the names in the base collider's table, since those fields also turn up when a
    // derived collider is walked.
    TypeRegistry::Global().FindByName("Collider")->ForEachField([&](const FieldInfo& f) { shared.insert(f.name); });
    for (const char* type :
         {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody", "SpringJoint"}) {
        TypeRegistry::Global().FindByName(type)->ForEachField([&](const FieldInfo& field) {
            // A shared field needs just one row: SphereCollider.isTrigger is looked up as
            // BoxCollider.isTrigger. The match goes by name, so a new field in another type with
            // the same name would be looked up under the box too.
            std::string owner = shared.contains(field.name) ? "BoxCollider" : type;
            EXPECT_TRUE(covered.contains(owner + "." + field.name)) << type << "." << field.name;
        });
    }
}

TEST_F(PhysicsReflectionTest, BodyOperationsCanBeCalledByName) {
    GameObject& object = GameObject::Create("Body");
    Rigidbody& body = object.AddComponent<Rigidbody>();
    const TypeInfo& type = *body.GetTypeInfo();
    Tick();

    // Operations take the component and an argument, empty here. The effect is read through the
    // ordinary getter, so the call must reach this very body.
    ASSERT_TRUE(type.FindOperation("Sleep")->call(body, Argument{}));
    EXPECT_TRUE(body.IsSleeping());
    ASSERT_TRUE(type.FindOperation("WakeUp")->call(body, Argument{}));
    EXPECT_FALSE(body.IsSleeping());
}

}  // namespace
