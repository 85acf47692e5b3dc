// Loading the shipped scenes: the file reads, the parts folded together, every object made, and the first frame's
// creation and start steps. The gameplay scene with the whole city should stay well under a second.
#include "engine/app/EngineTypes.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/EngineSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataFolder.h"
#include "game/GameTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

void PrepareOnce() {
    static const bool ready = [] {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
        engine::Assets::SetRoot(SUPERHERO_DEFAULT_ASSETS);
        std::filesystem::path data = std::filesystem::temp_directory_path() / "superhero-scene-load-bench";
        std::filesystem::create_directories(data);
        engine::SetDataFolder(data);
        engine::LoadEngineSettings();
        return true;
    }();
    (void)ready;
}

void LoadScene(benchmark::State& state, const std::string& scene) {
    PrepareOnce();
    for (auto _ : state) {
        auto engine = std::make_unique<engine::Engine>();
        engine::SceneManager::LoadScene(scene);
        engine->Tick(kFrameSeconds);
        state.PauseTiming();  // tearing the world down is not loading it
        engine.reset();
        state.ResumeTiming();
    }
}

void BM_LoadGamePlay(benchmark::State& state) {
    LoadScene(state, "GamePlay");
}
BENCHMARK(BM_LoadGamePlay)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadMainMenu(benchmark::State& state) {
    LoadScene(state, "MainMenu");
}
BENCHMARK(BM_LoadMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
