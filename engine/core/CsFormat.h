#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

// One argument of CsFormat. Converts implicitly from the types the game's texts format, keeping int and
// long long (and float and double) apart because C# prints them differently ("X" width, shortest digits).
class FormatArg final {
public:
    using Value = std::variant<int, long long, unsigned int, unsigned long long, float, double, bool, std::string>;

    // Implicit on purpose: CsFormat("{0}", 3) should read like the C# it replaces.
    FormatArg(int value) : value_(std::in_place_type<int>, value) {}
    FormatArg(long value) : value_(std::in_place_type<long long>, value) {}
    FormatArg(long long value) : value_(std::in_place_type<long long>, value) {}
    FormatArg(unsigned int value) : value_(std::in_place_type<unsigned int>, value) {}
    FormatArg(unsigned long value) : value_(std::in_place_type<unsigned long long>, value) {}
    FormatArg(unsigned long long value) : value_(std::in_place_type<unsigned long long>, value) {}
    FormatArg(float value) : value_(std::in_place_type<float>, value) {}
    FormatArg(double value) : value_(std::in_place_type<double>, value) {}
    FormatArg(bool value) : value_(std::in_place_type<bool>, value) {}
    FormatArg(const char* value) : value_(std::in_place_type<std::string>, value != nullptr ? value : "") {}
    FormatArg(std::string_view value) : value_(std::in_place_type<std::string>, value) {}
    FormatArg(std::string value) : value_(std::in_place_type<std::string>, std::move(value)) {}

    [[nodiscard]] const Value& GetValue() const { return value_; }

private:
    Value value_;
};

// Formats a C# composite format string in the invariant culture, as .NET Core 3.0 and later print it:
// "{0}", "{1,-8}", "{0,6:F2}", "{{" and "}}". Numbers take the standard formats F, N, D, E, P, G, X and R (with
// precision) and custom formats built from 0, #, '.', ',', '%', E0, quotes and ';' sections. Strings and bools
// ignore the format part. Midpoints round away from zero.
// A bad format string (a stray brace, an index past the arguments, a format the argument's type does not take)
// logs one error line and returns the format text unchanged.
[[nodiscard]] std::string CsFormatV(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
[[nodiscard]] std::string CsFormat(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return CsFormatV(format, list);
}

// A value as the game's engine runtime prints it with ToString(): floats to 7 significant digits, doubles to 15
// (0.1f -> "0.1", 1e8f -> "1E+08", 1e-5 -> "1E-05", -0.0 -> "-0", NaN -> "NaN", "Infinity", "-Infinity");
// bools are "True"/"False". The "R" format gives the shortest text that reads back instead.
[[nodiscard]] std::string ToCsString(int value);
[[nodiscard]] std::string ToCsString(long long value);
[[nodiscard]] std::string ToCsString(float value);
[[nodiscard]] std::string ToCsString(double value);
[[nodiscard]] std::string ToCsString(bool value);

}  // namespace engine
