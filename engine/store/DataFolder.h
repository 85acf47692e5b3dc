#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The preferences store's file name inside the data folder.
inline constexpr std::string_view kStoreFileName = "prefs.sqlite";

// Where the game keeps its saved data: "$XDG_DATA_HOME/superhero", or "$HOME/.local/share/superhero" when
// XDG_DATA_HOME is unset or not an absolute path. The folder is created when missing; if that fails the path is
// still returned, and opening the store there reports the problem. The runner's --data-dir replaces it.
[[nodiscard]] std::filesystem::path DefaultDataFolder();

}  // namespace engine
