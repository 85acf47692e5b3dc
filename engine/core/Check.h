#pragma once

#include <source_location>
#include <string_view>

namespace engine {

// A broken programmer contract inside the engine. Logs an error naming file and line; the caller's guard
// after it still returns safely. Returns the condition so it can sit in an if.
bool Check(bool condition, std::string_view message,
           std::source_location location = std::source_location::current());

}  // namespace engine
