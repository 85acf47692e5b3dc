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

// The data folder in use: the one set by SetDataFolder (the runner's --data-dir, a test's temporary folder), else
// DefaultDataFolder(). Files other than the store (the analytics log) go here too.
[[nodiscard]] std::filesystem::path GetDataFolder();
void SetDataFolder(std::filesystem::path folder);

}  // namespace engine
