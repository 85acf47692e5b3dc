/*
 * Makes a behaviour from its registered name, the way controller data does, and then fills its
 * field from a value object.
 */
#include "addon/core/qvStateMachineBehaviour.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class qvStateMachineBehaviourTest : public testing_support::EngineFixture {};

// Controller data names the class and may set its one field; derived behaviours build on this registration.
TEST_F(qvStateMachineBehaviourTest, ControllerDataMakesOneAndSetsItsToolbarIndex) {
    ASSERT_TRUE(StateMachineBehaviour::IsRegistered("qvStateMachineBehaviour"));
    std::unique_ptr<StateMachineBehaviour> made = StateMachineBehaviour::Create("qvStateMachineBehaviour");
    auto* behaviour = dynamic_cast<qvStateMachineBehaviour*>(made.get());
    ASSERT_NE(behaviour, nullptr);
    // The default is checked first, so that the 2 found later can only come from the fields read
    // below.
    EXPECT_EQ(behaviour->toolbarIndex, 0);

    Value fields = Value::MakeObject();
    fields.Set("toolbarIndex", Value(2));
    FieldContext ctx;
    // Reading reports failure by its result and puts the reason in the context, which is printed
    // if the assertion fails.
    ASSERT_TRUE(StateMachineBehaviour::TryReadFields(*behaviour, fields, ctx)) << ctx.error;
    EXPECT_EQ(behaviour->toolbarIndex, 2);
}

}  // namespace
