/*
 * Calls RunGame with small asset folders written to disk and checks the exit code and the logged
 * errors. Each row describes one folder, from a complete one to one that does not exist, and the
 * loop builds it, runs the game headless for a few frames and inspects the log. The asset root and
 * data folder are process-wide settings, so they are put back once the rows are done.
 */
#include "engine/app/Runner.h"

#include "engine/core/Assets.h"
#include "engine/store/DataFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

// Creates missing parent folders first, since opening a stream does not. The stream closes on
// return, so the text is written out before the game reads it.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    out << text;
}

struct FirstSceneCase {
    const char* Name;
    // Empty means that no scene is asked for; the first row then succeeds with the one scene in
    // its build list.
    const char* Scene;
    const char* BuildList;  // null: no build list
    const char* SceneFile;  // null: no scene file
    bool AssetsFolderExists;
    int ExpectedExitCode;
    const char* ErrorFragment;  // the reason given before the runner's own line
};

const FirstSceneCase kFirstScenes[] = {
    {"a scene that loads", "", R"({"scenes": ["Tiny"]})", R"({"name": "Tiny", "objects": []})", true, 0, nullptr},
    {"an unknown scene name", "Nowhere", R"({"scenes": ["Tiny"]})", R"({"name": "Tiny", "objects": []})", true, 1,
     "no scene named 'Nowhere'"},
    {"a build index outside the list", "4", R"({"scenes": ["Tiny"]})", R"({"name": "Tiny", "objects": []})", true, 1,
     "outside the build list"},
    {"a broken first scene", "", R"({"scenes": ["Tiny"]})", "{\"name\": \"Tiny\", \"objects\": [", true, 1,
     "scenes/Tiny.json"},
    {"an empty assets folder", "", nullptr, nullptr, true, 1, "scenes/build.json"},
    {"a missing assets folder", "", nullptr, nullptr, false, 1, "scenes/build.json"},
};

TEST(Runner, ARunWhoseFirstSceneCannotLoadExitsWithAnErrorLine) {
    const std::filesystem::path savedRoot = Assets::GetRoot();
    for (const FirstSceneCase& c : kFirstScenes) {
        // Names the row in failure messages.
        SCOPED_TRACE(c.Name);
        testing_support::TempFolder folder;
        std::filesystem::path assets = folder.Path() / "assets";
        // Skipping this leaves a path to a folder that does not exist, which is what the last row
        // needs.
        if (c.AssetsFolderExists) {
            std::filesystem::create_directories(assets);
        }
        if (c.BuildList != nullptr) {
            WriteFile(assets / "scenes" / "build.json", c.BuildList);
        }
        if (c.SceneFile != nullptr) {
            WriteFile(assets / "scenes" / "Tiny.json", c.SceneFile);
        }
        RunOptions options;
        options.headless = true;
        // Bounds the run, so the row whose scene loads ends by itself with exit code 0.
        options.frames = 5;
        options.scene = c.Scene;
        options.assetsFolder = assets;
        options.dataFolder = folder.Path() / "data";
        options.logLevel = LogLevel::Error;
        // Made anew for each row, so errors from an earlier row cannot satisfy or spoil the checks
        // below.
        testing_support::LogCapture log;

        int exitCode = RunGame(options, {});

        EXPECT_EQ(exitCode, c.ExpectedExitCode);
        // Holds in both directions: a failing run must log this line, and a successful one must
        // not.
        EXPECT_EQ(log.HasError("the first scene"), c.ExpectedExitCode != 0) << log.Dump();
        if (c.ErrorFragment != nullptr) {
            EXPECT_TRUE(log.HasError(c.ErrorFragment)) << log.Dump();
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
        }
    }
    // Later tests in the same process would otherwise keep looking in the last row's folders.
    Assets::SetRoot(savedRoot);
    SetDataFolder({});
}

}  // namespace
