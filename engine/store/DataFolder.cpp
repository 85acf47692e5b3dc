/*
 * Picks the save folder by falling through a list: the override, the XDG variable, the home folder
 * from the environment, the account entry, and finally the working directory. Both public getters
 * try to create the folder on each call and ignore failure.
 */
#include "engine/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kGameFolderName = "superhero";

// The XDG base directory rules ignore relative paths, so a stray "XDG_DATA_HOME=data" cannot scatter saves
// across whatever folder the game was started from.
[[nodiscard]] std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    // Unset, empty and relative values all give an empty path, so callers test one condition.
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return {};
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

[[nodiscard]] std::filesystem::path HomeFolder() {
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (!home.empty()) {
        return home;
    }
    const passwd* account = getpwuid(getuid());
    if (account != nullptr && account->pw_dir != nullptr) {
        return account->pw_dir;
    }
    // With the error overload a failure gives an empty path instead of throwing, and the data
    // folder becomes the relative ".local/share/superhero".
    std::error_code error;
    return std::filesystem::current_path(error);
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (dataHome.empty()) {
        dataHome = HomeFolder() / ".local" / "share";
    }
    std::filesystem::path folder = dataHome / kGameFolderName;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

namespace {
std::filesystem::path& DataFolderOverride() {
    // Built on first use, so it is ready even if called during static initialisation.
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

std::filesystem::path GetDataFolder() {
    const std::filesystem::path& folder = DataFolderOverride();
    // Empty means no override, so setting an empty path restores the default.
    if (folder.empty()) {
        return DefaultDataFolder();
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

void SetDataFolder(std::filesystem::path folder) {
    DataFolderOverride() = std::move(folder);
}

}  // namespace engine
