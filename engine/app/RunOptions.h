#pragma once

#include "engine/core/Debug.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the command line asked the runner for.
struct RunOptions {
    bool headless = false;
    bool showHelp = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::string scene;  // a build index or a scene name; empty starts at build index 0
    std::uint32_t seed = 0;
    std::filesystem::path dataFolder;  // empty: the user's data folder
    std::filesystem::path assetsFolder;
    LogLevel logLevel = LogLevel::Info;
    bool autoplay = false;
    // --soak: a random player for this many seconds of the game clock (headless; the game picks the scene)
    std::optional<double> soakSeconds;
    double frameSeconds = 1.0 / 60.0;  // headless runs
    int windowWidth = 1280;            // pixels
    int windowHeight = 720;
    std::filesystem::path screenshotPath;          // one picture when the run ends; empty for none
    std::optional<double> screenshotEverySeconds;  // a numbered picture this often, by the game clock
    std::filesystem::path screenshotFolder = "screenshots";
};

struct ParsedOptions {
    RunOptions options;
    std::vector<std::string> errors;  // one line per bad argument
};

[[nodiscard]] ParsedOptions ParseRunOptions(const std::vector<std::string>& arguments);
[[nodiscard]] std::string GetRunOptionsHelp();

}  // namespace engine
