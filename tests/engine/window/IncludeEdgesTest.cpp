/*
 * Guards the layering of the source tree by reading its files as text and looking for forbidden
 * names in their include lines. FindIncludes gathers the offending lines, and each test compares
 * that list with an empty one, so a failure prints the files and lines to mend. The tree is found
 * through SUPERHERO_SOURCE_DIR, which has to be defined by the build.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every `#include` line of the sources under `folder`, as "file: line". A folder that is not there is reported
// as a finding: the source tree no longer matches the binary that checks it.
std::vector<std::string> FindIncludes(const fs::path& folder, const std::vector<std::string>& needles,
                                      bool headersOnly) {
    std::vector<std::string> found;
    if (!fs::is_directory(folder)) {
        // Returning a finding makes the caller's comparison with an empty list fail with a
        // readable message; the iterator below would throw on a missing folder.
        found.push_back("no folder " + folder.string());
        return found;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        // Headers are always read, .cpp files only when headersOnly is false, and other files are
        // skipped.
        if (extension != ".h" && (headersOnly || extension != ".cpp")) {
            continue;
        }
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (!line.starts_with("#include")) {
                continue;
            }
            // Needles are plain, case-sensitive substrings, and a line is listed once for each
            // needle it contains.
            for (const std::string& needle : needles) {
                if (line.find(needle) != std::string::npos) {
                    // Paths start at the folder's own name: a hit in engine/ui reads as
                    // "ui/Name.h: #include ...".
                    found.push_back(fs::relative(entry.path(), folder.parent_path()).string() + ": " + line);
                }
            }
        }
    }
    return found;
}

TEST(IncludeEdges, OnlyTheRunnerReachesTheWindow) {
    fs::path engine = fs::path(SUPERHERO_SOURCE_DIR) / "engine";
    for (const fs::directory_entry& module : fs::directory_iterator(engine)) {
        std::string name = module.path().filename().string();
        // The window module and the app module may include window code, so they are exempt; loose
        // files directly under engine are passed over too.
        if (!module.is_directory() || name == "window" || name == "app") {
            continue;
        }
        SCOPED_TRACE(name);
        EXPECT_EQ(FindIncludes(module.path(), {"engine/window/", "engine/app/"}, false), std::vector<std::string>{});
    }
}

TEST(IncludeEdges, WindowHeadersShowOnlyOurOwnTypes) {
    fs::path window = fs::path(SUPERHERO_SOURCE_DIR) / "engine" / "window";
    const std::vector<std::string> libraries = {"SDL", "imgui", "epoxy", "GL/", "png.h"};
    // Only the headers are checked here, which leaves the window's .cpp files free to include
    // these libraries. Other modules may not name them in either kind of file.
    EXPECT_EQ(FindIncludes(window, libraries, true), std::vector<std::string>{});
    fs::path engine = fs::path(SUPERHERO_SOURCE_DIR) / "engine";
    for (const fs::directory_entry& module : fs::directory_iterator(engine)) {
        if (module.is_directory() && module.path().filename() != "window") {
            SCOPED_TRACE(module.path().filename().string());
            EXPECT_EQ(FindIncludes(module.path(), libraries, false), std::vector<std::string>{});
        }
    }
}

TEST(IncludeEdges, RecastStaysInsideTheNavigationSources) {
    fs::path engine = fs::path(SUPERHERO_SOURCE_DIR) / "engine";
    // The same split applies to nav: its .cpp files may include Recast, its headers may not, so
    // the library can't leak to code that includes them.
    EXPECT_EQ(FindIncludes(engine / "nav", {"recastnavigation/"}, true), std::vector<std::string>{});
    // These folders lie beside engine, so the loop over the engine modules below does not reach
    // them.
    for (const char* folder : {"packages", "hero", "gameplay", "addon", "world", "frontend", "services"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(FindIncludes(fs::path(SUPERHERO_SOURCE_DIR) / folder, {"recastnavigation/"}, false),
                  std::vector<std::string>{});
    }
    for (const fs::directory_entry& module : fs::directory_iterator(engine)) {
        if (module.is_directory() && module.path().filename() != "nav") {
            SCOPED_TRACE(module.path().filename().string());
            EXPECT_EQ(FindIncludes(module.path(), {"recastnavigation/"}, false), std::vector<std::string>{});
        }
    }
}

}  // namespace
