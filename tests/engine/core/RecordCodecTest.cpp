/*
 * Runs a small record through the codec in both directions and compares the result, or the error
 * text, with what is expected. One table of JSON inputs drives two tests: a copyable record, which
 * a failed read must leave untouched, and an uncopyable one read in place, which may be left half
 * read. The remaining tests write a record in its object and array forms and read it back, and use
 * a field list supplied by the caller.
 */
#include "engine/core/RecordCodec.h"

#include "tests/support/JsonValue.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using testing_support::ParseJsonValue;

namespace {

// The defaults differ from kStart in each field, so a default record that equals kStart after a
// read must have had all three fields filled in.
struct SpeedRecord {
    float walk = 2.0f;
    bool strafe = false;
    Vector3 lean = Vector3(0.0f, 1.0f, 0.0f);

    // Self is deduced, so one list serves a const record being written and a mutable one being
    // read. The order of the calls is also the order of the array form: walk, strafe, lean. Moving
    // a line here changes what an array means.
    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("walk", self.walk);
        fn("strafe", self.strafe);
        fn("lean", self.lean);
    }

    [[nodiscard]] bool operator==(const SpeedRecord&) const = default;
};

struct ReadCase {
    const char* name;
    const char* data;
    record_codec::Form form;
    bool reads;
    SpeedRecord expected;   // when it reads
    const char* errorPart;  // when it does not
};

// Stays above kReadCases, which copies it while being initialized; objects in one file are
// initialized in the order they are defined.
const SpeedRecord kStart{3.0f, true, Vector3(1.0f, 2.0f, 3.0f)};

// Rows that name only some fields expect the rest from kStart: {"strafe": false} gives walk 3 and
// lean (1, 2, 3), not the defaults of SpeedRecord. Both tests that use the table must therefore
// start from kStart.
const ReadCase kReadCases[] = {
    {"an object sets the fields it names",
     R"({"walk": 5, "lean": [0, 0, 1]})",
     record_codec::Form::Object,
     true,
     {5.0f, true, Vector3(0.0f, 0.0f, 1.0f)},
     ""},
    {"an empty object changes nothing", "{}", record_codec::Form::Object, true, kStart, ""},
    {"the array form gives every field in order",
     "[1.5, false, [4, 5, 6]]",
     record_codec::Form::ArrayOrObject,
     true,
     {1.5f, false, Vector3(4.0f, 5.0f, 6.0f)},
     ""},
    {"the object form still reads where arrays are allowed",
     R"({"strafe": false})",
     record_codec::Form::ArrayOrObject,
     true,
     {3.0f, false, Vector3(1.0f, 2.0f, 3.0f)},
     ""},
    {"an array where only objects are allowed",
     "[1.5, false, [4, 5, 6]]",
     record_codec::Form::Object,
     false,
     {},
     "expected a speed record, found array"},
    {"an array of the wrong length",
     "[1.5, false]",
     record_codec::Form::ArrayOrObject,
     false,
     {},
     "expected a speed record, found an array of 2"},
    {"a misspelt field",
     R"({"walk": 1, "strafee": true})",
     record_codec::Form::Object,
     false,
     {},
     "unknown field 'strafee' in a speed record"},
    {"a later field of the wrong kind keeps the earlier ones out too",
     R"({"walk": 9, "lean": "up"})",
     record_codec::Form::Object,
     false,
     {},
     "lean: expected an array of 3 numbers"},
    {"a bad item inside the array form",
     R"([1.5, "no", [4, 5, 6]])",
     record_codec::Form::ArrayOrObject,
     false,
     {},
     "strafe: expected a bool"},
    {"neither form", "7", record_codec::Form::ArrayOrObject, false, {}, "expected a speed record, found integer"},
};

TEST(RecordCodecTest, ReadsEitherFormAndAFailedReadLeavesTheRecordAsItWas) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        SpeedRecord record = kStart;
        FieldContext ctx;

        bool read = record_codec::Read(ParseJsonValue(c.data), record, ctx, "a speed record", c.form);

        EXPECT_EQ(read, c.reads) << ctx.error;
        if (c.reads) {
            EXPECT_EQ(record, c.expected);
        } else {
            // In the row with walk 9 and a bad lean, walk has a good value before the failure, yet
            // it must still be 3 here.
            EXPECT_EQ(record, kStart);
            EXPECT_NE(ctx.error.find(c.errorPart), std::string::npos) << ctx.error;
        }
    }
}

// A record that cannot be copied (an asset object) is read in place: the same cases give the same answers, and
// the caller throws away the half-read record of a failure.
struct UncopyableSpeedRecord {
    SpeedRecord speeds = kStart;

    UncopyableSpeedRecord() = default;
    UncopyableSpeedRecord(const UncopyableSpeedRecord&) = delete;
    UncopyableSpeedRecord& operator=(const UncopyableSpeedRecord&) = delete;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        SpeedRecord::ForEachField(self.speeds, fn);
    }
};

TEST(RecordCodecTest, AnUncopyableRecordReadsInPlaceWithTheSameAnswers) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        UncopyableSpeedRecord record;
        FieldContext ctx;

        bool read = record_codec::ReadInPlace(ParseJsonValue(c.data), record, ctx, "a speed record", c.form);

        EXPECT_EQ(read, c.reads) << ctx.error;
        if (c.reads) {
            EXPECT_EQ(record.speeds, c.expected);
        } else {
            // Only the message is checked on failure, since speeds may already hold fields read
            // before the bad one.
            EXPECT_NE(ctx.error.find(c.errorPart), std::string::npos) << ctx.error;
        }
    }
}

TEST(RecordCodecTest, EachFormWritesWhatItReadsBack) {
    FieldContext ctx;
    const Value asObject = record_codec::Write(kStart, ctx);
    const Value asArray = record_codec::Write(kStart, ctx, record_codec::Form::ArrayOrObject);

    EXPECT_EQ(asObject, ParseJsonValue(R"({"walk": 3.0, "strafe": true, "lean": [1.0, 2.0, 3.0]})"));
    EXPECT_EQ(asArray, ParseJsonValue("[3.0, true, [1.0, 2.0, 3.0]]"));
    // ArrayOrObject accepts both results, so one loop can read them back with the same call.
    for (const Value& written : {asObject, asArray}) {
        SpeedRecord fresh;
        ASSERT_TRUE(record_codec::Read(written, fresh, ctx, "a speed record", record_codec::Form::ArrayOrObject))
            << ctx.error;
        EXPECT_EQ(fresh, kStart);
    }
}

// A caller may hand its own field list, for records whose fields it cannot name in the record itself.
TEST(RecordCodecTest, AFieldListFromTheCallerServesBothDirections) {
    int count = 4;
    // `count` lives outside the record and is captured by reference, so reading changes the local
    // variable and writing picks up its current value. The input names count before walk, which
    // shows that object fields are matched by name and not by list order.
    auto fields = [&count](auto& self, auto&& fn) {
        fn("walk", self.walk);
        fn("count", count);
    };
    SpeedRecord record;
    FieldContext ctx;

    ASSERT_TRUE(record_codec::ReadWith(ParseJsonValue(R"({"count": 9, "walk": 1})"), record, ctx, "a record", fields))
        << ctx.error;

    EXPECT_EQ(count, 9);
    EXPECT_EQ(record.walk, 1.0f);
    EXPECT_EQ(record_codec::WriteWith(record, ctx, fields), ParseJsonValue(R"({"walk": 1.0, "count": 9})"));
}

}  // namespace
