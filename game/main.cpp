/*
 * Turns the command line into run options, fills in defaults and hands control to the engine,
 * which calls back through two hooks: one registers the game's types, the other installs the
 * automatic players.
 */
#include "engine/app/RunOptions.h"
#include "engine/app/Runner.h"
#include "engine/core/TypeInfo.h"
#include "frontend/AutoplayScripts.h"
#include "frontend/SoakPlayer.h"
#include "game/GameTypes.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    engine::ParsedOptions parsed = engine::ParseRunOptions(arguments);
    // Bad options win over a request for help and exit with 2.
    if (!parsed.errors.empty()) {
        for (const std::string& error : parsed.errors) {
            std::fprintf(stderr, "superhero: %s\n", error.c_str());
        }
        std::fprintf(stderr, "Try 'superhero --help'.\n");
        return 2;
    }
    if (parsed.options.showHelp) {
        std::printf("%s", engine::GetRunOptionsHelp().c_str());
        return 0;
    }
    // The built-in folder is the last resort. A variable that is set but empty still counts as
    // set.
    if (parsed.options.assetsFolder.empty() && std::getenv("SUPERHERO_ASSETS") == nullptr) {
        parsed.options.assetsFolder = SUPERHERO_DEFAULT_ASSETS;
    }
    // Must happen before RunGame, because the options are passed on from there.
    if (parsed.options.soakSeconds && parsed.options.scene.empty()) {
        parsed.options.scene = AutoplayScripts::kGamePlay;
    }
    engine::GameHooks hooks;
    hooks.registerTypes = [] { RegisterGameTypes(engine::TypeRegistry::Global()); };
    hooks.afterStart = [](engine::Engine& engine, const engine::RunOptions& options) {
        if (options.autoplay) {
            AutoplayPlayer::Install(engine, AutoplayScripts::GetScriptFor(options.scene));
        }
        if (options.soakSeconds) {
            SoakPlayer::Install(engine, options.seed);
        }
    };
    return engine::RunGame(parsed.options, hooks);
}
