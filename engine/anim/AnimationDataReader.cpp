/*
 * Parses JSON text into the engine's own Value tree and reads typed members from it, recording
 * faults instead of stopping at the first. A caller parses, reads members and then asks HasErrors,
 * because the read methods return usable fallbacks even after a fault. Errors gather in one list
 * that the reader keeps until it is destroyed, while warnings go straight to the log and do not
 * count. The item text passed along with each read serves only to say where in the file a fault
 * lies.
 */
#include "engine/anim/AnimationDataReader.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Recurses into arrays and objects, so the result holds copies and does not depend on the parsed
// JSON afterwards. The ordered JSON type keeps members in file order.
Value ToValue(const Json& json) {
    switch (json.type()) {
        case Json::value_t::boolean:
            return Value(json.get<bool>());
        case Json::value_t::number_integer:
            return Value(json.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            // The library stores non-negative whole numbers as unsigned, so a plain 30 arrives
            // here and is turned into the same signed type as -30.
            return Value(static_cast<std::int64_t>(json.get<std::uint64_t>()));
        case Json::value_t::number_float:
            return Value(json.get<double>());
        case Json::value_t::string:
            return Value(json.get<std::string>());
        case Json::value_t::array: {
            Value::Array items;
            items.reserve(json.size());
            for (const Json& item : json) {
                items.push_back(ToValue(item));
            }
            return Value(std::move(items));
        }
        case Json::value_t::object: {
            Value::Members members;
            for (const auto& [key, item] : json.items()) {
                members.emplace_back(key, ToValue(item));
            }
            return Value(std::move(members));
        }
        default:
            return Value();
    }
}

// ReadArray returns a reference, so its empty result needs an object that outlives the call.
const Value::Array& EmptyArray() {
    static const Value::Array empty;
    return empty;
}

// Joins "state 'Punch'" and "events[0]" to "state 'Punch' events[0]"; without an outer item there
// is no leading space.
std::string JoinItem(std::string_view item, std::string_view member) {
    return item.empty() ? std::string(member) : fmt::format("{} {}", item, member);
}

}  // namespace

AnimationDataReader::AnimationDataReader(std::string_view kind, std::string sourceName)
    : kind_(kind), sourceName_(std::move(sourceName)) {}

std::optional<std::string> AnimationDataReader::TryReadFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = fmt::format("no file '{}'", path.string());
        return std::nullopt;
    }
    // An empty file still gives a text, an empty one, and is reported later by Parse as malformed.
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<Value> AnimationDataReader::Parse(std::string_view text) {
    // The library reports malformed text by exception; it is caught here and becomes one error line.
    try {
        return ToValue(Json::parse(text.begin(), text.end()));
    } catch (const Json::parse_error& error) {
        AddError("", fmt::format("malformed JSON: {}", error.what()));
        return std::nullopt;
    }
}

// Only lines added here make HasErrors true. They are stored already formatted and reach the log
// when LogErrors is called.
void AnimationDataReader::AddError(std::string_view item, std::string_view message) {
    errors_.push_back(FormatLine(item, message));
}

void AnimationDataReader::LogWarning(std::string_view item, std::string_view message) const {
    Debug::LogWarning("{}", FormatLine(item, message));
}

void AnimationDataReader::LogErrors() const {
    for (const std::string& error : errors_) {
        Debug::LogError("{}", error);
    }
}

float AnimationDataReader::ReadFloat(const Value& object, std::string_view key, float fallback, std::string_view item) {
    const Value* value = object.Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->IsNumber()) {
        AddError(item, fmt::format("\"{}\" must be a number, found {}", key, value->GetKindName()));
        // Going on with the fallback lets the caller read the remaining members and report their
        // faults in the same pass.
        return fallback;
    }
    return static_cast<float>(value->AsDouble());
}

int AnimationDataReader::ReadInt(const Value& object, std::string_view key, int fallback, std::string_view item) {
    const Value* value = object.Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->IsInt()) {
        AddError(item, fmt::format("\"{}\" must be a whole number, found {}", key, value->GetKindName()));
        return fallback;
    }
    return static_cast<int>(value->AsInt());
}

bool AnimationDataReader::ReadBool(const Value& object, std::string_view key, bool fallback, std::string_view item) {
    const Value* value = object.Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->IsBool()) {
        AddError(item, fmt::format("\"{}\" must be true or false, found {}", key, value->GetKindName()));
        return fallback;
    }
    return value->AsBool();
}

// An absent member and one of the wrong kind both read as empty; only the second records an error.
std::string AnimationDataReader::ReadString(const Value& object, std::string_view key, std::string_view item) {
    const Value* value = object.Find(key);
    if (value == nullptr) {
        return {};
    }
    if (!value->IsString()) {
        AddError(item, fmt::format("\"{}\" must be a string, found {}", key, value->GetKindName()));
        return {};
    }
    return value->AsString();
}

std::string AnimationDataReader::ReadRequiredString(const Value& object, std::string_view key, std::string_view item) {
    const Value* value = object.Find(key);
    // Handles just the absent and empty cases. A member of the wrong kind falls through to
    // ReadString, which reports it, so each fault gives one error.
    if (value == nullptr || (value->IsString() && value->AsString().empty())) {
        AddError(item, fmt::format("\"{}\" is missing", key));
        return {};
    }
    return ReadString(object, key, item);
}

const Value::Array& AnimationDataReader::ReadArray(const Value& object, std::string_view key, std::string_view item) {
    const Value* value = object.Find(key);
    if (value == nullptr) {
        return EmptyArray();
    }
    if (!value->IsArray()) {
        AddError(item, fmt::format("\"{}\" must be an array, found {}", key, value->GetKindName()));
        return EmptyArray();
    }
    // This refers into `object`, which must stay alive and unchanged while the items are used.
    return value->AsArray();
}

bool AnimationDataReader::CheckObject(const Value& value, std::initializer_list<std::string_view> known,
                                      std::string_view item) {
    if (!value.IsObject()) {
        AddError(item, fmt::format("must be an object, found {}", value.GetKindName()));
        return false;
    }
    for (const auto& [key, member] : value.AsMembers()) {
        bool isKnown = false;
        for (std::string_view candidate : known) {
            isKnown = isKnown || candidate == key;
        }
        // A misspelt key such as "evnts" would otherwise go unnoticed, since the real member just
        // reads as absent.
        if (!isKnown) {
            LogWarning(item, fmt::format("unknown key \"{}\" is ignored", key));
        }
    }
    return true;
}

// Returns the events in file order; sorting by time is left to AnimationClip::AddEvent.
std::vector<AnimationEvent> AnimationDataReader::ReadEvents(const Value& object, std::string_view item) {
    std::vector<AnimationEvent> events;
    const Value::Array& items = ReadArray(object, "events", item);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string eventItem = JoinItem(item, fmt::format("events[{}]", i));
        if (!CheckObject(items[i], {"time", "function", "argument"}, eventItem)) {
            // A skipped item still uses up its index, so later messages keep matching positions in
            // the file.
            continue;
        }
        AnimationEvent event;
        event.normalizedTime = ReadFloat(items[i], "time", 0.0f, eventItem);
        event.functionName = ReadRequiredString(items[i], "function", eventItem);
        // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
        // The ends 0 and 1 are allowed.
        if (!(event.normalizedTime >= 0.0f && event.normalizedTime <= 1.0f)) {
            AddError(eventItem,
                     fmt::format("\"time\" is normalized and must be within 0..1, found {}", event.normalizedTime));
        }
        // Without this member the event keeps its default argument. The kind found in the file
        // picks the type stored, and the casts bring the wider integers and doubles of Value down
        // to the int and float an argument holds.
        if (const Value* argument = items[i].Find("argument")) {
            switch (argument->GetKind()) {
                case Value::Kind::Int:
                    event.argument = static_cast<int>(argument->AsInt());
                    break;
                case Value::Kind::Float:
                    event.argument = static_cast<float>(argument->AsDouble());
                    break;
                case Value::Kind::Bool:
                    event.argument = argument->AsBool();
                    break;
                case Value::Kind::String:
                    event.argument = argument->AsString();
                    break;
                default:
                    AddError(eventItem, fmt::format("\"argument\" must be an int, float, string or bool, found {}",
                                                    argument->GetKindName()));
            }
        }
        // An event with a bad time, name or argument is still added, so callers must check
        // HasErrors before using the list.
        events.push_back(std::move(event));
    }
    return events;
}

// With kind "AnimationClip", source "Clap.json" and item "events[0]" a line begins "AnimationClip
// 'Clap.json': events[0]: "; faults of the whole document pass an empty item and drop that part.
std::string AnimationDataReader::FormatLine(std::string_view item, std::string_view message) const {
    if (item.empty()) {
        return fmt::format("{} '{}': {}", kind_, sourceName_, message);
    }
    return fmt::format("{} '{}': {}: {}", kind_, sourceName_, item, message);
}

}  // namespace engine
