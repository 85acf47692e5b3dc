/*
 * Parses JSON text into Value trees, writes them back and compares trees, exact text and error
 * messages. A failed parse returns an empty optional and fills the error string with a line and
 * column, which is why most checks print that string on failure. Round trips go through both the
 * indented and the compact writer. The last tests cover limits: errors that give away none of the
 * input, a cap on nesting, and trees far deeper than the call stack could follow.
 */
#include "engine/data/JsonDocument.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

TEST(JsonDocumentTest, ParsingKeepsMemberOrderAndNumberKinds) {
    std::string error;
    std::optional<Value> value = JsonDocument::TryParse(
        R"({"zeta": 1, "alpha": 2.5, "list": [true, null, "x"], "huge": 18446744073709551615})", error);

    ASSERT_TRUE(value) << error;
    const Value::Members& members = value->AsMembers();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0].first, "zeta") << "written order, not sorted";
    EXPECT_EQ(members[1].first, "alpha");
    EXPECT_TRUE(members[0].second.IsInt());
    EXPECT_EQ(members[1].second.GetKind(), Value::Kind::Float);
    EXPECT_EQ(members[2].second, Value(Value::Array{Value(true), Value(), Value("x")}));
    // The number is 2^64 - 1, above the signed 64-bit maximum of 9223372036854775807, so it turns
    // into a Float instead of wrapping.
    EXPECT_EQ(members[3].second.GetKind(), Value::Kind::Float) << "too big for an integer";
}

TEST(JsonDocumentTest, MalformedTextReportsLineAndColumn) {
    struct Case {
        const char* name;
        const char* text;
        const char* fragment;
    };
    const Case cases[] = {
        {"trailing comma", "{\n  \"a\": 1,\n}", "line 3, column 1"},
        {"bad literal", "[1, tru]", "line 1, column"},
        {"text after the value", "{} {}", "line 1, column 4"},
        {"nothing at all", "", "line 1, column 1"},
        {"a number too large for a double", "{\n  \"length\": 1e400}", "line 2, column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;

        EXPECT_FALSE(JsonDocument::TryParse(c.text, error));

        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << "the library's prefix is trimmed: " << error;
    }
}

TEST(JsonDocumentTest, WrittenTextParsesBackToTheSameTree) {
    Value tree = Value::MakeObject();
    // Mixes characters that JSON must escape with a two-byte UTF-8 letter. The space after \x07
    // also ends the hex escape, which would otherwise swallow the "a" of "accent".
    tree.Set("name", "quote \" backslash \\ newline \n tab \t bell \x07 accent \xc3\xa9");
    tree.Set("count", Value(-12));
    tree.Set("whole", Value(2.0));
    tree.Set("small", Value(1e-300));
    tree.Set("empty list", Value::MakeArray());
    tree.Set("empty object", Value::MakeObject());
    Value nested = Value::MakeObject();
    nested.Set("flags", Value(Value::Array{Value(true), Value(false), Value()}));
    tree.Set("nested", Value(Value::Array{nested, Value(Value::Array{Value(1), Value(2)})}));

    std::string error;
    std::optional<Value> reread = JsonDocument::TryParse(JsonDocument::Write(tree), error);

    ASSERT_TRUE(reread) << error;
    EXPECT_EQ(*reread, tree) << JsonDocument::Write(tree);
}

TEST(JsonDocumentTest, NumbersAreWrittenShortAndKeepTheirKind) {
    struct Case {
        Value value;
        const char* text;
    };
    const Case cases[] = {
        {Value(0.1f), "0.1\n"},  // a float: its own shortest form, not the double's 17 digits
        {Value(3.0f), "3.0\n"},  // a whole number stays a number, not an integer
        {Value(7), "7\n"},
        {Value(0.1), "0.1\n"},  // a double that is no float keeps its own shortest form
        {Value(1.0 / 3.0), "0.3333333333333333\n"},
        {Value(1e30f), "1e+30\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = JsonDocument::Write(c.value);
        EXPECT_EQ(text, c.text);
        std::string error;
        std::optional<Value> reread = JsonDocument::TryParse(text, error);
        ASSERT_TRUE(reread) << error;
        EXPECT_EQ(reread->GetKind(), c.value.GetKind());
        // Compared as floats because 0.1f widens to about 0.10000000149, while the written "0.1"
        // reads back as the double nearest 0.1. The two differ as doubles but round to the same
        // float.
        EXPECT_EQ(static_cast<float>(reread->AsDouble()), static_cast<float>(c.value.AsDouble()));
    }
}

TEST(JsonDocumentTest, CompactTextIsOneLineThatParsesBackToTheSameTree) {
    Value params = Value::MakeObject();
    params.Set("unit", Value("a \"b\"\nc"));
    params.Set("value", Value(0.0123));
    params.Set("list", Value(Value::Array{Value(1), Value(2.5f), Value()}));
    params.Set("none", Value::MakeObject());
    Value line = Value::MakeObject();
    line.Set("t", Value(1.5));
    line.Set("params", params);

    std::string text = JsonDocument::WriteCompact(line);

    // Unlike Write, the compact form has no newline at the end, and the line break inside "unit"
    // is escaped, so the result stays on one line.
    EXPECT_EQ(text, R"({"t":1.5,"params":{"unit":"a \"b\"\nc","value":0.0123,"list":[1,2.5,null],"none":{}}})");
    std::string error;
    std::optional<Value> reread = JsonDocument::TryParse(text, error);
    ASSERT_TRUE(reread) << error;
    EXPECT_EQ(*reread, line);
}

TEST(JsonDocumentTest, ReadingAFileThatIsNotThereSaysSo) {
    std::string error;

    EXPECT_FALSE(JsonDocument::TryReadFile("/nonexistent/folder/file.json", error));

    EXPECT_EQ(error, "no file '/nonexistent/folder/file.json'");
}

}  // namespace

namespace {

// An error may give the position but no piece of the input, be it a key, a string or the digits of
// a number.
TEST(JsonDocumentTest, ErrorsNeverQuoteTheText) {
    const char* const texts[] = {
        R"({"apiKey": "s3cr3t-value, "next": 1})",  // a string that runs on
        R"({"apiKey": s3cr3t-value})",              // a bare word
        "{\"apiKey\": \"s3cr3t-value\u0001\"}",     // a control character inside a string
        R"({"apiKey": 1e999999})",                  // a number too large
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string error;

        EXPECT_FALSE(JsonDocument::TryParse(text, error));

        EXPECT_NE(error.find("line 1, column"), std::string::npos) << error;
        EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
        EXPECT_EQ(error.find("apiKey"), std::string::npos) << error;
        EXPECT_EQ(error.find("999"), std::string::npos) << error;
    }
}

// Nested(3) gives "[[[]]]".
std::string Nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']');
}

TEST(JsonDocumentTest, NestingIsRefusedBeyondTheLimitWithItsPlace) {
    std::string error;
    // Nesting exactly at the limit is still accepted.
    EXPECT_TRUE(JsonDocument::TryParse(Nested(JsonDocument::kMostDepth), error)) << error;

    // Brackets inside strings do not count; the first one past the limit is named.
    std::string text = "{\"a\": \"[[[[\",\n \"b\": " + Nested(300'000) + "}";
    EXPECT_FALSE(JsonDocument::TryParse(text, error));
    // The outer object is level 1 and the first bracket of "b" stands in column 7 as level 2.
    // Level 512 is therefore at column 517, and the bracket at column 518 is the first one too
    // deep.
    EXPECT_NE(error.find("line 2, column 518: nested deeper than 512 levels"), std::string::npos) << error;
}

TEST(JsonDocumentTest, AValueNestedFarTooDeepForRecursionIsDestroyedAndMovedSafely) {
    Value root = Value::MakeArray();
    Value* innermost = &root;
    // Even passes add an object holding an array, odd passes add a bare array, so 300,000 passes
    // build about 450,000 levels. A destructor calling itself once per level would risk running
    // out of stack.
    for (int i = 0; i < 300'000; ++i) {
        innermost->AsArray().push_back(i % 2 == 0 ? Value::MakeObject() : Value::MakeArray());
        // The pointer kept from this reference stays valid because no array gets a second element,
        // so none reallocates after its child is taken.
        Value& made = innermost->AsArray().back();
        if (made.IsObject()) {
            made.Set("child", Value::MakeArray());
            innermost = made.Find("child");
        } else {
            innermost = &made;
        }
    }
    Value moved = std::move(root);
    // Assigning to the moved-from root must leave the tree now held by `moved` alone.
    root = Value(1);
    moved = Value::MakeArray();  // the old tree goes here
    EXPECT_TRUE(moved.AsArray().empty());
}

}  // namespace
