// Whole frames in a real window: the GamePlay scene at 1280 x 720, and streets of 100 and 1,000 cars to show
// the draw calls stay flat as objects are added (one instanced call per shape). Needs a display: run it under
// `xvfb-run -s "-screen 0 1280x720x24"` for the software renderer's figures.
#include "engine/app/EngineTypes.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/EngineSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataFolder.h"
#include "engine/window/GameWindow.h"
#include "game/GameTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The static initialiser runs once per process, although the library may call a benchmark function
// several times while it settles the iteration count. Settings are loaded last, once the types,
// the asset root and the data folder are in place.
void PrepareOnce() {
    static const bool ready = [] {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
        engine::Assets::SetRoot(SUPERHERO_DEFAULT_ASSETS);
        std::filesystem::path data = std::filesystem::temp_directory_path() / "superhero-window-bench";
        std::filesystem::create_directories(data);
        engine::SetDataFolder(data);
        engine::LoadEngineSettings();
        return true;
    }();
    (void)ready;
}

// Returns nullptr after marking the run as skipped, with the cause as its message. Callers must
// then return at once, before they build a scene or use the window.
[[nodiscard]] std::unique_ptr<engine::GameWindow> OpenWindow(benchmark::State& state) {
    if (!engine::GameWindow::IsDisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run");
        return nullptr;
    }
    engine::WindowSettings settings;
    settings.vsync = false;  // measure the work, not the display's refresh
    std::string reason;
    std::unique_ptr<engine::GameWindow> window = engine::GameWindow::TryOpen(settings, reason);
    if (window == nullptr) {
        state.SkipWithError(reason.c_str());
    }
    return window;
}

// One iteration is one whole frame: events, simulation, drawing, presenting. Callers do their
// loading and warm-up first, since everything inside the loop is timed.
void RunFrames(benchmark::State& state, engine::Engine& engine, engine::GameWindow& window) {
    for (auto _ : state) {
        (void)window.PumpEvents();
        engine.Tick(kFrameSeconds);
        window.Draw();
        window.Present();
    }
    // A rate counter is divided by the elapsed time: 600 iterations in 10 seconds show as 60.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Taken from the last frame only; it is not a sum or a mean over the run.
    state.counters["draw_calls"] = window.GetLastDrawCalls();
}

void BM_GamePlayFrameInWindow(benchmark::State& state) {
    PrepareOnce();
    // Declared before the window, so it outlives it when the function returns.
    engine::Engine engine;
    std::unique_ptr<engine::GameWindow> window = OpenWindow(state);
    if (window == nullptr) {
        return;
    }
    engine::SceneManager::LoadScene("GamePlay");
    // Half a second of game time (30 / 60) passes untimed, which keeps loading and the scene's
    // first frames out of the figures.
    engine.RunFrames(30, kFrameSeconds);
    RunFrames(state, engine, *window);
}
BENCHMARK(BM_GamePlayFrameInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// A car as the grey-box draws it: a body and four wheels.
void MakeCar(int index) {
    engine::GameObject& body = engine::GameObject::Create("Car");
    // Rows of 40 cars, 4 units apart from x = -80, with rows 6 units apart from z = 10. Car 45 is
    // the sixth of the second row: x = 5 * 4 - 80 = -60, z = 16.
    body.GetTransform().SetPosition(
        {static_cast<float>(index % 40) * 4.0f - 80.0f, 0.6f, static_cast<float>(index / 40) * 6.0f + 10.0f});
    body.AddComponent<engine::BoxCollider>().SetSize({1.8f, 1.0f, 4.0f});
    for (int w = 0; w < 4; ++w) {
        engine::GameObject& wheel = engine::GameObject::Create("Wheel");
        wheel.GetTransform().SetParent(&body.GetTransform(), false);
        // Bit 0 of the index picks the side and the first two wheels go to the front: wheel 0 is
        // at (-0.9, 1.3) in x and z, wheel 3 at (0.9, -1.3). The position is relative to the body,
        // so the parent is set first.
        wheel.GetTransform().SetLocalPosition({w % 2 == 0 ? -0.9f : 0.9f, -0.4f, w < 2 ? 1.3f : -1.3f});
        wheel.AddComponent<engine::CapsuleCollider>();
    }
}

void BM_StreetOfCarsInWindow(benchmark::State& state) {
    PrepareOnce();
    engine::Engine engine;
    std::unique_ptr<engine::GameWindow> window = OpenWindow(state);
    if (window == nullptr) {
        return;
    }
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    // Above and behind the first row, looking down the street along its length.
    cameraObject.GetTransform().SetPosition({0.0f, 25.0f, -30.0f});
    cameraObject.GetTransform().LookAt({0.0f, 0.0f, 60.0f});
    cameraObject.AddComponent<engine::Camera>();
    const int cars = static_cast<int>(state.range(0));
    for (int i = 0; i < cars; ++i) {
        MakeCar(i);
    }
    // Two untimed frames let the new objects get through their first steps.
    engine.RunFrames(2, kFrameSeconds);
    RunFrames(state, engine, *window);
    state.counters["cars"] = cars;
}
// A car is five colliders, so the two runs hold 500 and 5000; comparing their draw_calls shows
// whether the count stays flat.
BENCHMARK(BM_StreetOfCarsInWindow)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
