#pragma once

#include "engine/app/RunOptions.h"

#include <functional>

namespace engine {

class Engine;

// What the game adds to the engine's start-up.
struct GameHooks {
    std::function<void()> registerTypes;                         // the game's component classes
    std::function<void(Engine&, const RunOptions&)> afterStart;  // e.g. a scripted player for --autoplay
};

// The exit code of a run whose first scene could not be loaded (2 is taken by bad options).
inline constexpr int kExitFirstSceneMissing = 1;

// Sets up the engine (types, settings, saved data, random seed), opens the first scene and runs the frame loop
// until the options say stop, then prints the summary line. Returns the process exit code: 0, or
// kExitFirstSceneMissing with an error line when the first scene could not be loaded (the run stops after the
// first frame).
int RunGame(const RunOptions& options, const GameHooks& hooks);

// The one line printed at exit.
[[nodiscard]] std::string FormatRunSummary(int frames, double simulatedSeconds, const std::string& sceneName,
                                           int buildIndex, std::size_t objects, int warnings, int errors);

}  // namespace engine
