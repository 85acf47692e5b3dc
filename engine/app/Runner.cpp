#include "engine/app/Runner.h"

#include "engine/app/EngineTypes.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/EngineSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PlayerPrefs.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>

namespace engine {
namespace {

// Headless runs with no stop given play this long, so `make run` on a machine without a display ends.
constexpr double kDefaultHeadlessSeconds = 10.0;

int AddPrintingSink(LogLevel minimum) {
    return Debug::AddSink([minimum](const LogEntry& entry) {
        if (entry.level < minimum) {
            return;
        }
        static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(entry.level)], entry.message.c_str());
    });
}

// A build index when the text is a number, else a scene name; applied on the first frame.
void LoadStartScene(const std::string& scene) {
    if (scene.empty()) {
        SceneManager::LoadScene(0);
        return;
    }
    int index = 0;
    const char* end = scene.data() + scene.size();
    auto [ptr, ec] = std::from_chars(scene.data(), end, index);
    if (ec == std::errc() && ptr == end) {
        SceneManager::LoadScene(index);
    } else {
        SceneManager::LoadScene(std::string_view(scene));
    }
}

bool ShouldStop(const RunOptions& options, int frames) {
    if (options.frames && frames >= *options.frames) {
        return true;
    }
    double seconds = options.seconds.value_or(options.frames ? -1.0 : kDefaultHeadlessSeconds);
    return seconds >= 0.0 && Time::unscaledTime() + 1e-9 >= seconds;
}

}  // namespace

std::string FormatRunSummary(int frames, double simulatedSeconds, const std::string& sceneName, int buildIndex,
                             std::size_t objects, int warnings, int errors) {
    return fmt::format("superhero: {} frames, {:.2f} s simulated, scene '{}' ({}), {} objects, {} warnings, {} errors",
                       frames, simulatedSeconds, sceneName, buildIndex, objects, warnings, errors);
}

int RunGame(const RunOptions& options, const GameHooks& hooks) {
    int sink = AddPrintingSink(options.logLevel);
    Debug::ResetCounts();
    if (!options.assetsFolder.empty()) {
        Assets::SetRoot(options.assetsFolder);
    }
    RegisterEngineTypes(TypeRegistry::Global());
    if (hooks.registerTypes) {
        hooks.registerTypes();
    }
    LoadEngineSettings();
    if (!options.headless) {
        Debug::Log("This build has no window yet; running headless.");
    }
    int frames = 0;
    std::string sceneName;
    int buildIndex = -1;
    std::size_t objects = 0;
    {
        Engine engine;
        Random::InitState(static_cast<int>(options.seed));
        if (!options.dataFolder.empty()) {
            SetDataFolder(options.dataFolder);
        }
        PlayerPrefs::UseStore(KeyValueStore::OpenFile(GetDataFolder() / kStoreFileName));
        LoadStartScene(options.scene);
        if (hooks.afterStart) {
            hooks.afterStart(engine, options);
        }
        while (!ShouldStop(options, frames)) {
            engine.Tick(options.frameSeconds);
            ++frames;
        }
        const SceneInfo& scene = engine.GetWorld().GetActiveScene();
        sceneName = scene.name;
        buildIndex = scene.buildIndex;
        objects = engine.GetWorld().GetObjectCount();
    }
    std::printf("%s\n", FormatRunSummary(frames, Time::unscaledTime(), sceneName, buildIndex, objects,
                                         Debug::GetWarningCount(), Debug::GetErrorCount())
                            .c_str());
    std::fflush(stdout);
    Debug::RemoveSink(sink);
    return 0;
}

}  // namespace engine
