/*
 * Checks text formatting that follows C# rules: CsFormat with composite format strings, and
 * ToCsString for single values. Tables of inputs and expected texts carry most of the cases, and a
 * log capture around each format call tells a successful result from the fallback. A bad format
 * string does not throw; it logs one error and comes back unchanged. The two functions differ on
 * floating-point numbers, because CsFormat prints the shortest text by default while ToCsString
 * rounds to a fixed number of significant digits.
 */
#include "engine/core/CsFormat.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::CsFormat;
using engine::CsFormatV;
using engine::FormatArg;
using engine::LogLevel;
using engine::ToCsString;

// One successful call: a format, its arguments and the text it must give.
struct FormatCase {
    const char* Name;
    const char* Format;
    // The C++ type of each argument is part of the case. With X, -1 as an int gives eight F digits
    // and -1LL gives sixteen, and a double is refused altogether.
    std::vector<FormatArg> Args;
    const char* Expected;
};

// Expected texts are what .NET Core 3.0+ prints in the invariant culture, worked out from the exact binary
// value of each argument.
const std::vector<FormatCase>& FormatCases() {
    // Standard and custom formats round from different starting points, so keep their rows apart.
    // F2 works from the exact binary value: -1.005 is really slightly nearer zero, so it gives
    // -1.00. The custom 0.## first takes 15 significant digits, where 1.005 is an exact tie, and
    // so gives 1.01. Ties go away from zero in both: 2.5 with F0 gives 3, and 58.5 with 0 gives
    // 59.
    static const std::vector<FormatCase> cases = {
        // Items, escapes and alignment.
        {"plain int", "{0}", {42}, "42"},
        {"negative int", "{0}", {-7}, "-7"},
        {"repeated and out-of-order indices", "{1} {0} {1}", {"a", "b"}, "b a b"},
        {"text around items",
         "Destroy {0} bottles to complete the level!",
         {5},
         "Destroy 5 bottles to complete the level!"},
        {"right alignment pads on the left", "[{0,5}]", {42}, "[   42]"},
        {"left alignment pads on the right", "[{0,-5}]", {42}, "[42   ]"},
        {"alignment narrower than the text", "[{0,2}]", {12345}, "[12345]"},
        {"alignment with a format", "[{0,6:F2}]", {3.14159}, "[  3.14]"},
        {"alignment counts characters, not bytes", "[{0,-6}]", {"Héro"}, "[Héro  ]"},
        {"spaces inside the item", "[{0 , -3 }]", {1}, "[1  ]"},
        {"escaped braces around an item", "{{{0}}}", {5}, "{5}"},
        {"escaped braces alone", "{{}}", {}, "{}"},
        {"bool", "{0} {1}", {true, false}, "True False"},
        {"strings and bools ignore the format", "{0:F2} {1:X}", {"text", true}, "text True"},
        {"floats print shortest", "{0} {1}", {0.1f, 1.5}, "0.1 1.5"},
        {"the design's distance text", " {0:F1} / {1} KM m", {12.25f, 50}, " 12.3 / 50 KM m"},

        // F: fixed point, default two decimals, exact binary value rounded half away from zero.
        {"F default precision", "{0:F}", {1.0}, "1.00"},
        {"F1 of 0.05 (just above 0.05 in binary)", "{0:F1}", {0.05}, "0.1"},
        {"F1 of 0.15 (just below 0.15 in binary)", "{0:F1}", {0.15}, "0.1"},
        {"F0 of an exact tie goes away from zero", "{0:F0} {1:F0}", {2.5, -2.5}, "3 -3"},
        {"F2 of exact 0.125", "{0:F2}", {0.125}, "0.13"},
        {"F2 of -1.005 (really -1.00499...)", "{0:F2}", {-1.005}, "-1.00"},
        {"F2 of zero", "{0:F2}", {0.0}, "0.00"},
        {"F2 of a negative rounding to zero keeps its sign", "{0:F2}", {-0.001}, "-0.00"},
        {"F of an int", "{0:F2}", {5}, "5.00"},
        {"F2 of a float uses its exact value", "{0:F2} {1:F9}", {0.1f, 0.1f}, "0.10 0.100000001"},
        {"F0 of 1e23 prints every digit of the double", "{0:F0}", {1e23}, "99999999999999991611392"},
        {"rounding carries into a new digit", "{0:F1}", {9.96}, "10.0"},

        // N: groups of three, default two decimals.
        {"N0 of a large int", "{0:N0}", {1234567}, "1,234,567"},
        {"N default precision", "{0:N}", {1234567.891}, "1,234,567.89"},
        {"N2 of a negative", "{0:N2}", {-1234.5}, "-1,234.50"},
        {"N0 rounding up to a new group", "{0:N0}", {999.5}, "1,000"},
        {"N0 of a long", "{0:N0}", {-1234567890123LL}, "-1,234,567,890,123"},
        {"N of a small value", "{0:N3}", {0.0005}, "0.001"},

        // D and X: integers only.
        {"D zero-pads to the width", "{0:D5}", {42}, "00042"},
        {"D keeps the sign before the zeros", "{0:D3}", {-7}, "-007"},
        {"D of the smallest int", "{0:D}", {INT_MIN}, "-2147483648"},
        {"X upper case", "{0:X}", {255}, "FF"},
        {"x lower case with width", "{0:x8}", {255}, "000000ff"},
        {"X of a negative int is 32-bit two's complement", "{0:X}", {-1}, "FFFFFFFF"},
        {"X of a negative long is 64-bit", "{0:X}", {-1LL}, "FFFFFFFFFFFFFFFF"},

        // E, P and G.
        {"E2", "{0:E2}", {12345.678}, "1.23E+004"},
        {"e default precision", "{0:e}", {0.0}, "0.000000e+000"},
        {"E of a small negative", "{0:E3}", {-0.00012346}, "-1.235E-004"},
        {"E3 of 1.2345e-4, which is just below the tie in binary", "{0:E3}", {0.00012345}, "1.234E-004"},
        {"E0 has no decimal point", "{0:E0}", {2.5}, "3E+000"},
        {"P puts a space before the percent sign", "{0:P}", {0.125}, "12.50 %"},
        {"P0 of a negative", "{0:P0}", {-0.5}, "-50 %"},
        {"P of an int", "{0:P1}", {1}, "100.0 %"},
        {"P groups thousands", "{0:P0}", {12345.0}, "1,234,500 %"},
        {"G of a double is shortest", "{0:G}", {1.5}, "1.5"},
        {"G3 switches to exponent form", "{0:G3}", {123456.0}, "1.23E+05"},
        {"G3 of an int", "{0:G3}", {12345}, "1.23E+04"},
        {"g2 of a small value", "{0:g2}", {0.000012345}, "1.2e-05"},
        {"R of a double", "{0:R}", {0.1}, "0.1"},

        // Custom formats: digit placeholders, rounded half away from zero.
        {"0 rounds 59.5 up", "{0:0}", {59.5}, "60"},
        {"0 rounds 58.5 up", "{0:0}", {58.5}, "59"},
        {"0 rounds -2.5 away from zero", "{0:0}", {-2.5}, "-3"},
        {"0 of a negative rounding to zero", "{0:0}", {-0.4}, "-0"},
        {"0.0", "{0:0.0}", {0.25}, "0.3"},
        {"0.00", "{0:0.00}", {3.14159}, "3.14"},
        {"0.00 of a float starts from 7 digits", "{0:0.00}", {0.125f}, "0.13"},
        {"0.## starts from 15 digits, so 1.005 rounds up", "{0:0.##}", {1.005}, "1.01"},
        {"# of zero is empty", "[{0:#}]", {0}, "[]"},
        {"#.## drops trailing zeros", "{0:#.##}", {3.10}, "3.1"},
        {"#.## drops the leading zero", "{0:#.##}", {0.5}, ".5"},
        {"00 pads", "{0:00}", {7}, "07"},
        {"00 keeps extra digits", "{0:00}", {1234}, "1234"},
        {"#,##0 groups", "{0:#,##0}", {1234567}, "1,234,567"},
        {"#,##0 of a small value", "{0:#,##0}", {12}, "12"},
        {"#,##0.00 of a negative", "{0:#,##0.00}", {-1234567.891}, "-1,234,567.89"},
        {"comma before the point divides by 1000", "{0:0,.0}", {1234567}, "1234.6"},
        {"percent multiplies by 100", "{0:0%}", {0.256}, "26%"},
        {"exponent in a custom format", "{0:0.00E+00}", {12345}, "1.23E+04"},
        {"sections for negative and zero", "{0:#;(#);zero} {1:#;(#);zero}", {-5, 0}, "(5) zero"},
        {"quoted and escaped literals", "{0:'Lv' 0} {1:\\#0}", {3, 4}, "Lv 3 #4"},
    };
    return cases;
}

TEST(CsFormat, FormatsLikeTheCSharpRuntime) {
    for (const FormatCase& c : FormatCases()) {
        SCOPED_TRACE(c.Name);
        // One capture per row, so the error count below belongs to this format alone.
        testing_support::LogCapture log;

        std::string text = CsFormatV(c.Format, c.Args);

        EXPECT_EQ(text, c.Expected) << "format " << c.Format;
        // Needed beside the text check: a failed call returns its format string, which could look
        // like a result, but it also logs an error.
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    }
}

// One format that must be refused, with a piece of the reason that has to appear in the log.
struct BadFormatCase {
    const char* Name;
    const char* Format;
    std::vector<FormatArg> Args;
    // A fragment, often naming the argument or specifier at fault, so a message that blames the
    // wrong part of the format fails the row.
    const char* ReasonFragment;
};

// Covers errors in the syntax, such as an unclosed item, and errors found when an item meets its
// arguments, such as an index past the end or an integer format on a double.
const std::vector<BadFormatCase>& BadFormatCases() {
    static const std::vector<BadFormatCase> cases = {
        {"unclosed item", "Kill {0 ducks", {3}, "not closed"},
        {"brace at the very end", "Kill {", {3}, "argument index"},
        {"index past the arguments", "{0} of {1}", {3}, "argument 1"},
        {"no arguments at all", "{0}", {}, "argument 0"},
        {"lone closing brace", "100} %", {}, "'}'"},
        {"index is not a number", "{a}", {1}, "argument index"},
        {"alignment without a width", "{0,}", {1}, "width"},
        {"a brace inside the format part", "{0:F{1}}", {1, 2}, "not closed"},
        {"integer format on a double", "{0:X}", {1.5}, "argument 0 (double)"},
        {"unknown standard format", "{0:Z}", {1}, "\"Z\""},
        {"precision too large", "{0:F1000}", {1.0}, "F1000"},
    };
    return cases;
}

TEST(CsFormat, ABadFormatLogsOneErrorAndReturnsTheFormatUnchanged) {
    for (const BadFormatCase& c : BadFormatCases()) {
        SCOPED_TRACE(c.Name);
        testing_support::LogCapture log;

        std::string text = CsFormatV(c.Format, c.Args);

        // The whole format comes back, with no half-finished text: "{0} of {1}" with one argument
        // must not turn into "3 of {1}", even though the first item was fine.
        EXPECT_EQ(text, c.Format);
        // Exactly one error, since a caller may format the same text every frame and each bad call
        // should cost a single line.
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(log.HasError(c.ReasonFragment)) << log.Dump();
        // The log must also quote the format itself, which is what lets a reader find the call
        // that produced it.
        EXPECT_TRUE(log.HasError(c.Format)) << log.Dump();
    }
}

// Passes different C++ types straight to the variadic form, so a type without a matching FormatArg
// conversion stops this test from compiling.
TEST(CsFormat, TheVariadicFormTakesEveryArgumentType) {
    std::string name = "Hero";
    // long and unsigned long are distinct types from int and long long even where the sizes match,
    // so they need to be accepted in their own right.
    long count = 3;
    unsigned long size = 4;

    // Subtracting two chars gives an int, so 'A' - 'A' prints as the number 0 and not as a
    // character.
    std::string text = CsFormat("{0} {1} {2} {3} {4} {5} {6} {7}", name, count, size, 5u, 6ULL, 'A' - 'A', 0.5f, "x");

    EXPECT_EQ(text, "Hero 3 4 5 6 0 0.5 x");
}

// One float and the text that ToCsString must give for it.
struct FloatCase {
    const char* Name;
    float Value;
    const char* Expected;
};

// The rows sit on both sides of each switch between plain and exponent form: 1234567 stays plain
// and 100000000 becomes 1E+08, while 0.0001 stays plain and 0.00001 becomes 1E-05. The largest
// float shows the rounding to seven digits, as telling it apart from its neighbours would take
// more.
const FloatCase kFloatCases[] = {
    {"one and a half", 1.5f, "1.5"},
    {"a tenth prints short, not its binary value", 0.1f, "0.1"},
    {"a third rounds to seven significant digits", 1.0f / 3.0f, "0.3333333"},
    {"whole number", 100.0f, "100"},
    {"past seven digits switches to exponent form", 100000000.0f, "1E+08"},
    {"seven whole digits stay fixed", 1234567.0f, "1234567"},
    {"small values switch below 1e-4", 1e-5f, "1E-05"},
    {"1e-4 stays fixed", 0.0001f, "0.0001"},
    {"seven significant digits", 123456.7f, "123456.7"},
    {"largest float", std::numeric_limits<float>::max(), "3.402823E+38"},
    {"negative zero", -0.0f, "-0"},
    {"not a number", std::numeric_limits<float>::quiet_NaN(), "NaN"},
    {"infinity", std::numeric_limits<float>::infinity(), "Infinity"},
    {"negative infinity", -std::numeric_limits<float>::infinity(), "-Infinity"},
};

// Calls the float overload. Converting the value to double first would bring in fifteen digits and
// show the binary error of 0.1f.
TEST(ToCsString, FloatsPrintSevenSignificantDigits) {
    for (const FloatCase& c : kFloatCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ToCsString(c.Value), c.Expected);
    }
}

// The same layout for doubles, kept separate so that each value reaches the overload for its own
// type.
struct DoubleCase {
    const char* Name;
    double Value;
    const char* Expected;
};

// Pi is given with sixteen significant digits and must come back with fifteen, ending in 979. The
// rows for the largest double and the smallest subnormal cover the ends of the range, where
// exponents take three digits. Negative zero keeps its sign.
const DoubleCase kDoubleCases[] = {
    {"a tenth", 0.1, "0.1"},
    {"a third", 1.0 / 3.0, "0.333333333333333"},
    {"pi", 3.141592653589793, "3.14159265358979"},
    {"negative", -2.75, "-2.75"},
    {"past fifteen digits switches to exponent form", 1e16, "1E+16"},
    {"small", 1e-5, "1E-05"},
    {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {"negative zero", -0.0, "-0"},
    {"negative infinity", -std::numeric_limits<double>::infinity(), "-Infinity"},
};

// Fifteen digits are too few to restore every double exactly, so this text suits display and not
// lossless storage.
TEST(ToCsString, DoublesPrintFifteenSignificantDigits) {
    for (const DoubleCase& c : kDoubleCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ToCsString(c.Value), c.Expected);
    }
}

// Covers integers at their limits and the spelling of bools.
TEST(ToCsString, IntsAndBoolsPrintAsCSharpDoes) {
    EXPECT_EQ(ToCsString(0), "0");
    // The smallest int has no positive counterpart of the same type, so printing a minus sign and
    // then the negated value would overflow. The smallest long long below has the same problem.
    EXPECT_EQ(ToCsString(INT_MIN), "-2147483648");
    EXPECT_EQ(ToCsString(LLONG_MIN), "-9223372036854775808");
    // Bools are written as capitalised words, so they must not fall into the integer overload and
    // print as 1 and 0.
    EXPECT_EQ(ToCsString(true), "True");
    EXPECT_EQ(ToCsString(false), "False");
}

}  // namespace
