#include "engine/core/Value.h"

#include <gtest/gtest.h>

using engine::Value;

namespace {

Value Nested() {
    Value inner = Value::MakeObject();
    inner.Set("name", "Hero0");
    inner.Set("list", Value(Value::Array{Value(1), Value(2), Value(3)}));
    Value outer = Value::MakeObject();
    outer.Set("inner", inner);
    outer.Set("other", 7);
    return outer;
}

// Scene patches and templates assign a value one of its own members; the old contents must not go first.
TEST(ValueTest, TakesOneOfItsOwnMembersByCopyOrByMove) {
    Value copied = Nested();
    copied = *copied.Find("inner");
    ASSERT_TRUE(copied.IsObject());
    EXPECT_EQ(copied.Find("name")->AsString(), "Hero0");

    Value moved = Nested();
    moved = std::move(*moved.Find("inner"));
    ASSERT_TRUE(moved.IsObject());
    EXPECT_EQ(moved.Find("list")->AsArray().size(), 3u);

    Value list = *Nested().Find("inner")->Find("list");
    list = list.AsArray()[1];
    EXPECT_EQ(list.AsInt(), 2);

    Value self = Nested();
    const Value& alias = self;
    self = alias;
    EXPECT_EQ(self, Nested());
}

}  // namespace
