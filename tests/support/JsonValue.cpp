/*
 * Converts between JSON text and engine values for tests, turning malformed text into a test
 * failure.
 */
#include "tests/support/JsonValue.h"

#include "engine/data/JsonDocument.h"

#include <gtest/gtest.h>

namespace testing_support {

std::string ToJsonText(const engine::Value& value) {
    return engine::JsonDocument::WriteCompact(value);
}

engine::Value ParseJsonValue(std::string_view json) {
    std::string error;
    std::optional<engine::Value> parsed = engine::JsonDocument::TryParse(json, error);
    if (!parsed) {
        // ADD_FAILURE records the failure without leaving the test, so the caller carries on with
        // a default value.
        ADD_FAILURE() << "malformed JSON in a test (" << error << "): " << json;
        return engine::Value();
    }
    return std::move(*parsed);
}

}  // namespace testing_support
