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
#include "engine/window/GameWindow.h"
#include "engine/window/PngCodec.h"
#include "engine/window/ScreenshotSchedule.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace engine {
namespace {

// Headless runs with no stop given play this long, so `make run` on a machine without a display ends.
constexpr double kDefaultHeadlessSeconds = 10.0;
// Windows draw at most this often: vsync usually paces them, but a display without it (a virtual one) would
// otherwise spin as fast as the processor goes.
constexpr double kShortestWindowFrameSeconds = 1.0 / 60.0;
// A frame that took longer than this (a breakpoint, a dragged window) counts as this long.
constexpr double kLongestWindowFrameSeconds = 0.25;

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

enum class RunMode { Headless, Windowed };

// The start scene is applied on the first frame. When it did not load (an unknown scene, a missing or empty
// assets folder, a broken scene file) the objects made in code are all there is, and there is nothing to play.
bool IsFirstSceneMissing(Engine& engine, int frames) {
    return frames >= 1 && engine.GetWorld().GetActiveScene().buildIndex < 0;
}

bool ShouldStop(const RunOptions& options, int frames, RunMode mode) {
    if (options.frames && frames >= *options.frames) {
        return true;
    }
    double fallback = options.frames || mode == RunMode::Windowed ? -1.0 : kDefaultHeadlessSeconds;
    double seconds = options.seconds.value_or(fallback);
    return seconds >= 0.0 && Time::unscaledTime() + 1e-9 >= seconds;
}

bool WantsScreenshots(const RunOptions& options) {
    return !options.screenshotPath.empty() || options.screenshotEverySeconds.has_value();
}

std::unique_ptr<GameWindow> OpenWindowIfWanted(const RunOptions& options) {
    if (options.headless) {
        if (WantsScreenshots(options)) {
            Debug::LogWarning("Screenshots need a window; a headless run takes none");
        }
        return nullptr;
    }
    WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    std::string reason;
    std::unique_ptr<GameWindow> window = GameWindow::TryOpen(settings, reason);
    if (window == nullptr) {
        Debug::Log("No window ({}); running headless.", reason);
    }
    return window;
}

void WriteScreenshot(const GameWindow& window, const std::filesystem::path& path) {
    std::string error;
    if (!PngCodec::TryWriteFile(path, window.ReadPixels(), error)) {
        Debug::LogError("Screenshot: {}", error);
    }
}

int RunHeadless(Engine& engine, const RunOptions& options) {
    int frames = 0;
    while (!ShouldStop(options, frames, RunMode::Headless) && !IsFirstSceneMissing(engine, frames)) {
        engine.Tick(options.frameSeconds);
        ++frames;
    }
    return frames;
}

// The real clock drives the frames; the engine turns each frame's time into fixed steps as it always does.
int RunWindowed(Engine& engine, GameWindow& window, const RunOptions& options) {
    using Clock = std::chrono::steady_clock;
    std::optional<ScreenshotSchedule> schedule;
    if (options.screenshotEverySeconds) {
        schedule.emplace(*options.screenshotEverySeconds, options.screenshotFolder);
    }
    int frames = 0;
    double frameSeconds = kShortestWindowFrameSeconds;
    Clock::time_point frameStart = Clock::now();
    bool open = true;
    while (open) {
        open = window.PumpEvents();
        if (!open) {
            break;
        }
        engine.Tick(frameSeconds);
        ++frames;
        window.Draw();
        if (schedule) {
            if (std::optional<std::filesystem::path> file = schedule->TakeDue(Time::unscaledTime())) {
                WriteScreenshot(window, *file);
            }
        }
        if (ShouldStop(options, frames, RunMode::Windowed) || IsFirstSceneMissing(engine, frames)) {
            break;
        }
        window.Present();
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(kShortestWindowFrameSeconds));
        Clock::time_point now = Clock::now();
        frameSeconds = std::min(std::chrono::duration<double>(now - frameStart).count(), kLongestWindowFrameSeconds);
        frameStart = now;
    }
    if (!options.screenshotPath.empty()) {
        if (!open) {
            window.Draw();  // the last frame was shown; draw it again to read it back
        }
        WriteScreenshot(window, options.screenshotPath);
    }
    return frames;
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
    std::unique_ptr<GameWindow> window = OpenWindowIfWanted(options);
    int frames = 0;
    std::string sceneName;
    int buildIndex = -1;
    std::size_t objects = 0;
    bool firstSceneMissing = false;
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
        frames = window != nullptr ? RunWindowed(engine, *window, options) : RunHeadless(engine, options);
        const SceneInfo& scene = engine.GetWorld().GetActiveScene();
        sceneName = scene.name;
        buildIndex = scene.buildIndex;
        objects = engine.GetWorld().GetObjectCount();
        firstSceneMissing = IsFirstSceneMissing(engine, frames);
    }
    if (firstSceneMissing) {
        Debug::LogError("superhero: the first scene ({}) could not be loaded; there is nothing to play",
                        options.scene.empty() ? std::string("build index 0") : "'" + options.scene + "'");
    }
    std::printf("%s\n", FormatRunSummary(frames, Time::unscaledTime(), sceneName, buildIndex, objects,
                                         Debug::GetWarningCount(), Debug::GetErrorCount())
                            .c_str());
    std::fflush(stdout);
    window.reset();
    Debug::RemoveSink(sink);
    return firstSceneMissing ? kExitFirstSceneMissing : 0;
}

}  // namespace engine
