#include "engine/data/JsonDocument.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// "[json.exception.parse_error.101] parse error at line 3, column 7: syntax error ...; last read: '...'" ->
// "line 3, column 7: syntax error ...". What the parser last read is the file's own text (a settings file's
// key, say), so it is left out; so is the number in "number overflow parsing '1e400'".
std::string Tidy(std::string_view message) {
    constexpr std::string_view kMarker = "parse error at ";
    constexpr std::string_view kOverflow = "number overflow";
    if (std::size_t at = message.find(kMarker); at != std::string_view::npos) {
        message.remove_prefix(at + kMarker.size());
    } else if (message.find(kOverflow) != std::string_view::npos) {
        return "a number too large for a double";
    } else if (std::size_t bracket = message.find("] ");
               bracket != std::string_view::npos && message.starts_with("[json.exception")) {
        message.remove_prefix(bracket + 2);
    }
    if (std::size_t lastRead = message.find("; last read"); lastRead != std::string_view::npos) {
        message = message.substr(0, lastRead);
    }
    return std::string(message);
}

// Builds the Value tree straight from the parser's events. Going through SAX rather than nlohmann::json keeps
// member order, skips a second tree, and reports a parse error through a callback instead of an exception.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Add(Value()); }
    bool boolean(bool value) override { return Add(Value(value)); }
    bool number_integer(number_integer_t value) override { return Add(Value(static_cast<std::int64_t>(value))); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Add(Value(static_cast<double>(value)));
        }
        return Add(Value(static_cast<std::int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(Value(value)); }
    bool string(string_t& value) override { return Add(Value(std::move(value))); }
    bool binary(binary_t&) override { return Add(Value()); }

    bool start_object(std::size_t) override {
        open_.push_back(Value::MakeObject());
        keys_.emplace_back();
        return true;
    }
    bool key(string_t& value) override {
        keys_.back() = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        open_.push_back(Value::MakeArray());
        keys_.emplace_back();
        return true;
    }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& failure) override {
        errorPosition = position;
        error = Tidy(failure.what());
        return false;
    }

    std::optional<Value> result;
    std::string error;
    std::size_t errorPosition = 0;  // bytes read when the error came

private:
    bool Add(Value value) {
        if (open_.empty()) {
            result = std::move(value);
            return true;
        }
        Value& parent = open_.back();
        if (parent.IsArray()) {
            parent.AsArray().push_back(std::move(value));
        } else {
            // A repeated key keeps the last value, as most JSON readers do.
            parent.Set(std::move(keys_.back()), std::move(value));
        }
        return true;
    }

    bool Close() {
        Value done = std::move(open_.back());
        open_.pop_back();
        keys_.pop_back();
        return Add(std::move(done));
    }

    std::vector<Value> open_;
    std::vector<std::string> keys_;
};

void WriteString(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void WriteNumber(std::string& out, double number) {
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    // Scene numbers are floats in the game; printing a float-exact double as the float keeps 0.1f as "0.1"
    // instead of "0.10000000149011612", and it still reads back to the same float.
    auto asFloat = static_cast<float>(number);
    std::string text = static_cast<double>(asFloat) == number ? fmt::format("{}", asFloat) : fmt::format("{}", number);
    if (text.find_first_of(".eE") == std::string::npos) {
        text += ".0";
    }
    out += text;
}

bool IsFlat(const Value& value) {
    for (const Value& item : value.AsArray()) {
        if (item.IsArray() || item.IsObject()) {
            return false;
        }
    }
    return true;
}

enum class Layout { Indented, Compact };

class Writer final {
public:
    explicit Writer(Layout layout) : layout_(layout) {}

    void WriteValue(const Value& value, int depth) {
        switch (value.GetKind()) {
            case Value::Kind::Null: out_ += "null"; break;
            case Value::Kind::Bool: out_ += value.AsBool() ? "true" : "false"; break;
            case Value::Kind::Int: out_ += fmt::format("{}", value.AsInt()); break;
            case Value::Kind::Float: WriteNumber(out_, value.AsDouble()); break;
            case Value::Kind::String: WriteString(out_, value.AsString()); break;
            case Value::Kind::Array: WriteArray(value, depth); break;
            case Value::Kind::Object: WriteObject(value, depth); break;
        }
    }

    [[nodiscard]] std::string Take() { return std::move(out_); }

private:
    void WriteArray(const Value& value, int depth) {
        const Value::Array& items = value.AsArray();
        bool oneLine = layout_ == Layout::Compact || items.empty() || IsFlat(value);
        out_ += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            WriteSeparator(i, oneLine, depth + 1);
            WriteValue(items[i], depth + 1);
        }
        WriteClose(items.empty() || oneLine, depth);
        out_ += ']';
    }

    void WriteObject(const Value& value, int depth) {
        const Value::Members& members = value.AsMembers();
        bool oneLine = layout_ == Layout::Compact;
        out_ += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            WriteSeparator(i, oneLine, depth + 1);
            WriteString(out_, members[i].first);
            out_ += oneLine ? ":" : ": ";
            WriteValue(members[i].second, depth + 1);
        }
        WriteClose(members.empty() || oneLine, depth);
        out_ += '}';
    }

    // Before item `index`: flat arrays read "[1, 2]" when indented, "[1,2]" when compact.
    void WriteSeparator(std::size_t index, bool oneLine, int depth) {
        if (index > 0) {
            out_ += oneLine && layout_ == Layout::Indented ? ", " : ",";
        }
        if (!oneLine) {
            WriteIndent(depth);
        }
    }

    void WriteClose(bool oneLine, int depth) {
        if (!oneLine) {
            WriteIndent(depth);
        }
    }

    void WriteIndent(int depth) {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth) * 2, ' ');
    }

    Layout layout_;
    std::string out_;
};

struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// Line and column (from 1) of the byte at `offset`, counted the way the parser counts them.
TextPosition FindPosition(std::string_view text, std::size_t offset) {
    TextPosition position;
    offset = std::min(offset, text.size());
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

std::string FormatAt(TextPosition position, std::string_view message) {
    return fmt::format("line {}, column {}: {}", position.line, position.column, message);
}

// The offset of the first bracket that opens more than JsonDocument::kMostDepth levels, outside strings; nothing
// when the text stays within them. Checked before parsing, so no deep tree is ever built.
std::optional<std::size_t> FindTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonDocument::kMostDepth) {
                return i;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Value> JsonDocument::TryParse(std::string_view text, std::string& error) {
    if (std::optional<std::size_t> tooDeep = FindTooDeep(text)) {
        error = FormatAt(FindPosition(text, *tooDeep), fmt::format("nested deeper than {} levels", kMostDepth));
        return std::nullopt;
    }
    ValueBuilder builder;
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& failure) {
        // The reader reports through parse_error; should any path still throw, it is an error like the others.
        builder.error = Tidy(failure.what());
        builder.errorPosition = text.size();
    }
    if (!parsed || !builder.result) {
        if (builder.error.empty()) {
            error = FormatAt(FindPosition(text, text.size()), "the text holds no JSON value");
        } else if (builder.error.starts_with("line ")) {
            error = builder.error;
        } else {
            // The parser's own line and column come only with syntax errors; the others get the byte it stopped at.
            error = FormatAt(FindPosition(text, builder.errorPosition), builder.error);
        }
        return std::nullopt;
    }
    return std::move(builder.result);
}

std::optional<Value> JsonDocument::TryReadFile(const std::filesystem::path& path, std::string& error) {
    std::optional<std::string> text = TryReadText(path, error);
    if (!text) {
        return std::nullopt;
    }
    return TryParse(*text, error);
}

std::optional<std::string> JsonDocument::TryReadText(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::error_code ignored;
        bool exists = std::filesystem::exists(path, ignored);
        error = fmt::format("{} '{}'", exists ? "cannot read" : "no file", path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string JsonDocument::Write(const Value& value) {
    Writer writer(Layout::Indented);
    writer.WriteValue(value, 0);
    return writer.Take() + '\n';
}

std::string JsonDocument::WriteCompact(const Value& value) {
    Writer writer(Layout::Compact);
    writer.WriteValue(value, 0);
    return writer.Take();
}

}  // namespace engine
