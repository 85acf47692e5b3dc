/*
 * Checks that the single-axis setters of QIXTransform change one component of a position, rotation
 * or scale and keep the other two. One table pairs a setter with the quantity it writes and the
 * axis it replaces, and one loop runs the rows on a fresh child object. The expected vector is the
 * value read before the call with one component overwritten, so the table needs no expected
 * numbers of its own.
 */
#include "addon/core/QIXTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/MathExpect.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Adds nothing to the base fixture; TEST_F takes the suite name from the class, so the type is
// what names these tests.
class QIXTransformTest : public testing_support::EngineFixture {};

enum class Quantity { Position, LocalPosition, Euler, LocalEuler, LocalScale };

struct AxisCase {
    const char* Name;
    // A plain function pointer, so a setter must be callable without an object and take exactly
    // these two parameters to fit in the table.
    void (*Set)(Transform&, float);
    Quantity Of;
    int Axis;
};

Vector3 Read(const Transform& transform, Quantity quantity) {
    switch (quantity) {
        case Quantity::Position: return transform.GetPosition();
        case Quantity::LocalPosition: return transform.GetLocalPosition();
        case Quantity::Euler: return transform.GetEulerAngles();
        case Quantity::LocalEuler: return transform.GetLocalEulerAngles();
        case Quantity::LocalScale: return transform.GetLocalScale();
    }
    // Reached only for a value outside the enumerators. Leaving out a default case lets compilers
    // warn when a new Quantity is not handled above.
    return {};
}

// Each setter replaces one axis and leaves the other two, on a child of a moved, turned and scaled parent so
// world and local values differ.
TEST_F(QIXTransformTest, EachSetterReplacesOnlyItsAxis) {
    const AxisCase cases[] = {
        {"SetPositionX", &QIXTransform::SetPositionX, Quantity::Position, 0},
        {"SetPositionY", &QIXTransform::SetPositionY, Quantity::Position, 1},
        {"SetPositionZ", &QIXTransform::SetPositionZ, Quantity::Position, 2},
        {"SetLocalPositionX", &QIXTransform::SetLocalPositionX, Quantity::LocalPosition, 0},
        {"SetLocalPositionY", &QIXTransform::SetLocalPositionY, Quantity::LocalPosition, 1},
        {"SetLocalPositionZ", &QIXTransform::SetLocalPositionZ, Quantity::LocalPosition, 2},
        {"SetEulerX", &QIXTransform::SetEulerX, Quantity::Euler, 0},
        {"SetEulerY", &QIXTransform::SetEulerY, Quantity::Euler, 1},
        {"SetEulerZ", &QIXTransform::SetEulerZ, Quantity::Euler, 2},
        {"SetLocalEulerX", &QIXTransform::SetLocalEulerX, Quantity::LocalEuler, 0},
        {"SetLocalEulerY", &QIXTransform::SetLocalEulerY, Quantity::LocalEuler, 1},
        {"SetLocalEulerZ", &QIXTransform::SetLocalEulerZ, Quantity::LocalEuler, 2},
        {"SetLocalScaleX", &QIXTransform::SetLocalScaleX, Quantity::LocalScale, 0},
        {"SetLocalScaleY", &QIXTransform::SetLocalScaleY, Quantity::LocalScale, 1},
        {"SetLocalScaleZ", &QIXTransform::SetLocalScaleZ, Quantity::LocalScale, 2},
    };
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    // The quarter turn about y makes the child's local x and z run along other world axes, so a
    // setter that mixed up local and world space would change the wrong component.
    parent.GetTransform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject& child = GameObject::Create("child");
        Transform& transform = child.GetTransform();
        transform.SetParent(&parent.GetTransform(), false);
        // Set after parenting, so these numbers are relative to the parent. The three components
        // differ from each other and from 40, so a swapped or untouched axis shows up.
        transform.SetLocalPosition(Vector3(4.0f, 5.0f, 6.0f));
        transform.SetLocalEulerAngles(Vector3(10.0f, 20.0f, 30.0f));
        transform.SetLocalScale(Vector3(2.0f, 3.0f, 4.0f));

        // Must be read before the setter runs, or the two kept components would be compared with
        // themselves. For SetLocalPositionY the expected value becomes (4, 40, 6).
        Vector3 expected = Read(transform, c.Of);
        expected[c.Axis] = 40.0f;
        c.Set(transform, 40.0f);

        const Vector3 actual = Read(transform, c.Of);
        if (c.Of == Quantity::Euler || c.Of == Quantity::LocalEuler) {
            // Angles may read back as another triple for the same turn.
            EXPECT_TRUE(math_expect::SameRotation(Quaternion::Euler(actual), Quaternion::Euler(expected)));
        } else {
            EXPECT_TRUE(math_expect::VectorNear(actual, expected, 1e-4f));
        }
        // Removed at once, so the parent does not gather a child for each row.
        Object::DestroyImmediate(&child);
    }
}

}  // namespace
