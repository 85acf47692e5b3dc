/*
 * Reads typed members out of parsed JSON and gathers the problems as finished text lines instead
 * of stopping at the first. The single-value readers go through FindOfKind, which tells an absent
 * member (silent) from one of the wrong kind (an error); both give the caller's fallback or an
 * empty value. Errors stay in the reader until the caller asks for them or calls LogErrors,
 * whereas warnings are logged at once and don't count as errors.
 */
#include "engine/data/DataFileReader.h"

#include "engine/core/Debug.h"
#include "engine/data/JsonDocument.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// ReadArray returns a reference, so its empty result has to outlive the call; one shared constant
// serves every reader.
const Value::Array& EmptyArray() {
    static const Value::Array empty;
    return empty;
}

}  // namespace

DataFileReader::DataFileReader(std::string_view kind, std::string sourceName)
    : kind_(kind), sourceName_(std::move(sourceName)) {}

std::optional<Value> DataFileReader::Parse(std::string_view text) {
    std::string error;
    std::optional<Value> document = JsonDocument::TryParse(text, error);
    if (!document) {
        // The empty item makes FormatLine leave that part out, since a syntax error belongs to the
        // whole file.
        AddError("", fmt::format("malformed JSON at {}", error));
    }
    return document;
}

void DataFileReader::AddError(std::string_view item, std::string_view message) {
    errors_.push_back(FormatLine(item, message));
}

void DataFileReader::LogWarning(std::string_view item, std::string_view message) const {
    // The line goes in as an argument, not as the format string, because it can hold braces taken
    // from the file's own keys.
    Debug::LogWarning("{}", FormatLine(item, message));
}

void DataFileReader::LogErrors() const {
    for (const std::string& error : errors_) {
        Debug::LogError("{}", error);
    }
}

float DataFileReader::ReadFloat(const Value& object, std::string_view key, float fallback, std::string_view item) {
    const Value* value = FindOfKind(object, key, &Value::IsNumber, "a number", item);
    return value != nullptr ? static_cast<float>(value->AsDouble()) : fallback;
}

int DataFileReader::ReadInt(const Value& object, std::string_view key, int fallback, std::string_view item) {
    const Value* value = FindOfKind(object, key, &Value::IsInt, "a whole number", item);
    return value != nullptr ? static_cast<int>(value->AsInt()) : fallback;
}

bool DataFileReader::ReadBool(const Value& object, std::string_view key, bool fallback, std::string_view item) {
    const Value* value = FindOfKind(object, key, &Value::IsBool, "true or false", item);
    return value != nullptr ? value->AsBool() : fallback;
}

std::string DataFileReader::ReadString(const Value& object, std::string_view key, std::string_view item) {
    const Value* value = FindOfKind(object, key, &Value::IsString, "a string", item);
    return value != nullptr ? value->AsString() : std::string();
}

std::string DataFileReader::ReadRequiredString(const Value& object, std::string_view key, std::string_view item) {
    const Value* value = object.Find(key);
    // Only absent and empty strings are reported here. A value of another kind falls through to
    // ReadString, which records the kind error, so each failure gives one error and an empty
    // result.
    if (value == nullptr || (value->IsString() && value->AsString().empty())) {
        AddError(item, fmt::format("\"{}\" is missing", key));
        return {};
    }
    return ReadString(object, key, item);
}

// The result refers into `object` when the member is an array, so it must not be used after that
// value is changed or destroyed.
const Value::Array& DataFileReader::ReadArray(const Value& object, std::string_view key, std::string_view item) {
    const Value* value = FindOfKind(object, key, &Value::IsArray, "an array", item);
    return value != nullptr ? value->AsArray() : EmptyArray();
}

bool DataFileReader::ReadNumbers(const Value& object, std::string_view key, std::span<float> out, std::size_t minimum,
                                 std::string_view item) {
    const Value* value = object.Find(key);
    if (value == nullptr) {
        return false;
    }
    // A minimum above the size of `out` would make every length fail, so it is capped: with room
    // for 3 and a minimum of 5, exactly 3 numbers are required.
    minimum = std::min(minimum, out.size());
    // Used only in the error text: room for 4 with a minimum of 3 reads "3 to 4", and equal bounds
    // read as one number.
    std::string expected =
        minimum == out.size() ? fmt::format("{}", out.size()) : fmt::format("{} to {}", minimum, out.size());
    // The kind is tested first, so AsArray is reached only on an array. An empty array passes this
    // test and is left to the length check below.
    bool allNumbers = value->IsArray() && std::all_of(value->AsArray().begin(), value->AsArray().end(),
                                                      [](const Value& number) { return number.IsNumber(); });
    if (!allNumbers || value->Size() < minimum || value->Size() > out.size()) {
        AddError(item, fmt::format("\"{}\" must be an array of {} numbers, found {}", key, expected,
                                   JsonDocument::WriteCompact(*value)));
        return false;
    }
    // Writing starts only once the whole array has passed, which keeps `out` untouched on failure.
    // A shorter array leaves the tail alone: 3 numbers into 4 slots keep out[3] as the caller set
    // it, and the true result doesn't tell how many were read.
    for (std::size_t i = 0; i < value->Size(); ++i) {
        out[i] = static_cast<float>(value->AsArray()[i].AsDouble());
    }
    return true;
}

bool DataFileReader::CheckObject(const Value& value, std::span<const std::string_view> known, std::string_view item) {
    if (!value.IsObject()) {
        AddError(item, fmt::format("must be an object, found {}", value.GetKindName()));
        return false;
    }
    for (const auto& member : value.AsMembers()) {
        // An unknown key doesn't change the result; false means only that the value is not an
        // object.
        if (std::find(known.begin(), known.end(), member.first) == known.end()) {
            LogWarning(item, fmt::format("unknown key \"{}\" is ignored", member.first));
        }
    }
    return true;
}

std::string DataFileReader::JoinItem(std::string_view item, std::string_view member) {
    return item.empty() ? std::string(member) : fmt::format("{} {}", item, member);
}

// The kind test comes in as a pointer to a Value member function, and `kindWords` must describe
// that same test, since it is what the error line says was expected.
const Value* DataFileReader::FindOfKind(const Value& object, std::string_view key, bool (Value::*isKind)() const,
                                        std::string_view kindWords, std::string_view item) {
    const Value* value = object.Find(key);
    if (value == nullptr) {
        return nullptr;
    }
    if (!(value->*isKind)()) {
        AddError(item, fmt::format("\"{}\" must be {}, found {}", key, kindWords, value->GetKindName()));
        return nullptr;
    }
    return value;
}

std::string DataFileReader::FormatLine(std::string_view item, std::string_view message) const {
    if (item.empty()) {
        return fmt::format("{} '{}': {}", kind_, sourceName_, message);
    }
    return fmt::format("{} '{}': {}: {}", kind_, sourceName_, item, message);
}

}  // namespace engine
