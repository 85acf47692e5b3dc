#pragma once

#include "engine/core/Value.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The plain JSON settings files of assets/settings/ (layer names, input axes, ad settings). Read each time they
// are asked for; the systems that use them keep what they need.
class Settings final {
public:
    // Reads assets/settings/<name>.json. Nothing when the file is missing (with a warning line) or malformed (with
    // one error line naming the file, line and column).
    [[nodiscard]] static std::optional<Value> Load(std::string_view name);
    [[nodiscard]] static std::filesystem::path GetPath(std::string_view name);
};

}  // namespace engine
