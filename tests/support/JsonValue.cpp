#include "tests/support/JsonValue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace testing_support {
namespace {

// Ordered, so members keep the order the text gives them, as scene data does.
using Json = nlohmann::ordered_json;

engine::Value Convert(const Json& json) {
    switch (json.type()) {
        case Json::value_t::boolean: return engine::Value(json.get<bool>());
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return engine::Value(json.get<std::int64_t>());
        case Json::value_t::number_float: return engine::Value(json.get<double>());
        case Json::value_t::string: return engine::Value(json.get<std::string>());
        case Json::value_t::array: {
            engine::Value::Array items;
            for (const Json& item : json) {
                items.push_back(Convert(item));
            }
            return engine::Value(std::move(items));
        }
        case Json::value_t::object: {
            engine::Value::Members members;
            for (const auto& [key, item] : json.items()) {
                members.emplace_back(key, Convert(item));
            }
            return engine::Value(std::move(members));
        }
        default: return engine::Value();
    }
}

Json ToJson(const engine::Value& value) {
    switch (value.GetKind()) {
        case engine::Value::Kind::Null: return nullptr;
        case engine::Value::Kind::Bool: return value.AsBool();
        case engine::Value::Kind::Int: return value.AsInt();
        case engine::Value::Kind::Float: return value.AsDouble();
        case engine::Value::Kind::String: return value.AsString();
        case engine::Value::Kind::Array: {
            Json items = Json::array();
            for (const engine::Value& item : value.AsArray()) {
                items.push_back(ToJson(item));
            }
            return items;
        }
        case engine::Value::Kind::Object: {
            Json object = Json::object();
            for (const auto& [key, item] : value.AsMembers()) {
                object[key] = ToJson(item);
            }
            return object;
        }
    }
    return nullptr;
}

}  // namespace

std::string ToJsonText(const engine::Value& value) {
    return ToJson(value).dump();
}

engine::Value ParseJsonValue(std::string_view json) {
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        ADD_FAILURE() << "malformed JSON in a test: " << json;
        return engine::Value();
    }
    return Convert(parsed);
}

}  // namespace testing_support
