#pragma once

#include "engine/core/Value.h"

#include <ostream>
#include <string>
#include <string_view>

namespace testing_support {

// Parses JSON text into the engine's Value, the way scene data arrives at a field. Fails the test (and returns
// null) on malformed text.
[[nodiscard]] engine::Value ParseJsonValue(std::string_view json);
// The value as compact JSON text, for failure messages.
[[nodiscard]] std::string ToJsonText(const engine::Value& value);

}  // namespace testing_support

namespace engine {
// Lets GoogleTest print values in failure messages.
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << testing_support::ToJsonText(value);
}
}  // namespace engine
