/*
 * Checks which folder DefaultDataFolder picks from XDG_DATA_HOME and HOME, and that a store opened
 * there keeps its values. The variables are swapped for one scope at a time and point into a
 * temporary folder, which is declared first so that it outlives them.
 */
#include "engine/store/DataFolder.h"

#include "engine/store/KeyValueStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears an environment variable for one scope and puts the old value back afterwards.
class ScopedEnvironment final {
public:
    // Keeps the name as a bare pointer, so it has to outlive the scope, as a string literal does.
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string at once, because the setenv in Apply may invalidate the pointer
            // getenv returned.
            old_ = old;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // An empty optional removes the variable, while an empty string sets it to nothing. The two
    // are separate cases in the table below.
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> old_;
};

struct FolderCase {
    const char* Name;
    std::optional<std::string> DataHome;  // relative to the temp folder when it does not start with '/'
    bool DataHomeIsUsed;
};

const FolderCase kFolderCases[] = {
    {"XDG_DATA_HOME wins when set", "xdg", true},
    {"unset XDG_DATA_HOME falls back to HOME", std::nullopt, false},
    {"empty XDG_DATA_HOME is ignored", "", false},
    {"relative XDG_DATA_HOME is ignored", "relative/data", false},
};

TEST(DataFolder, FollowsTheXdgRulesAndCreatesTheFolder) {
    for (const FolderCase& c : kFolderCases) {
        SCOPED_TRACE(c.Name);
        testing_support::TempFolder temp;
        std::optional<std::string> dataHome = c.DataHome;
        // The temporary folder is not known when the table is built, so the "xdg" entry becomes an
        // absolute path here. The other values are passed on as they stand.
        if (c.DataHomeIsUsed) {
            dataHome = (temp.Path() / *c.DataHome).string();
        }
        ScopedEnvironment xdg("XDG_DATA_HOME", dataHome);
        // Set in every case, also where XDG_DATA_HOME should win, so that a wrong choice still
        // lands in the temporary folder and not in the real home.
        ScopedEnvironment home("HOME", (temp.Path() / "home").string());

        std::filesystem::path folder = engine::DefaultDataFolder();

        std::filesystem::path expected = c.DataHomeIsUsed ? temp.Path() / "xdg" / "superhero"
                                                          : temp.Path() / "home" / ".local" / "share" / "superhero";
        EXPECT_EQ(folder, expected);
        EXPECT_TRUE(std::filesystem::is_directory(expected));
    }
}

TEST(DataFolder, TheDefaultStoreLivesThereAndKeepsItsValues) {
    testing_support::TempFolder temp;
    ScopedEnvironment xdg("XDG_DATA_HOME", temp.Path().string());
    std::filesystem::path file = engine::DefaultDataFolder() / engine::kStoreFileName;

    // The temporary store is closed at the end of this statement, so the next line has to read the
    // value back from the file.
    engine::KeyValueStore::OpenFile(file)->SetInt("CurrentLevelIndex", 4);
    std::unique_ptr<engine::KeyValueStore> reopened = engine::KeyValueStore::OpenFile(file);

    EXPECT_EQ(reopened->GetInt("CurrentLevelIndex"), 4);
    // Spelled out and not built from kStoreFileName: a changed constant would leave players' saved
    // values behind in the old file, and this line would catch it.
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "superhero" / "prefs.sqlite"));
}

}  // namespace
