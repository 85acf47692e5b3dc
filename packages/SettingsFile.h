#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string_view>

// Reads assets/settings/<name>.json into a Value. A missing file is quietly absent; a file that does not parse
// is reported (by name, never by content, since settings hold keys) and absent too.
// Open question: the scene layer is bringing a shared settings loader; once it lands this goes.
class SettingsFile final {
public:
    [[nodiscard]] static std::optional<engine::Value> Load(std::string_view name);
};
