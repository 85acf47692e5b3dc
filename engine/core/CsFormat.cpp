/*
 * Formats numbers, bools and strings by C# composite format rules, such as "{0,8:F2}". CsFormatV
 * copies the literal text, has ParseItem read each item, and lets ArgumentFormatter pick the
 * routine for the argument's type. Apart from the plain and hexadecimal integer forms, NaN and the
 * infinities, a number becomes a DecimalNumber, is rounded by RoundDigits, and is then laid out by
 * one of the Format functions or by CustomWriter. Rounding has to come before layout, because the
 * layout code only copies digits and fills up with zeros. A format that does not apply travels up
 * as an empty optional, and CsFormatV then logs an error and returns the format string itself.
 */
#include "engine/core/CsFormat.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
namespace {

// "R" prints the shortest form that reads back, switching to exponent form once the decimal exponent passes
// max(digit count, this).
constexpr int kDoubleRoundTripDigits = 17;
// With "R", 1e8f has scale 9, which is not above 9, and prints "100000000"; 1e9f has scale 10 and
// prints "1E+09".
constexpr int kFloatRoundTripDigits = 9;
// The default ToString and "G" without a precision print as the game's engine runtime does: 7 significant digits
// for a float, 15 for a double, so 1e8f prints "1E+08" and 1/3f prints "0.3333333".
constexpr int kFloatGeneralDigits = 7;
constexpr int kDoubleGeneralDigits = 15;
// Custom formats ("0.00", "#,##0") start from this many significant digits, then round again to the format.
constexpr int kDoubleCustomFormatDigits = 15;
constexpr int kFloatCustomFormatDigits = 7;
constexpr int kDefaultDecimalDigits = 2;      // F, N and P without a precision
constexpr int kDefaultExponentDecimals = 6;   // E without a precision
constexpr int kExponentDigitsScientific = 3;  // "E+004"
constexpr int kExponentDigitsGeneral = 2;     // "E+04"
// The parsers stop counting at one past these three limits, so a long run of digits cannot
// overflow and is still seen as too large.
constexpr int kMaxPrecision = 999;
constexpr std::size_t kMaxIndex = 999999;
constexpr int kMaxWidth = 999999;
// Larger than any real placeholder index, so std::min replaces it at the first '0' and a pattern
// without zeros fails the firstZero < decimalPosition test.
constexpr int kNoDigit = 0x7fffffff;
constexpr std::string_view kPerMille = "\u2030";

// A number as decimal digits: value = 0.d1d2d3... x 10^scale. No leading zeros; no digits means zero.
struct DecimalNumber {
    // For 1234.5 the digits are "12345" and the scale is 4; for 0.00123 they are "123" and -2.
    std::string digits;
    int scale = 0;
    bool negative = false;
    // Floating-point values keep their sign when they round to zero ("-0.00"); integers never do.
    bool isFloatingPoint = false;
};

enum class FloatWidth { Single, Double };
enum class Grouping { None, Thousands };

// The defaults are what an empty spec means: general format with no precision.
struct StandardFormat {
    char letter = 'G';   // '\0' marks a custom format
    int precision = -1;  // -1 when the format gives none
};

[[nodiscard]] bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

[[nodiscard]] char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The sign takes several bytes in UTF-8, so it is compared as a substring. The position must not
// lie past the end of the text, or substr throws; callers pass the index of a character they have
// just read.
[[nodiscard]] bool IsPerMilleAt(std::string_view text, std::size_t position) {
    return text.substr(position, kPerMille.size()) == kPerMille;
}

// Reads fmt's output, fixed ("0.125") or exponent ("1e-05") form, of a non-negative number.
[[nodiscard]] DecimalNumber ParseDecimalText(std::string_view text) {
    DecimalNumber number;
    int pointPosition = -1;
    int exponent = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            pointPosition = static_cast<int>(number.digits.size());
        } else if (c == 'e' || c == 'E') {
            std::string_view rest = text.substr(i + 1);
            bool negativeExponent = !rest.empty() && rest.front() == '-';
            for (char e : rest) {
                if (IsDigit(e)) {
                    exponent = exponent * 10 + (e - '0');
                }
            }
            exponent = negativeExponent ? -exponent : exponent;
            // The loop over the rest has already read the whole exponent; going on would add its
            // digits to the number's own.
            break;
        } else if (IsDigit(c)) {
            number.digits += c;
        }
    }
    int wholeDigits = pointPosition < 0 ? static_cast<int>(number.digits.size()) : pointPosition;
    number.scale = wholeDigits + exponent;
    // For an all-zero text the search finds nothing, and the minimum turns that into "erase
    // everything".
    std::size_t leadingZeros = std::min(number.digits.find_first_not_of('0'), number.digits.size());
    number.digits.erase(0, leadingZeros);
    number.scale -= static_cast<int>(leadingZeros);
    std::size_t lastDigit = number.digits.find_last_not_of('0');
    // Trailing zeros carry no value once the scale is known: "1500" becomes "15" with scale 4.
    number.digits.resize(lastDigit == std::string::npos ? 0 : lastDigit + 1);
    if (number.digits.empty()) {
        // Zero has one form, no digits and scale 0, which the layout functions count on.
        number.scale = 0;
    }
    return number;
}

// Every digit of the binary value. A double m * 2^k has exactly -k digits after the point, so asking fmt for
// that many gives the exact expansion with nothing rounded away. Rounding the exact digits ourselves is what
// makes 0.15 (really 0.1499999...) print "0.1" with F1 while 0.125 (exact) prints "0.13" with F2.
[[nodiscard]] DecimalNumber ExactDecimal(double magnitude) {
    if (magnitude == 0.0) {
        return {};
    }
    int binaryExponent = 0;
    double fraction = std::frexp(magnitude, &binaryExponent);
    // The fraction is in 0.5..1 and a double has 53 significant bits, so this product is a whole
    // number and the cast loses nothing.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    // The power of two of the lowest set bit. For 0.125 the exponent is -2 and the mantissa 2^52,
    // so this is -2 - 53 + 52 = -3, and three decimals show the value in full. Whole numbers give
    // 0 or more and need no decimals.
    int lowestBit = binaryExponent - 53 + std::countr_zero(mantissa);
    int fractionDigits = lowestBit < 0 ? -lowestBit : 0;
    return ParseDecimalText(fmt::format("{:.{}f}", magnitude, fractionDigits));
}

// A float arrives widened to double and must be narrowed again first: the shortest text of 0.1f is
// "0.1" as a float but "0.10000000149011612" as a double.
[[nodiscard]] DecimalNumber ShortestDecimal(double magnitude, FloatWidth width) {
    if (width == FloatWidth::Single) {
        return ParseDecimalText(fmt::format("{}", static_cast<float>(magnitude)));
    }
    return ParseDecimalText(fmt::format("{}", magnitude));
}

// Trailing zeros stay in the digits here, so 1200 is "1200" with scale 4 until RoundDigits trims
// it. Zero gets no digits, as DecimalNumber requires.
[[nodiscard]] DecimalNumber IntegerDecimal(bool negative, unsigned long long magnitude) {
    DecimalNumber number;
    if (magnitude != 0) {
        number.digits = std::to_string(magnitude);
    }
    number.scale = static_cast<int>(number.digits.size());
    number.negative = negative;
    return number;
}

// Keeps the first `position` digits, rounding half away from zero on the digits given, and drops trailing
// zeros. A negative position leaves zero.
void RoundDigits(DecimalNumber& number, int position) {
    std::string& digits = number.digits;
    int size = static_cast<int>(digits.size());
    // The clamp also tells the cases apart: a position outside the digits no longer equals kept,
    // so nothing is rounded up. With no decimals, 0.6 has position 0 and becomes 1, while 0.06 has
    // position -1 and becomes 0.
    int kept = std::clamp(position, 0, size);
    if (kept == position && kept < size && digits[static_cast<std::size_t>(kept)] >= '5') {
        // A carry turns trailing nines into zeros, which are dropped straight away: 1.996 kept to
        // three digits goes from "199" to "1" and then to "2".
        while (kept > 0 && digits[static_cast<std::size_t>(kept - 1)] == '9') {
            --kept;
        }
        if (kept > 0) {
            ++digits[static_cast<std::size_t>(kept - 1)];
        } else {
            // Every kept digit was a nine, so the number gains a place: 0.996 kept to two digits
            // becomes "1" with scale 1, which is 1.
            ++number.scale;
            digits[0] = '1';
            kept = 1;
        }
    } else {
        while (kept > 0 && digits[static_cast<std::size_t>(kept - 1)] == '0') {
            --kept;
        }
    }
    digits.resize(static_cast<std::size_t>(kept));
    // Nothing is left, so the scale returns to that of zero. An integer loses its minus sign here,
    // while a floating-point value keeps it.
    if (kept == 0) {
        number.negative = number.negative && number.isFloatingPoint;
        number.scale = 0;
    }
}

[[nodiscard]] std::string SignOf(const DecimalNumber& number) {
    return number.negative ? "-" : "";
}

// Counts bytes, which is enough for the digits it is given. A width of -1, meaning no precision
// was asked for, adds nothing.
[[nodiscard]] std::string PadLeft(std::string text, int width, char fill) {
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), fill);
    }
    return text;
}

// A minus sign is written whenever the value is negative; positiveSign only decides about the
// plus. The value 4 with three digits and a plus gives "E+004".
[[nodiscard]] std::string FormatExponent(int value, char exponentChar, int minDigits, bool positiveSign) {
    std::string text(1, exponentChar);
    if (value < 0) {
        text += '-';
    } else if (positiveSign) {
        text += '+';
    }
    return text + PadLeft(std::to_string(std::abs(value)), minDigits, '0');
}

[[nodiscard]] std::string GroupThousands(const std::string& whole) {
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in front of a digit when the digits from there to the end make whole groups
        // of three: in "1234567" that is before the 2 and before the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += whole[i];
    }
    return grouped;
}

// Expects digits already rounded to this many decimals, since it cuts off whatever is left over.
// Where the stored digits run out it writes zeros, so "15" with scale 4 prints as "1500".
[[nodiscard]] std::string FormatFixed(const DecimalNumber& number, int decimals, Grouping grouping) {
    std::size_t next = 0;
    auto nextDigit = [&]() { return next < number.digits.size() ? number.digits[next++] : '0'; };
    int digitPosition = number.scale;
    std::string text;
    if (digitPosition > 0) {
        std::string whole;
        for (; digitPosition > 0; --digitPosition) {
            whole += nextDigit();
        }
        text = grouping == Grouping::Thousands ? GroupThousands(whole) : whole;
    } else {
        text = "0";
    }
    if (decimals <= 0) {
        return text;
    }
    text += '.';
    // A negative scale means zeros between the point and the first digit: 0.005 is "5" with scale
    // -2, so with three decimals two zeros are written and then the 5.
    int zeros = std::min(-digitPosition, decimals);
    text.append(static_cast<std::size_t>(std::max(zeros, 0)), '0');
    for (int i = std::max(zeros, 0); i < decimals; ++i) {
        text += nextDigit();
    }
    return text;
}

// The number must already be rounded to totalDigits. For 1234.5 with "E2" the digits are "123" and
// the scale 4, which gives "1.23E+003".
[[nodiscard]] std::string FormatScientific(const DecimalNumber& number, int totalDigits, char exponentChar) {
    std::size_t next = 0;
    auto nextDigit = [&]() { return next < number.digits.size() ? number.digits[next++] : '0'; };
    std::string text(1, nextDigit());
    if (totalDigits != 1) {
        text += '.';
    }
    for (int i = 1; i < totalDigits; ++i) {
        text += nextDigit();
    }
    // The scale counts from a point in front of the first digit, but here one digit stands before
    // the point, hence the -1. Zero has no first digit and shows exponent 0.
    int exponent = number.digits.empty() ? 0 : number.scale - 1;
    return text + FormatExponent(exponent, exponentChar, kExponentDigitsScientific, true);
}

// Fixed form while the exponent is within maxDigits (and not below 1e-4), exponent form past it.
[[nodiscard]] std::string FormatGeneral(const DecimalNumber& number, int maxDigits, char exponentChar) {
    int digitPosition = number.scale;
    // A scale of -3 is 0.0001 and still prints in fixed form; 0.00001 has scale -4 and prints as
    // "1E-05".
    bool scientific = digitPosition > maxDigits || digitPosition < -3;
    if (scientific) {
        digitPosition = 1;
    }
    std::size_t next = 0;
    std::string text;
    if (digitPosition > 0) {
        for (; digitPosition > 0; --digitPosition) {
            text += next < number.digits.size() ? number.digits[next++] : '0';
        }
    } else {
        text = "0";
    }
    // The point appears only when digits remain behind it, so whole numbers end without one. For
    // 0.0001 the position is -3, and three zeros go in before the digit.
    if (next < number.digits.size() || digitPosition < 0) {
        text += '.';
        text.append(static_cast<std::size_t>(std::max(-digitPosition, 0)), '0');
        text.append(number.digits, next);
    }
    if (scientific) {
        text += FormatExponent(number.scale - 1, exponentChar, kExponentDigitsGeneral, true);
    }
    return text;
}

// "F2" is standard (letter, precision); "0.00" or "#,##0" is custom. Nothing when the precision is too large.
[[nodiscard]] std::optional<StandardFormat> ParseStandardFormat(std::string_view spec) {
    if (spec.empty()) {
        return StandardFormat{};
    }
    if (!IsLetter(spec.front())) {
        return StandardFormat{'\0', -1};
    }
    if (spec.size() == 1) {
        return StandardFormat{spec.front(), -1};
    }
    int precision = 0;
    for (char c : spec.substr(1)) {
        if (!IsDigit(c)) {
            return StandardFormat{'\0', -1};
        }
        precision = std::min(precision * 10 + (c - '0'), kMaxPrecision + 1);
    }
    if (precision > kMaxPrecision) {
        return std::nullopt;
    }
    return StandardFormat{spec.front(), precision};
}

// F, N, E and P, shared by integers and floating-point values. Nothing for any other letter.
[[nodiscard]] std::optional<std::string> FormatStandard(DecimalNumber number, char letter, int precision) {
    switch (ToUpper(letter)) {
        case 'F': {
            int decimals = precision < 0 ? kDefaultDecimalDigits : precision;
            // The rounding position counts from the first digit, so the whole digits are added:
            // 1234.567 with "F2" keeps 4 + 2 = 6 digits and prints "1234.57".
            RoundDigits(number, number.scale + decimals);
            return SignOf(number) + FormatFixed(number, decimals, Grouping::None);
        }
        case 'N': {
            int decimals = precision < 0 ? kDefaultDecimalDigits : precision;
            RoundDigits(number, number.scale + decimals);
            return SignOf(number) + FormatFixed(number, decimals, Grouping::Thousands);
        }
        case 'E': {
            // One digit stands before the point, so "E2" needs three in total.
            int totalDigits = (precision < 0 ? kDefaultExponentDecimals : precision) + 1;
            RoundDigits(number, totalDigits);
            return SignOf(number) + FormatScientific(number, totalDigits, letter);
        }
        case 'P': {
            // The invariant culture writes percentages as "n %" and "-n %".
            int decimals = precision < 0 ? kDefaultDecimalDigits : precision;
            // Moving the scale by 2 multiplies by 100 without touching the digits, so 0.1234
            // prints "12.34 %". It has to come before the rounding, which then works on the
            // percentage and also sets the scale of a zero back to 0.
            number.scale += 2;
            RoundDigits(number, number.scale + decimals);
            return SignOf(number) + FormatFixed(number, decimals, Grouping::Thousands) + " %";
        }
        default: return std::nullopt;
    }
}

// The shape of one section of a custom format, found before any digit is written.
struct SectionLayout {
    int digitCount = 0;
    int decimalPosition = -1;
    int firstZero = kNoDigit;
    int lastZero = 0;
    bool scientific = false;
    // The placeholder count at the latest run of commas; thousandCount is the length of that run.
    int thousandPosition = -1;
    int thousandCount = 0;
    bool thousandSeparators = false;
    // The power of ten the value is multiplied by before rounding: +2 for each percent sign, +3
    // for each per mille sign, -3 for each scaling comma.
    int scaleAdjust = 0;
};

// Where the section for positive (0), negative (1) or zero (2) values starts; 0 when the format has none.
[[nodiscard]] std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) {
        return 0;
    }
    std::size_t position = 0;
    while (position < format.size()) {
        char c = format[position++];
        if (c == '\'' || c == '"') {
            // Moves past the closing quote, or to the end of the format when there is none.
            while (position < format.size() && format[position++] != c) {
            }
        } else if (c == '\\') {
            position = std::min(position + 1, format.size());
        } else if (c == ';' && --section == 0) {
            bool sectionIsEmpty = position >= format.size() || format[position] == ';';
            // An empty section counts as absent, and the first one is used for its values.
            return sectionIsEmpty ? 0 : position;
        }
    }
    return 0;
}

// Accepts "E0", "E+0" and "E-0" forms, looking at what follows the letter. Reads past the end give
// '\0', which matches nothing.
[[nodiscard]] bool StartsExponent(std::string_view format, std::size_t position) {
    auto at = [&](std::size_t i) { return i < format.size() ? format[i] : '\0'; };
    return at(position) == '0' || ((at(position) == '+' || at(position) == '-') && at(position + 1) == '0');
}

// Must step over quotes, escapes and exponents just as CustomWriter does, since the writer relies
// on these counts matching the placeholders it meets.
[[nodiscard]] SectionLayout ScanSection(std::string_view format, std::size_t start) {
    SectionLayout layout;
    std::size_t position = start;
    while (position < format.size() && format[position] != ';') {
        char c = format[position++];
        switch (c) {
            case '#': ++layout.digitCount; break;
            case '0':
                // The minimum keeps the index of the first zero; later zeros have higher indexes
                // and only move lastZero.
                layout.firstZero = std::min(layout.firstZero, layout.digitCount);
                ++layout.digitCount;
                layout.lastZero = layout.digitCount;
                break;
            case '.':
                // Only the first point counts; later ones leave the position alone.
                if (layout.decimalPosition < 0) {
                    layout.decimalPosition = layout.digitCount;
                }
                break;
            case ',':
                // Commas between digits group thousands; commas right before the point divide by 1000 each.
                if (layout.digitCount > 0 && layout.decimalPosition < 0) {
                    // No placeholder since the last comma, so this one extends the same run.
                    if (layout.thousandPosition >= 0 && layout.thousandPosition == layout.digitCount) {
                        ++layout.thousandCount;
                        break;
                    }
                    // Placeholders followed the earlier run, so that run stood between digits and
                    // asks for grouping.
                    if (layout.thousandPosition >= 0) {
                        layout.thousandSeparators = true;
                    }
                    layout.thousandPosition = layout.digitCount;
                    layout.thousandCount = 1;
                }
                break;
            case '%': layout.scaleAdjust += 2; break;
            case '\'':
            case '"':
                while (position < format.size() && format[position++] != c) {
                }
                break;
            case '\\': position = std::min(position + 1, format.size()); break;
            case 'E':
            case 'e':
                if (StartsExponent(format, position)) {
                    // The first step passes the sign or the first zero, the rest pass the
                    // remaining zeros, so none of them is counted as a digit placeholder.
                    while (++position < format.size() && format[position] == '0') {
                    }
                    layout.scientific = true;
                }
                break;
            default:
                // The character is already consumed, so the test looks one back, and the position
                // then skips the remaining bytes of the sign.
                if (IsPerMilleAt(format, position - 1)) {
                    layout.scaleAdjust += 3;
                    position += kPerMille.size() - 1;
                }
                break;
        }
    }
    // Without a point, all the placeholders stand to its left.
    if (layout.decimalPosition < 0) {
        layout.decimalPosition = layout.digitCount;
    }
    if (layout.thousandPosition >= 0) {
        // The last run of commas touches the point or the end of the digits, so it scales: "0,,"
        // gives -6 and prints 12345678 as "12". A run further left asks for grouping.
        if (layout.thousandPosition == layout.decimalPosition) {
            layout.scaleAdjust -= layout.thousandCount * 3;
        } else {
            layout.thousandSeparators = true;
        }
    }
    return layout;
}

// Writes one custom-format section, walking the pattern left to right with the rounded digits.
class CustomWriter final {
public:
    // Keeps a reference to the number, which must outlive the writer and be rounded already. The
    // layout is copied because WriteExponent changes it.
    CustomWriter(std::string_view format, const DecimalNumber& number, const SectionLayout& layout)
        : format_(format), number_(number), layout_(layout) {
        // From here on places are counted from the point: 1 is the ones, 2 the tens, 0 the first
        // decimal, -1 the second. For "000.00" firstZero_ is 3 and lastZero_ is -2, so zeros are
        // forced from the hundreds down to the second decimal.
        firstZero_ = layout.firstZero < layout.decimalPosition ? layout.decimalPosition - layout.firstZero : 0;
        lastZero_ = layout.lastZero > layout.decimalPosition ? layout.decimalPosition - layout.lastZero : 0;
        if (layout.scientific) {
            digitPosition_ = layout.decimalPosition;
            adjust_ = 0;
        } else {
            // Starts at the highest place that either the value or the pattern has. A positive
            // adjust_ counts whole digits the pattern has no room for, a negative one the
            // placeholders in front of the first digit. 1234 with "0.0" gives 4 and 3; 5 with
            // "000" gives 3 and -2.
            digitPosition_ = std::max(number.scale, layout.decimalPosition);
            adjust_ = number.scale - layout.decimalPosition;
        }
        if (layout.thousandSeparators) {
            // The whole digits that will be written, without the placeholders that stay empty: 5
            // with "#,##0" starts at place 4 with adjust_ -3, which leaves 1 and so no comma.
            int totalDigits = digitPosition_ + std::min(adjust_, 0);
            int groupedDigits = std::max(firstZero_, totalDigits);
            // Stored in rising order so that the leftmost comma is at the back, where AppendDigit
            // takes it first. Seven digits give 3 and 6.
            for (int groupEnd = 3; groupedDigits > groupEnd; groupEnd += 3) {
                separatorPositions_.push_back(groupEnd);
            }
        }
    }

    // Start must be the offset of the section the layout was scanned from. The text is moved out
    // at the end, so a writer serves for one call.
    [[nodiscard]] std::string Write(std::size_t start) {
        std::size_t position = start;
        while (position < format_.size() && format_[position] != ';') {
            position = WriteOne(position);
        }
        return std::move(text_);
    }

private:
    // Handles one pattern element and returns the position after it, which is past the whole
    // element for quotes, escapes and exponents.
    [[nodiscard]] std::size_t WriteOne(std::size_t position) {
        char c = format_[position++];
        // Only a placeholder or the point sets off the surplus digits, so literal text in front
        // stays in front: 1234 with "$0" prints "$1234".
        if (adjust_ > 0 && (c == '#' || c == '0' || c == '.')) {
            // The value has more whole digits than the pattern: they all go before the first placeholder.
            for (; adjust_ > 0; --adjust_) {
                AppendDigit(HasDigit() ? NextDigit() : '0');
                --digitPosition_;
            }
        }
        switch (c) {
            case '#':
            case '0': WritePlaceholder(); return position;
            case '.': WriteDecimalPoint(); return position;
            case '%': text_ += '%'; return position;
            // Commas leave no text themselves; ScanSection has already turned them into grouping
            // or scaling.
            case ',': return position;
            case '\'':
            case '"':
                while (position < format_.size() && format_[position] != c) {
                    text_ += format_[position++];
                }
                // Skips the closing quote, and the minimum keeps the position in range when the
                // quote is not closed.
                return std::min(position + 1, format_.size());
            case '\\':
                if (position < format_.size()) {
                    text_ += format_[position++];
                }
                return position;
            case 'E':
            case 'e': return WriteExponent(c, position);
            default:
                if (IsPerMilleAt(format_, position - 1)) {
                    text_ += kPerMille;
                    return position + kPerMille.size() - 1;
                }
                text_ += c;
                return position;
        }
    }

    void WritePlaceholder() {
        char digit = '\0';
        // The value has no digit at this place. What decides is the place and not the character:
        // from the first '0' rightwards zeros are written, so 5 with "0##" prints "005", while
        // "###" prints "5".
        if (adjust_ < 0) {
            ++adjust_;
            digit = digitPosition_ <= firstZero_ ? '0' : '\0';
        } else if (HasDigit()) {
            digit = NextDigit();
        } else {
            // The digits have run out, so zeros go on only as far as the last '0' of the pattern:
            // with "0.0#", 2 prints "2.0" and 1.5 prints "1.5".
            digit = digitPosition_ > lastZero_ ? '0' : '\0';
        }
        if (digit != '\0') {
            AppendDigit(digit);
        }
        // Every placeholder uses up a place, even when it writes nothing.
        --digitPosition_;
    }

    void WriteDecimalPoint() {
        if (digitPosition_ != 0 || decimalWritten_) {
            return;
        }
        // A '0' behind the point forces the point; with only '#' there it needs a digit still to
        // come, so 3 with "0.##" prints "3" without a bare point.
        if (lastZero_ < 0 || (layout_.decimalPosition < layout_.digitCount && HasDigit())) {
            text_ += '.';
            decimalWritten_ = true;
        }
    }

    [[nodiscard]] std::size_t WriteExponent(char exponentChar, std::size_t position) {
        if (!layout_.scientific || !StartsExponent(format_, position)) {
            // Not an exponent here: the letter, its sign and zeros are copied as they are.
            text_ += exponentChar;
            if (position < format_.size() && (format_[position] == '+' || format_[position] == '-')) {
                text_ += format_[position++];
            }
            while (position < format_.size() && format_[position] == '0') {
                text_ += format_[position++];
            }
            return position;
        }
        // A '-' in the pattern shows a sign only for negative exponents, a '+' for the others too.
        bool positiveSign = format_[position] == '+';
        // Without a sign the current character is itself the first zero, and the loop below steps
        // over it before counting.
        int minDigits = format_[position] == '0' ? 1 : 0;
        while (++position < format_.size() && format_[position] == '0') {
            ++minDigits;
        }
        // As many digits as the pattern has before its point are already written, so they are
        // taken off: 1234 with "0.0E+0" has scale 4 and one such place, which gives "1.2E+3".
        int exponent = number_.digits.empty() ? 0 : number_.scale - layout_.decimalPosition;
        text_ += FormatExponent(exponent, exponentChar, std::min(minDigits, 10), positiveSign);
        // The exponent is written once; a later one in the same section is copied as text.
        layout_.scientific = false;
        return position;
    }

    // Must run before digitPosition_ is lowered, because the comma goes behind the digit at the
    // current place. With 1234567 the digit at place 7 matches 6 + 1 and the comma follows it.
    void AppendDigit(char digit) {
        text_ += digit;
        if (layout_.thousandSeparators && digitPosition_ > 1 && !separatorPositions_.empty() &&
            digitPosition_ == separatorPositions_.back() + 1) {
            text_ += ',';
            separatorPositions_.pop_back();
        }
    }

    [[nodiscard]] bool HasDigit() const { return nextDigit_ < number_.digits.size(); }
    [[nodiscard]] char NextDigit() { return number_.digits[nextDigit_++]; }

    std::string_view format_;
    const DecimalNumber& number_;
    SectionLayout layout_;
    int firstZero_ = 0;
    int lastZero_ = 0;
    int digitPosition_ = 0;
    int adjust_ = 0;
    std::vector<int> separatorPositions_;  // digit positions left of the point that are followed by a comma
    std::size_t nextDigit_ = 0;
    bool decimalWritten_ = false;
    std::string text_;
};

[[nodiscard]] std::string FormatCustom(DecimalNumber number, std::string_view format) {
    // Picks the zero, negative or positive section by the value before rounding. FindSection
    // answers 0 when the wanted one is absent.
    int wanted = number.digits.empty() ? 2 : (number.negative ? 1 : 0);
    std::size_t section = FindSection(format, wanted);
    SectionLayout layout = ScanSection(format, section);
    if (number.digits.empty()) {
        number.negative = number.negative && number.isFloatingPoint;
        number.scale = 0;
    } else {
        // Scaling comes before rounding so that the decimals asked for apply to the number shown:
        // 0.1256 with "0.0%" becomes 12.56 and then prints "12.6%".
        number.scale += layout.scaleAdjust;
        // In exponent form the number fills all the placeholders; otherwise it keeps its whole
        // digits plus one for each placeholder behind the point.
        RoundDigits(number,
                    layout.scientific ? layout.digitCount : number.scale + layout.digitCount - layout.decimalPosition);
        // A value that rounds to zero takes the zero section when there is one.
        std::size_t zeroSection = FindSection(format, 2);
        if (number.digits.empty() && zeroSection != section) {
            section = zeroSection;
            layout = ScanSection(format, section);
        }
    }
    std::string text = CustomWriter(format, number, layout).Write(section);
    // Only the first section gets a minus sign; the others are written as the format says.
    if (number.negative && section == 0 && (number.scale != 0 || !text.empty())) {
        text.insert(0, "-");
    }
    return text;
}

// Takes the value in two forms: the magnitude with its sign for decimal output, and the bit
// pattern for hexadecimal.
[[nodiscard]] std::optional<std::string> FormatInteger(bool negative, unsigned long long magnitude,
                                                       unsigned long long twosComplement, std::string_view spec) {
    std::optional<StandardFormat> standard = ParseStandardFormat(spec);
    if (!standard) {
        return std::nullopt;
    }
    char upper = ToUpper(standard->letter);
    // Prints the exact digits with no rounding. The sign is added after the padding, so -42 with
    // "D5" gives "-00042".
    if (upper == 'D' || (upper == 'G' && standard->precision < 1)) {
        return (negative ? "-" : "") + PadLeft(std::to_string(magnitude), standard->precision, '0');
    }
    // Hexadecimal shows the bits and no sign, so an int of -1 prints "FFFFFFFF".
    if (upper == 'X') {
        std::string hex =
            standard->letter == 'X' ? fmt::format("{:X}", twosComplement) : fmt::format("{:x}", twosComplement);
        return PadLeft(std::move(hex), standard->precision, '0');
    }
    DecimalNumber number = IntegerDecimal(negative, magnitude);
    if (standard->letter == '\0') {
        return FormatCustom(std::move(number), spec);
    }
    if (upper == 'G') {
        // Rounding to the precision comes first: 12345 with "G3" keeps "123" at scale 5, and since
        // 5 is above 3 it prints "1.23E+04".
        RoundDigits(number, standard->precision);
        return SignOf(number) + FormatGeneral(number, standard->precision, standard->letter == 'g' ? 'e' : 'E');
    }
    return FormatStandard(std::move(number), standard->letter, standard->precision);
}

[[nodiscard]] std::optional<std::string> FormatFloating(double value, FloatWidth width, std::string_view spec) {
    // These special values ignore the spec, even one that would be rejected for a finite number.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0.0 ? "-Infinity" : "Infinity";
    }
    std::optional<StandardFormat> standard = ParseStandardFormat(spec);
    if (!standard) {
        return std::nullopt;
    }
    const bool isSingle = width == FloatWidth::Single;
    const char letter = standard->letter;
    const char upper = ToUpper(letter);
    const char exponentChar = (letter == 'g' || letter == 'r') ? 'e' : 'E';
    const double magnitude = std::fabs(value);

    // "R" wants the fewest digits that read back. All other formats start from the exact digits,
    // so that they round the true value.
    DecimalNumber number;
    if (upper == 'R') {
        number = ShortestDecimal(magnitude, width);
    } else {
        number = ExactDecimal(magnitude);
    }
    // The digits come from the magnitude, so the sign is restored here. The sign bit also catches
    // -0.0, which a comparison with zero would miss.
    number.negative = std::signbit(value);
    number.isFloatingPoint = true;

    if (letter == '\0') {
        // Hides the binary tail before the pattern is applied: 0.1f with ten decimals prints
        // "0.1000000000" and not "0.1000000015".
        RoundDigits(number, isSingle ? kFloatCustomFormatDigits : kDoubleCustomFormatDigits);
        return FormatCustom(std::move(number), spec);
    }
    if (upper == 'G' && standard->precision < 1) {
        int generalDigits = isSingle ? kFloatGeneralDigits : kDoubleGeneralDigits;
        RoundDigits(number, generalDigits);
        return SignOf(number) + FormatGeneral(number, generalDigits, exponentChar);
    }
    // Any precision after the letter is ignored, and no digit is dropped, as that would break
    // reading the value back.
    if (upper == 'R') {
        int roundTripDigits = isSingle ? kFloatRoundTripDigits : kDoubleRoundTripDigits;
        int maxDigits = std::max(static_cast<int>(number.digits.size()), roundTripDigits);
        return SignOf(number) + FormatGeneral(number, maxDigits, exponentChar);
    }
    if (upper == 'G') {
        RoundDigits(number, standard->precision);
        return SignOf(number) + FormatGeneral(number, standard->precision, exponentChar);
    }
    return FormatStandard(std::move(number), letter, standard->precision);
}

[[nodiscard]] unsigned long long Magnitude(long long value) {
    // Written this way so the most negative value does not overflow.
    return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

// The visitor for the argument variant, with one overload for each type it can hold. An empty
// result means the spec does not suit the type.
struct ArgumentFormatter {
    std::string_view spec;

    std::optional<std::string> operator()(int value) const {
        // The cast to 32 bits keeps the hexadecimal form of a negative int at eight digits;
        // widening it directly would give sixteen.
        return FormatInteger(value < 0, Magnitude(value), static_cast<std::uint32_t>(value), spec);
    }
    std::optional<std::string> operator()(long long value) const {
        return FormatInteger(value < 0, Magnitude(value), static_cast<std::uint64_t>(value), spec);
    }
    std::optional<std::string> operator()(unsigned int value) const { return FormatInteger(false, value, value, spec); }
    std::optional<std::string> operator()(unsigned long long value) const {
        return FormatInteger(false, value, value, spec);
    }
    // Widening a float to double is exact, so both types share one routine and the width only
    // chooses the digit limits.
    std::optional<std::string> operator()(float value) const { return FormatFloating(value, FloatWidth::Single, spec); }
    std::optional<std::string> operator()(double value) const {
        return FormatFloating(value, FloatWidth::Double, spec);
    }
    // C# bools and strings are not formattable: the format part is ignored.
    std::optional<std::string> operator()(bool value) const { return value ? "True" : "False"; }
    std::optional<std::string> operator()(const std::string& value) const { return value; }
};

[[nodiscard]] const char* TypeName(const FormatArg& arg) {
    // Indexed by the variant's alternative, so the order must match the order of types in
    // FormatArg's variant.
    static constexpr const char* kNames[] = {"int", "long", "uint", "ulong", "float", "double", "bool", "string"};
    return kNames[arg.GetValue().index()];
}

struct FormatItem {
    std::size_t index = 0;
    int alignment = 0;  // negative: left-aligned in that many columns
    // A view into the format string, valid only as long as that string is.
    std::string_view spec;
    std::size_t end = 0;  // one past the closing brace
    std::string error;    // set when the item is malformed
};

[[nodiscard]] std::size_t SkipSpaces(std::string_view format, std::size_t position) {
    while (position < format.size() && format[position] == ' ') {
        ++position;
    }
    return position;
}

// "{index[,alignment][:format]}", starting at the opening brace.
[[nodiscard]] FormatItem ParseItem(std::string_view format, std::size_t open) {
    FormatItem item;
    // Past the end this gives '\0', which is neither a digit nor a brace, so a format that breaks
    // off ends in an error without reading outside it.
    auto at = [&](std::size_t i) { return i < format.size() ? format[i] : '\0'; };
    std::size_t position = open + 1;
    if (!IsDigit(at(position))) {
        item.error = fmt::format("expected an argument index after the '{{' at {}", open);
        return item;
    }
    for (; IsDigit(at(position)); ++position) {
        // Not reported here when too large: the caller's check against the argument count turns it
        // down.
        item.index = std::min(item.index * 10 + static_cast<std::size_t>(at(position) - '0'), kMaxIndex + 1);
    }
    position = SkipSpaces(format, position);
    if (at(position) == ',') {
        position = SkipSpaces(format, position + 1);
        bool leftAligned = at(position) == '-';
        position += leftAligned ? 1 : 0;
        if (!IsDigit(at(position))) {
            item.error = fmt::format("expected a width after the ',' in the item at {}", open);
            return item;
        }
        int width = 0;
        for (; IsDigit(at(position)); ++position) {
            width = std::min(width * 10 + (at(position) - '0'), kMaxWidth + 1);
        }
        if (width > kMaxWidth) {
            item.error = fmt::format("the width of the item at {} is too large", open);
            return item;
        }
        item.alignment = leftAligned ? -width : width;
        position = SkipSpaces(format, position);
    }
    if (at(position) == ':') {
        std::size_t specStart = ++position;
        // An opening brace ends the spec as well, so "{0:F2{" is reported as not closed.
        while (position < format.size() && format[position] != '}' && format[position] != '{') {
            ++position;
        }
        item.spec = format.substr(specStart, position - specStart);
    }
    if (at(position) != '}') {
        item.error = fmt::format("the item at {} is not closed", open);
        return item;
    }
    item.end = position + 1;
    return item;
}

// Alignment counts characters, not bytes, so accented names line up too.
void AppendAligned(std::string& out, const std::string& text, int alignment) {
    // In UTF-8 the second and later bytes of a character have 10 as their top bits. Skipping those
    // counts "é" as one, so a width of 3 adds two spaces.
    auto characters = static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
    // Text wider than the column gets no padding and is not cut.
    int padding = std::max(std::abs(alignment) - characters, 0);
    if (alignment > 0) {
        out.append(static_cast<std::size_t>(padding), ' ');
    }
    out += text;
    if (alignment < 0) {
        out.append(static_cast<std::size_t>(padding), ' ');
    }
}

// Gives the caller the unformatted string as the result, so a bad format shows up as text and in
// the log but does not throw.
std::string FailFormat(std::string_view format, const std::string& reason) {
    Debug::LogError("CsFormat: {} in \"{}\"", reason, format);
    return std::string(format);
}

}  // namespace

// Each pass copies the text up to the next brace and then handles that brace. Any failure drops
// what has been built so far and returns FailFormat's result.
std::string CsFormatV(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t position = 0;
    while (position < format.size()) {
        std::size_t brace = format.find_first_of("{}", position);
        // When no brace is left the length is huge, and substr cuts it to the rest of the string.
        out.append(format.substr(position, brace - position));
        if (brace == std::string_view::npos) {
            break;
        }
        // Tested before anything else, so that "{{0}}" prints "{0}" and is not read as an item.
        bool doubled = brace + 1 < format.size() && format[brace + 1] == format[brace];
        if (doubled) {
            out += format[brace];
            position = brace + 2;
            continue;
        }
        if (format[brace] == '}') {
            return FailFormat(format, fmt::format("a '}}' at {} has no '{{'", brace));
        }
        FormatItem item = ParseItem(format, brace);
        if (!item.error.empty()) {
            return FailFormat(format, item.error);
        }
        // Must come before the access to args below, which is not range-checked.
        if (item.index >= args.size()) {
            return FailFormat(format, fmt::format("argument {} was asked for, only {} given", item.index, args.size()));
        }
        const FormatArg& arg = args[item.index];
        std::optional<std::string> text = std::visit(ArgumentFormatter{item.spec}, arg.GetValue());
        if (!text) {
            return FailFormat(format, fmt::format("format \"{}\" does not apply to argument {} ({})", item.spec,
                                                  item.index, TypeName(arg)));
        }
        AppendAligned(out, *text, item.alignment);
        position = item.end;
    }
    return out;
}

// Uses an empty spec, so the result equals that of "{0}". An empty spec suits every type, so the
// fallback text is not reached.
std::string ToCsString(int value) {
    return std::visit(ArgumentFormatter{}, FormatArg(value).GetValue()).value_or("");
}

std::string ToCsString(long long value) {
    return std::visit(ArgumentFormatter{}, FormatArg(value).GetValue()).value_or("");
}

std::string ToCsString(float value) {
    return std::visit(ArgumentFormatter{}, FormatArg(value).GetValue()).value_or("");
}

std::string ToCsString(double value) {
    return std::visit(ArgumentFormatter{}, FormatArg(value).GetValue()).value_or("");
}

std::string ToCsString(bool value) {
    return value ? "True" : "False";
}

}  // namespace engine
